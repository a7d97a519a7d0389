/*
 * Checks byte for byte what the embedded-action and camera-picture calls put on the wire, and that
 * some calls put nothing there. A case pairs a lambda making one call with the packet it must
 * yield and the value kept beside the ticket. Data slots turn a list into rows that hold an index,
 * and the test slots read the same list again by that index. The inherited fixture supplies the
 * client, m_cliente, and its peer, m_par; Qt Test runs init and cleanup around each row. Two
 * further tests probe the longest packet.
 */
#include "protocolo/bytes.h"
#include "protocolo/clienterequisicoes.h"
#include "protocolo/tcpclient.h"
#include "suporte/executor.h"

#include <QTest>

namespace tst_requisicoesacoes {

namespace {

// Both texts are 19 bytes long, which is the 13 00 written before them in the getListaPosImagem
// packet. A text of another length needs that literal changed too.
const QByteArray INICIO = "01/02/2026 10:00:00";
const QByteArray FIM = "01/02/2026 11:00:00";

// Every request of the embedded actions and camera pictures under ticket 7: C, code, ticket,
// then the block.
const QList<ClienteRequisicoes::Caso> &casos()
{
    // After the ticket comes a byte with the number of parameters, then for each one its index, a
    // 16-bit little-endian length and its value. In the block 02 00 04 00 03 00 00 00 01 04 00 08
    // 00 00 00 there are two: index 0 with four bytes for vehicle 3, index 1 with four bytes for
    // action 8. A call without arguments still carries one parameter, of length 0.
    static const QList<ClienteRequisicoes::Caso> lista{
        {"insAcaoEmbarcada: tempo 300 sai como 2C",
         [](tcpClient &c, QObject *s) {
             // 300 is 0x012C and parameter 2 has a single byte, so just 2C travels; 254 still
             // fits, as FE. Empty texts keep their places as zero-length parameters 6, 7, 0C and
             // 0D, so the count stays at 14.
             c.insAcaoEmbarcada(s, 5, QStringLiteral("N"), 300, QStringLiteral("c"),
                                QStringLiteral("a"), 1, QString(), QString(), 254,
                                QStringLiteral("x"), QStringLiteral("y"), 2, QString(), QString());
         },
         hexa("43 56 00 07 00 0E 00 04 00 05 00 00 00 01 01 00 4E"
              " 02 01 00 2C 03 01 00 63 04 01 00 61"
              " 05 01 00 01 06 00 00 07 00 00"
              " 08 01 00 FE 09 01 00 78 0A 01 00 79"
              " 0B 01 00 02 0C 00 00 0D 00 00"),
         QVariant(5u)},
        {"excluirAcaoEmbarcada", [](tcpClient &c, QObject *s) { c.excluirAcaoEmbarcada(s, 9); },
         hexa("43 57 00 07 00 01 00 04 00 09 00 00 00"), QVariant(9u)},
        {"getAcaoEmbarcada", [](tcpClient &c, QObject *s) { c.getAcaoEmbarcada(s); },
         hexa("43 58 00 07 00 01 00 00 00"), QVariant()},
        {"getDetalhesAcaoEmbarcada",
         [](tcpClient &c, QObject *s) { c.getDetalhesAcaoEmbarcada(s, 4); },
         hexa("43 59 00 07 00 01 00 04 00 04 00 00 00"), QVariant(4u)},
        {"getAcaoEmbarcadaAtual não guarda o veículo",
         [](tcpClient &c, QObject *s) { c.getAcaoEmbarcadaAtual(s, 1234); },
         hexa("43 5A 00 07 00 01 00 04 00 D2 04 00 00"), QVariant()},
        {"desembarcarAcaoEmbarcada",
         [](tcpClient &c, QObject *s) { c.desembarcarAcaoEmbarcada(s, 3); },
         hexa("43 5B 00 07 00 01 00 04 00 03 00 00 00"), QVariant(3u)},
        {"embarcarAcaoEmbarcada: veículo 3, ação 8",
         [](tcpClient &c, QObject *s) { c.embarcarAcaoEmbarcada(s, 3, 8); },
         hexa("43 5C 00 07 00 02 00 04 00 03 00 00 00 01 04 00 08 00 00 00"), QVariant(8u)},
        {"insAcaoEmbarcadaKRV410: byte reservado e tempo no fim",
         [](tcpClient &c, QObject *s) {
             // Parameter 2 is a zero byte that matches no argument, and the time goes last in two
             // bytes: 30 is 1E 00. The id 0 is sent as four zero bytes, yet the value expected
             // beside the ticket is an empty QVariant, not 0.
             c.insAcaoEmbarcadaKRV410(s, 0, QStringLiteral("A"), 30, QStringLiteral("c"),
                                      QStringLiteral("a"));
         },
         hexa("43 A6 00 07 00 06 00 04 00 00 00 00 00 01 01 00 41 02 01 00 00"
              " 03 01 00 63 04 01 00 61 05 02 00 1E 00"),
         QVariant()},
        {"excluirAcaoEmbarcadaKRV410",
         [](tcpClient &c, QObject *s) { c.excluirAcaoEmbarcadaKRV410(s, 6); },
         hexa("43 A7 00 07 00 01 00 04 00 06 00 00 00"), QVariant(6u)},
        {"getAcaoEmbarcadaKRV410", [](tcpClient &c, QObject *s) { c.getAcaoEmbarcadaKRV410(s); },
         hexa("43 A8 00 07 00 01 00 00 00"), QVariant()},
        {"getAcaoEmbarcadaDetalheKRV410",
         [](tcpClient &c, QObject *s) { c.getAcaoEmbarcadaDetalheKRV410(s, 6); },
         hexa("43 A9 00 07 00 01 00 04 00 06 00 00 00"), QVariant(6u)},
        {"getAcaoEmbarcadaAtualKRV410",
         [](tcpClient &c, QObject *s) { c.getAcaoEmbarcadaAtualKRV410(s, 1234, 6); },
         hexa("43 AA 00 07 00 02 00 04 00 D2 04 00 00 01 04 00 06 00 00 00"), QVariant(1234u)},
        {"desembarcarLayoutAcaoEmbarcadaKRV410",
         [](tcpClient &c, QObject *s) { c.desembarcarLayoutAcaoEmbarcadaKRV410(s, 3); },
         hexa("43 AB 00 07 00 01 00 04 00 03 00 00 00"), QVariant(3u)},
        {"embarcarLayoutAcaoEmbarcadaKRV410: veículo 3, layout 8",
         [](tcpClient &c, QObject *s) { c.embarcarLayoutAcaoEmbarcadaKRV410(s, 3, 8); },
         hexa("43 AC 00 07 00 02 00 04 00 03 00 00 00 01 04 00 08 00 00 00"), QVariant(8u)},
        {"insLayoutAcaoEmbarcadaKRV410: membros 5, 9 e 12",
         [](tcpClient &c, QObject *s) {
             // The member list travels as plain text with its trailing space, seven characters in
             // all, hence 02 07 00 before them.
             c.insLayoutAcaoEmbarcadaKRV410(s, 2, QStringLiteral("L"), QStringLiteral("5 9 12 "));
         },
         hexa("43 AD 00 07 00 03 00 04 00 02 00 00 00 01 01 00 4C"
              " 02 07 00 35 20 39 20 31 32 20"),
         QVariant(2u)},
        {"excluirLayoutAcaoEmbarcadaKRV410",
         [](tcpClient &c, QObject *s) { c.excluirLayoutAcaoEmbarcadaKRV410(s, 2); },
         hexa("43 AE 00 07 00 01 00 04 00 02 00 00 00"), QVariant(2u)},
        {"getLayoutAcaoEmbarcadaKRV410",
         [](tcpClient &c, QObject *s) { c.getLayoutAcaoEmbarcadaKRV410(s); },
         hexa("43 AF 00 07 00 01 00 00 00"), QVariant()},
        {"getLayoutAcaoEmbarcadaAtualKRV410",
         [](tcpClient &c, QObject *s) { c.getLayoutAcaoEmbarcadaAtualKRV410(s, 1234); },
         hexa("43 B0 00 07 00 01 00 04 00 D2 04 00 00"), QVariant(1234u)},
        {"getLayoutAcaoEmbarcadaDetalheKRV410",
         [](tcpClient &c, QObject *s) { c.getLayoutAcaoEmbarcadaDetalheKRV410(s, 2); },
         hexa("43 B1 00 07 00 01 00 04 00 02 00 00 00"), QVariant(2u)},
        {"getUltimaImagem: a última",
         [](tcpClient &c, QObject *s) { c.getUltimaImagem(s, 1234, 0); },
         hexa("43 90 00 07 00 02 00 04 00 D2 04 00 00 01 04 00 00 00 00 00"), QVariant(1234u)},
        {"requisitarImagem da imagem 7: opções 1, 1, 1",
         [](tcpClient &c, QObject *s) { c.requisitarImagem(s, 1234, 7, 0, 0, 0, 5, 1); },
         hexa("43 91 00 07 00 07 00 04 00 D2 04 00 00 01 04 00 07 00 00 00"
              " 02 01 00 01 03 01 00 01 04 01 00 01 05 01 00 05 06 01 00 01"),
         QVariant(1234u)},
        {"requisitarImagem nova: opções como vieram",
         [](tcpClient &c, QObject *s) { c.requisitarImagem(s, 1234, 0, 0, 2, 3, 2, 0); },
         hexa("43 91 00 07 00 07 00 04 00 D2 04 00 00 01 04 00 00 00 00 00"
              " 02 01 00 00 03 01 00 02 04 01 00 03 05 01 00 02 06 01 00 00"),
         QVariant(1234u)},
        {"getListaPosImagem",
         [](tcpClient &c, QObject *s) {
             // The dates travel as characters, so the expected packet joins their texts with hex
             // pieces. The last argument, 20, takes four bytes: 14 00 00 00.
             c.getListaPosImagem(s, 1234, QString::fromLatin1(INICIO), QString::fromLatin1(FIM),
                                 20);
         },
         hexa("43 A3 00 07 00 04 00 04 00 D2 04 00 00 01 13 00") + INICIO + hexa("02 13 00") + FIM
             + hexa("03 04 00 14 00 00 00"),
         QVariant()},
    };
    return lista;
}

// Commands to vehicle 0, which stands for no vehicle.
const QList<ClienteRequisicoes::Recusa> &aoVeiculo0()
{
    // The number that opens a row's name is the request code in decimal: 91 is the 5B and 172 the
    // AC of the packets in casos().
    static const QList<ClienteRequisicoes::Recusa> lista{
        {"91 desembarcarAcaoEmbarcada",
         [](tcpClient &c, QObject *s) { c.desembarcarAcaoEmbarcada(s, 0); }},
        {"92 embarcarAcaoEmbarcada",
         [](tcpClient &c, QObject *s) { c.embarcarAcaoEmbarcada(s, 0, 8); }},
        {"171 desembarcarLayoutAcaoEmbarcadaKRV410",
         [](tcpClient &c, QObject *s) { c.desembarcarLayoutAcaoEmbarcadaKRV410(s, 0); }},
        {"172 embarcarLayoutAcaoEmbarcadaKRV410",
         [](tcpClient &c, QObject *s) { c.embarcarLayoutAcaoEmbarcadaKRV410(s, 0, 8); }},
        {"145 requisitarImagem",
         [](tcpClient &c, QObject *s) { c.requisitarImagem(s, 0, 0, 1, 1, 1, 5, 1); }},
    };
    return lista;
}

} // namespace

// The request builders of the embedded actions and camera pictures: the bytes they send, what
// they record with their tickets, the vehicle-0 commands and the requests too long for the
// 16-bit packet length.
class TesteRequisicoesAcoes : public QObject, protected ClienteRequisicoes
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pacotes_data();
    void pacotes();
    void comandoAoVeiculo0NaoSai_data();
    void comandoAoVeiculo0NaoSai();
    void acaoKRV410De65535SaiDe65536Nao();
    void acaoComSlotsAlemDoPacoteNaoSai();
};

