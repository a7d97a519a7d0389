/*
 * Checks the requests for the KB60 and PWX7 keyboard layouts, the message report and the password
 * calculations. casos() pairs calls with packets, some written in hexadecimal and some assembled
 * by the layout and state helpers above it, and pacotes() checks them by index. A second list,
 * semVeiculo(), holds calls aimed at vehicle 0, which go through verificarRecusa() instead. The
 * last three slots cover lengths: dates that are cut, a key table at the packet limit, and a
 * layout whose texts add up to too much. init() and cleanup() surround each row.
 */
#include "protocolo/bytes.h"
#include "protocolo/clienterequisicoes.h"
#include "protocolo/escritorrespostas.h"
#include "protocolo/tcpclient.h"
#include "suporte/executor.h"

#include <QTest>

namespace tst_requisicoesteclado {

namespace {

using Caso = ClienteRequisicoes::Caso;

// 17 characters, all in Latin-1, hence the length 11 00 wherever it is sent.
const QString SENHA_KRV410 = QStringLiteral("AAAAA-BBBBB-CCCCC");

// Numbers the texts from 0, so each one shows which list and position it came from.
QStringList numerados(const char *prefixo, int quantidade)
{
    QStringList textos;
    for (int i = 0; i < quantidade; ++i)
        textos.append(QLatin1String(prefixo) + QString::number(i));
    return textos;
}

// The KB60 layout 8 "L" with texts m0..m14, d0..d14, p0..p4: 37 parameters (count 0x25).
QByteArray layoutKb60Completo()
{
    // The 37 parameters are the id, the name and 35 texts in fixed ranges: messages at ids 2 to
    // 16, d texts at 17 to 31, p texts at 32 to 36.
    QByteArray b = hexa("43 34 00 07 00 25") + U(0, 8) + s(1, "L");
    for (int i = 0; i < 15; ++i)
        b += s(uint8_t(2 + i), "m" + QByteArray::number(i));
    for (int i = 0; i < 15; ++i)
        b += s(uint8_t(17 + i), "d" + QByteArray::number(i));
    for (int i = 0; i < 5; ++i)
        b += s(uint8_t(32 + i), "p" + QByteArray::number(i));
    return b;
}

// Two messages, no defect texts, one pre-configured text: the rest go out empty.
QByteArray layoutKb60Completado()
{
    // Each range keeps its place when its list is short: p0 still goes to id 32, not to the first
    // free id. The gaps are sent as empty texts, so the count stays at 37.
    QByteArray b = hexa("43 34 00 07 00 25") + U(0, 8) + s(1, "L") + s(2, "m0") + s(3, "m1");
    // The 13 messages not given, 4 to 16, and the whole d range, 17 to 31.
    for (int id = 4; id <= 31; ++id)
        b += s(uint8_t(id), "");
    b += s(32, "p0");
    for (int id = 33; id <= 36; ++id)
        b += s(uint8_t(id), "");
    return b;
}

// The 13 states of a TRAKON or HZL745 counter-password, ids 3 to 15.
QByteArray estados(const QList<int32_t> &valores)
{
    // value(k) gives 0 past the end of the list, so an empty list yields 13 zero states. Each
    // takes 7 bytes, 91 in all. The cast to unsigned keeps the bit pattern of a negative state.
    QByteArray b;
    for (int k = 0; k < 13; ++k)
        b += U(uint8_t(3 + k), uint32_t(valores.value(k)));
    return b;
}

// Every request of the family under ticket 7: C, code, ticket, the block.
const QList<Caso> &casos()
{
    // The last field of an entry is the record expected with the ticket, which may hold more than
    // the packet does: getDetalhesLayoutPWX7 records the name but sends only the id. Negative
    // numbers go out in two's complement, so -3 is FD FF FF FF.
    static const QList<Caso> lista{
        {"getLayoutTeclado", [](tcpClient &c, QObject *o) { c.getLayoutTeclado(o); },
         hexa("43 36 00 07 00 01 00 00 00"), QVariant()},
        {"getMensagensKB60", [](tcpClient &c, QObject *o) { c.getMensagensKB60(o); },
         hexa("43 4F 00 07 00 01 00 00 00"), QVariant()},
        {"getLayoutPWX7 guarda lista vazia", [](tcpClient &c, QObject *o) { c.getLayoutPWX7(o); },
         hexa("43 61 01 07 00 01 00 00 00"), QVariantList()},
        {"atualizarLayoutTeclado: 37 parâmetros",
         [](tcpClient &c, QObject *o) {
             // Exactly 15, 15 and 5 texts, which fill the three ranges.
             c.atualizarLayoutTeclado(o, 8, QStringLiteral("L"), numerados("m", 15),
                                      numerados("d", 15), numerados("p", 5));
         },
         layoutKb60Completo(), QVariantList{8u}},
        {"atualizarLayoutTeclado: textos além dos 35 não saem",
         [](tcpClient &c, QObject *o) {
             // One message, two d texts and one p text too many. They must be dropped from the end
             // of their own list: if m15 went out, it would take id 17, where d0 belongs.
             c.atualizarLayoutTeclado(o, 8, QStringLiteral("L"), numerados("m", 16),
                                      numerados("d", 17), numerados("p", 6));
         },
         layoutKb60Completo(), QVariantList{8u}},
        {"atualizarLayoutTeclado: listas curtas completadas com vazios",
         [](tcpClient &c, QObject *o) {
             // The second list is empty and the others are short; the packet keeps its full set of
             // ids.
             c.atualizarLayoutTeclado(o, 8, QStringLiteral("L"), numerados("m", 2), {},
                                      numerados("p", 1));
         },
         layoutKb60Completado(), QVariantList{8u}},
        {"excluirLayoutTeclado", [](tcpClient &c, QObject *o) { c.excluirLayoutTeclado(o, 8); },
         hexa("43 35 00 07 00 01 00 04 00 08 00 00 00"), QVariantList{8u}},
        {"getDetalhesLayoutTeclado",
         [](tcpClient &c, QObject *o) { c.getDetalhesLayoutTeclado(o, 8); },
         hexa("43 37 00 07 00 01 00 04 00 08 00 00 00"), QVariantList{8u}},
        {"embarcarLayoutTeclado veículo 3 layout 8",
         [](tcpClient &c, QObject *o) { c.embarcarLayoutTeclado(o, 3, 8); },
         hexa("43 38 00 07 00 02 00 04 00 03 00 00 00 01 04 00 08 00 00 00"), QVariant()},
        {"getLayoutAtual", [](tcpClient &c, QObject *o) { c.getLayoutAtual(o, 1234); },
         hexa("43 40 00 07 00 01 00 04 00 D2 04 00 00"), QVariant()},
        {"relatorioMensagens: quantidade antes das datas",
         [](tcpClient &c, QObject *o) {
             // The quantity is passed last but sent at id 1, as two bytes. Each date has 16
             // characters, hence the length 10 00.
             c.relatorioMensagens(o, 5, QStringLiteral("2026-01-02 03:04"),
                                  QStringLiteral("2026-01-03 00:00"), 10);
         },
         hexa("43 4E 00 07 00 04 00 04 00 05 00 00 00 01 02 00 0A 00"
              " 02 10 00 32 30 32 36 2D 30 31 2D 30 32 20 30 33 3A 30 34"
              " 03 10 00 32 30 32 36 2D 30 31 2D 30 33 20 30 30 3A 30 30"),
         QVariantList{5u}},
        {"atualizarTecladoPWX7",
         [](tcpClient &c, QObject *o) {
             // The table goes out as plain text with its line ending intact: 0D 0A are the last
             // two of its 7 bytes.
             c.atualizarTecladoPWX7(o, 9, QStringLiteral("P"), QStringLiteral("1 2 A\r\n"));
         },
         hexa("43 60 01 07 00 03 00 04 00 09 00 00 00 01 01 00 50 02 07 00 31 20 32 20 41 0D 0A"),
         QVariantList{9u}},
        {"getDetalhesLayoutPWX7: o nome só fica no registro",
         [](tcpClient &c, QObject *o) { c.getDetalhesLayoutPWX7(o, 9, QStringLiteral("Nome")); },
         hexa("43 62 01 07 00 01 00 04 00 09 00 00 00"), QVariantList{9u, QStringLiteral("Nome")}},
        {"excluirLayoutTecladoPWX7",
         [](tcpClient &c, QObject *o) { c.excluirLayoutTecladoPWX7(o, 9); },
         hexa("43 63 01 07 00 01 00 04 00 09 00 00 00"), QVariantList{9u}},
        {"buscarVeiculosEmbarcadosPWX7",
         [](tcpClient &c, QObject *o) { c.buscarVeiculosEmbarcadosPWX7(o, 9); },
         hexa("43 64 01 07 00 01 00 04 00 09 00 00 00"), QVariantList{9u}},
        {"embarcarTecladoPWX7 veículo 3 layout 8",
         [](tcpClient &c, QObject *o) { c.embarcarTecladoPWX7(o, 3, 8); },
         hexa("43 65 01 07 00 02 00 04 00 03 00 00 00 01 04 00 08 00 00 00"), QVariant()},
        {"desembarcarLayoutPWX7", [](tcpClient &c, QObject *o) { c.desembarcarLayoutPWX7(o, 3); },
         hexa("43 66 01 07 00 01 00 04 00 03 00 00 00"), QVariant(3u)},
        {"fusoHorarioPWX7 -3", [](tcpClient &c, QObject *o) { c.fusoHorarioPWX7(o, 3, -3); },
         hexa("43 67 01 07 00 02 00 04 00 03 00 00 00 01 04 00 FD FF FF FF"), QVariant()},
        {"getLayoutAtualPWX7", [](tcpClient &c, QObject *o) { c.getLayoutAtualPWX7(o, 3); },
         hexa("43 69 01 07 00 01 00 04 00 03 00 00 00"), QVariant()},
        {"senhaOffline: 19 bytes",
         [](tcpClient &c, QObject *o) { c.senhaOffline(o, 5, QStringLiteral("123")); },
         hexa("43 92 00 07 00 02 00 04 00 05 00 00 00 01 03 00 31 32 33"), QVariant(5u)},
        {"decodificaSenha: 33 bytes",
         [](tcpClient &c, QObject *o) { c.decodificaSenha(o, 5, SENHA_KRV410); },
         hexa("43 C9 00 07 00 02 00 04 00 05 00 00 00 01 11 00") + SENHA_KRV410.toLatin1(),
         QVariant(5u)},
        {"getContraSenhaKRV410",
         [](tcpClient &c, QObject *o) { c.getContraSenhaKRV410(o, 5, 1, 0, 1, SENHA_KRV410); },
         hexa("43 C8 00 07 00 05 00 04 00 05 00 00 00 01 01 00 01 02 01 00 00 03 01 00 01"
              " 04 11 00")
             + SENHA_KRV410.toLatin1(),
         QVariant(5u)},
        {"decodificaSenhaPWX7",
         [](tcpClient &c, QObject *o) { c.decodificaSenhaPWX7(o, 5, QStringLiteral("1234")); },
         hexa("43 68 01 07 00 02 00 04 00 05 00 00 00 01 04 00 31 32 33 34"), QVariant(5u)},
        {"decodificaSenhaTRAKON",
         [](tcpClient &c, QObject *o) { c.decodificaSenhaTRAKON(o, 5, QStringLiteral("12")); },
         hexa("43 71 01 07 00 02 00 04 00 05 00 00 00 01 02 00 31 32"), QVariant(5u)},
        {"decodificaSenhaHZL745",
         [](tcpClient &c, QObject *o) { c.decodificaSenhaHZL745(o, 5, QStringLiteral("12")); },
         hexa("43 AF 01 07 00 02 00 04 00 05 00 00 00 01 02 00 31 32"), QVariant(5u)},
        {"gerarContraSenhaTRAKON listas vazias: 128 bytes, 16 parâmetros",
         [](tcpClient &c, QObject *o) { c.gerarContraSenhaTRAKON(o, 5, SENHA_KRV410, 0, {}, {}); },
         hexa("43 72 01 07 00 10 00 04 00 05 00 00 00 01 11 00") + SENHA_KRV410.toLatin1()
             + hexa("02 01 00 00") + estados({}),
         QVariant(5u)},
        {"gerarContraSenhaHZL745: 8 entradas, saídas completadas, operação em um byte",
         [](tcpClient &c, QObject *o) {
             // The operation is cut to its low byte: 258 is 0x102 and goes out as 02. Of the ten
             // inputs the first eight fill ids 3 to 10; 9 and 10 are dropped, so they cannot push
             // into the outputs at 11 to 15. The outputs 57 and -57 become 39 00 00 00 and C7 FF
             // FF FF, and three zeros complete them.
             c.gerarContraSenhaHZL745(o, 5, QStringLiteral("P"), 258,
                                      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {57, -57});
         },
         hexa("43 B0 01 07 00 10 00 04 00 05 00 00 00 01 01 00 50 02 01 00 02")
             + hexa("03 04 00 01 00 00 00 04 04 00 02 00 00 00 05 04 00 03 00 00 00"
                    " 06 04 00 04 00 00 00 07 04 00 05 00 00 00 08 04 00 06 00 00 00"
                    " 09 04 00 07 00 00 00 0A 04 00 08 00 00 00 0B 04 00 39 00 00 00"
                    " 0C 04 00 C7 FF FF FF 0D 04 00 00 00 00 00 0E 04 00 00 00 00 00"
                    " 0F 04 00 00 00 00 00"),
         QVariant(5u)},
    };
    return lista;
}

// Requests aimed at no vehicle: none of them may leave.
const QList<ClienteRequisicoes::Recusa> &semVeiculo()
{
    // Each call passes 0 as the vehicle, the first argument after the receiver. These entries have
    // a name and a call but no expected bytes or record, since nothing may be written.
    static const QList<ClienteRequisicoes::Recusa> lista{
        {"embarcarLayoutTeclado",
         [](tcpClient &c, QObject *o) { c.embarcarLayoutTeclado(o, 0, 8); }},
        {"getLayoutAtual", [](tcpClient &c, QObject *o) { c.getLayoutAtual(o, 0); }},
        {"relatorioMensagens",
         [](tcpClient &c, QObject *o) { c.relatorioMensagens(o, 0, QString(), QString(), 10); }},
        {"embarcarTecladoPWX7", [](tcpClient &c, QObject *o) { c.embarcarTecladoPWX7(o, 0, 8); }},
        {"desembarcarLayoutPWX7", [](tcpClient &c, QObject *o) { c.desembarcarLayoutPWX7(o, 0); }},
        {"fusoHorarioPWX7", [](tcpClient &c, QObject *o) { c.fusoHorarioPWX7(o, 0, -3); }},
        {"getLayoutAtualPWX7", [](tcpClient &c, QObject *o) { c.getLayoutAtualPWX7(o, 0); }},
        {"senhaOffline", [](tcpClient &c, QObject *o) { c.senhaOffline(o, 0, "1"); }},
        {"getContraSenhaKRV410",
         [](tcpClient &c, QObject *o) { c.getContraSenhaKRV410(o, 0, 1, 0, 0, "1"); }},
        {"decodificaSenha", [](tcpClient &c, QObject *o) { c.decodificaSenha(o, 0, "1"); }},
        {"decodificaSenhaPWX7", [](tcpClient &c, QObject *o) { c.decodificaSenhaPWX7(o, 0, "1"); }},
        {"decodificaSenhaTRAKON",
         [](tcpClient &c, QObject *o) { c.decodificaSenhaTRAKON(o, 0, "1"); }},
        {"decodificaSenhaHZL745",
         [](tcpClient &c, QObject *o) { c.decodificaSenhaHZL745(o, 0, "1"); }},
        {"gerarContraSenhaTRAKON",
         [](tcpClient &c, QObject *o) { c.gerarContraSenhaTRAKON(o, 0, "1", 0, {}, {}); }},
        {"gerarContraSenhaHZL745",
         [](tcpClient &c, QObject *o) { c.gerarContraSenhaHZL745(o, 0, "1", 0, {}, {}); }},
    };
    return lista;
}

} // namespace

// The request builders of the keyboard layouts, terminal messages and server-computed
// passwords: the bytes they send, what they record with their tickets, and the requests that
// must not leave.
class TesteRequisicoesTeclado : public QObject, protected ClienteRequisicoes
{
    Q_OBJECT

private slots:
    // QtTest calls this pair by name around each row, so it also runs for each entry of the two
    // lists.
    void init();
    void cleanup();

