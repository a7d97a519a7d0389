#include "protocolo/bytes.h"
#include "protocolo/clienterequisicoes.h"
#include "protocolo/tcpclient.h"
#include "suporte/executor.h"

#include <QTest>

namespace tst_requisicoesfrases {

namespace {

using CasoFrase = ClienteRequisicoes::Caso;

// Every request of the family under ticket 7: C, code, ticket, the block. None keeps
// anything with its ticket.
const QList<CasoFrase> &casos()
{
    static const QList<CasoFrase> lista{
        {"carregaFrases ativos",
         [](tcpClient &c, QObject *s) { c.carregaFrases(s, QStringLiteral("A")); },
         hexa("43 BE 01 07 00 01 00 01 00 41"), QVariant()},
        {"carregaFrases inativos",
         [](tcpClient &c, QObject *s) { c.carregaFrases(s, QStringLiteral("I")); },
         hexa("43 BE 01 07 00 01 00 01 00 49"), QVariant()},
        {"carregaFrases sem status: texto vazio",
         [](tcpClient &c, QObject *s) { c.carregaFrases(s, QString()); },
         hexa("43 BE 01 07 00 01 00 00 00"), QVariant()},
        {"atualizaFrases insere com id 0",
         [](tcpClient &c, QObject *s) {
             c.atualizaFrases(s, 0, QStringLiteral("A"), QStringLiteral("Ped"),
                              QStringLiteral("Pedágio"));
         },
         hexa("43 BF 01 07 00 04 00 04 00 00 00 00 00 01 01 00 41 02 03 00 50 65 64"
              " 03 07 00 50 65 64 E1 67 69 6F"),
         QVariant()},
        {"atualizaFrases inativa a frase 12",
         [](tcpClient &c, QObject *s) {
             c.atualizaFrases(s, 12, QStringLiteral("I"), QStringLiteral("Obras"),
                              QStringLiteral("Siga"));
         },
         hexa("43 BF 01 07 00 04 00 04 00 0C 00 00 00 01 01 00 49 02 05 00 4F 62 72 61 73"
              " 03 04 00 53 69 67 61"),
         QVariant()},
        {"apagaFrases 12", [](tcpClient &c, QObject *s) { c.apagaFrases(s, 12); },
         hexa("43 C0 01 07 00 01 00 04 00 0C 00 00 00"), QVariant()},
        {"apagaFrases -1: os 32 bits como vieram",
         [](tcpClient &c, QObject *s) { c.apagaFrases(s, -1); },
         hexa("43 C0 01 07 00 01 00 04 00 FF FF FF FF"), QVariant()},
    };
    return lista;
}

} // namespace

// The request builders of the custom phrases: the bytes they send, the status cut at its
// field, and the phrase too long for the 16-bit packet length.
class TesteRequisicoesFrases : public QObject, protected ClienteRequisicoes
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pacotes_data();
    void pacotes();
    void statusCortadoNoCampo();
    void pacoteDe65535SaiDe65536Nao();
};

void TesteRequisicoesFrases::init()
{
    iniciarCliente();
}

void TesteRequisicoesFrases::cleanup()
{
    encerrarCliente();
}

void TesteRequisicoesFrases::pacotes_data()
{
    linhasDosCasos(casos());
}

void TesteRequisicoesFrases::pacotes()
{
    QFETCH(int, caso);
    verificarCaso(casos().at(caso), this);
}

// The status travels through a field of 255 bytes ended by a zero: 254 bytes at most, and
// the packet's length says so.
void TesteRequisicoesFrases::statusCortadoNoCampo()
{
    m_cliente->carregaFrases(this, QString(300, QLatin1Char('A')));
    const QByteArray recebido = m_par->receber(9 + 254);
    QCOMPARE(comoHexa(recebido.left(9)), comoHexa(hexa("43 BE 01 00 00 01 00 FE 00")));
    QCOMPARE(recebido.mid(9), QByteArray(254, 'A'));
    m_par->tomar();
    verificarNadaEnviado(1, this);
}

void TesteRequisicoesFrases::pacoteDe65535SaiDe65536Nao()
{
    // "Usss" with status "A", title "T" and a phrase of L bytes makes 24 + L bytes.
    m_cliente->atualizaFrases(this, 0, QStringLiteral("A"), QStringLiteral("T"),
                              QString(65512, QLatin1Char('f')));
    verificarNadaEnviado(0, this);

    m_cliente->atualizaFrases(this, 0, QStringLiteral("A"), QStringLiteral("T"),
                              QString(65511, QLatin1Char('f')));
    const QByteArray recebido = m_par->receber(65535);
    QCOMPARE(recebido.size(), 65535);
    QCOMPARE(comoHexa(recebido.left(24)),
             comoHexa(hexa("43 BF 01 01 00 04 00 04 00 00 00 00 00 01 01 00 41 02 01 00 54"
                           " 03 E7 FF")));
    QCOMPARE(recebido.right(1), QByteArray("f"));
}

VELTO_REGISTRAR_TESTE(TesteRequisicoesFrases)

} // namespace tst_requisicoesfrases

#include "tst_requisicoesfrases.moc"