void TesteRequisicoesAcoes::init()
{
    iniciarCliente();
}

void TesteRequisicoesAcoes::cleanup()
{
    encerrarCliente();
}

void TesteRequisicoesAcoes::pacotes_data()
{
    linhasDosCasos(casos());
}

void TesteRequisicoesAcoes::pacotes()
{
    // The row carries only a position, so casos() must give the same order here as it gave
    // pacotes_data(); its static list, built once, ensures that.
    QFETCH(int, caso);
    verificarCaso(casos().at(caso), this);
}

void TesteRequisicoesAcoes::comandoAoVeiculo0NaoSai_data()
{
    linhasDosCasos(aoVeiculo0());
}

void TesteRequisicoesAcoes::comandoAoVeiculo0NaoSai()
{
    QFETCH(int, caso);
    verificarRecusa(aoVeiculo0().at(caso), this);
}

// Tries the limit from above and then from below: 65503 + 33 is 65536 and must be refused, 65502 +
// 33 is 65535, the largest 16-bit number, and must go out whole.
void TesteRequisicoesAcoes::acaoKRV410De65535SaiDe65536Nao()
{
    // "Usussh" with a name of L bytes and one-letter texts makes a packet of 33 + L bytes.
    m_cliente->insAcaoEmbarcadaKRV410(this, 0, QString(65503, QLatin1Char('n')), 30,
                                      QStringLiteral("c"), QStringLiteral("a"));
    verificarNadaEnviado(0, this);

    m_cliente->insAcaoEmbarcadaKRV410(this, 0, QString(65502, QLatin1Char('n')), 30,
                                      QStringLiteral("c"), QStringLiteral("a"));
    const QByteArray recebido = m_par->receber(65535);
    QCOMPARE(recebido.size(), 65535);
    // The first 17 bytes end with the first letter of the name: 5 of header, the count, 7 for the
    // id, 3 of index and length, 1 letter. DE FF is 65502. The ticket is 1 because ticket 0 is
    // already used by then.
    QCOMPARE(comoHexa(recebido.left(17)),
             comoHexa(hexa("43 A6 00 01 00 06 00 04 00 00 00 00 00 01 DE FF 6E")));
    // The last 18 bytes are the name's last letter and the four short parameters behind it, 4 + 4
    // + 4 + 5, which shows that the long text neither cut nor displaced them.
    QCOMPARE(comoHexa(recebido.right(18)),
             comoHexa(hexa("6E 02 01 00 00 03 01 00 63 04 01 00 61 05 02 00 1E 00")));
}

// Each slot's texts fit their parameter, but not all of them one packet.
void TesteRequisicoesAcoes::acaoComSlotsAlemDoPacoteNaoSai()
{
    // One text of 20000 bytes is well within the 65535 that a parameter's length can state, but
    // the four slots add up to 80000, so it is the packet's limit that stops this call.
    const QString longo(20000, QLatin1Char('c'));
    m_cliente->insAcaoEmbarcada(this, 5, QStringLiteral("N"), 1, longo, QString(), 2, longo,
                                QString(), 3, longo, QString(), 4, longo, QString());
    verificarNadaEnviado(0, this);
}

VELTO_REGISTRAR_TESTE(TesteRequisicoesAcoes)

} // namespace tst_requisicoesacoes

#include "tst_requisicoesacoes.moc"