    void pacotes_data();
    void pacotes();
    void semVeiculoNadaSai_data();
    void semVeiculoNadaSai();
    void datasDoRelatorioCortadasEm511();
    void tabelaPWX7De65535SaiDe65536Nao();
    void layoutKb60AlemDoPacoteNaoSai();
};

void TesteRequisicoesTeclado::init()
{
    iniciarCliente();
}

void TesteRequisicoesTeclado::cleanup()
{
    encerrarCliente();
}

void TesteRequisicoesTeclado::pacotes_data()
{
    linhasDosCasos(casos());
}

void TesteRequisicoesTeclado::pacotes()
{
    QFETCH(int, caso);
    verificarCaso(casos().at(caso), this);
}

void TesteRequisicoesTeclado::semVeiculoNadaSai_data()
{
    // Rows are indexes into semVeiculo() here. The slot below has to read from that same list,
    // because an index into casos() would pick another call.
    linhasDosCasos(semVeiculo());
}

void TesteRequisicoesTeclado::semVeiculoNadaSai()
{
    QFETCH(int, caso);
    verificarRecusa(semVeiculo().at(caso), this);
}

void TesteRequisicoesTeclado::datasDoRelatorioCortadasEm511()
{
    m_cliente->relatorioMensagens(this, 5, QString(600, QLatin1Char('i')),
                                  QString(600, QLatin1Char('f')), 999);
    // The quantity 999 is 0x03E7, sent as E7 03. Both dates lose 89 of their 600 letters and
    // announce 511 as FF 01, so the whole packet has 18 + 2 * 514 = 1046 bytes.
    const QByteArray esperado = hexa("43 4E 00 00 00 04 00 04 00 05 00 00 00 01 02 00 E7 03")
                                + hexa("02 FF 01") + QByteArray(511, 'i') + hexa("03 FF 01")
                                + QByteArray(511, 'f');
    QCOMPARE(comoHexa(m_par->receber(esperado.size())), comoHexa(esperado));
}

void TesteRequisicoesTeclado::tabelaPWX7De65535SaiDe65536Nao()
{
    // "Uss" with a one-letter name and a key table of L bytes makes a packet of 20 + L bytes.
    m_cliente->atualizarTecladoPWX7(this, 9, QStringLiteral("P"), QString(65516, QLatin1Char('t')));
    // 20 + 65516 = 65536, one byte more than the limit.
    verificarNadaEnviado(0, this);

    m_cliente->atualizarTecladoPWX7(this, 9, QStringLiteral("P"), QString(65515, QLatin1Char('t')));
    const QByteArray recebido = m_par->receber(65535);
    QCOMPARE(recebido.size(), 65535);
    // The 20 bytes before the table are 5 + 1 + 7 + 4 + 3: prefix, count, id, name and the table's
    // own id and length. EB FF is 65515.
    QCOMPARE(comoHexa(recebido.left(20)),
             comoHexa(hexa("43 60 01 01 00 03 00 04 00 09 00 00 00 01 01 00 50 02 EB FF")));
    // The last byte still belongs to the table, so it was not cut to make the packet fit.
    QCOMPARE(recebido.right(1), QByteArray("t"));
}

void TesteRequisicoesTeclado::layoutKb60AlemDoPacoteNaoSai()
{
    // 35 texts of 1900 bytes: 66500 bytes of text alone.
    QStringList longos;
    for (int i = 0; i < 15; ++i)
        longos.append(QString(1900, QLatin1Char('x')));
    // Each text is well within its own 16-bit length; it is the sum that is too large. With 3
    // bytes of id and length for each text and 17 for the rest, the packet would need 17 + 35 *
    // 1903 = 66622 bytes. The request has to be refused whole, not shortened.
    m_cliente->atualizarLayoutTeclado(this, 8, QStringLiteral("L"), longos, longos,
                                      longos.mid(0, 5));
    verificarNadaEnviado(0, this);
}

VELTO_REGISTRAR_TESTE(TesteRequisicoesTeclado)

} // namespace tst_requisicoesteclado

#include "tst_requisicoesteclado.moc"
