/*
 * Compares the report requests of tcpClient, byte by byte, with hand-written packets. The fixed
 * cases go through casos(), as rows of indexes; the other slots vary one thing at a time: the look
 * and feel, the number of values, the type letters, the length of a date, the session's locale.
 * The language comes from the shared UserConfigs and the zone from m_conf, so init() sets both
 * before each row and cleanup() puts the language back.
 */
#include "comum/stidioma.h"
#include "protocolo/bytes.h"
#include "protocolo/clienterequisicoes.h"
#include "protocolo/tcpclient.h"
#include "sessao/userconfigs.h"
#include "suporte/executor.h"

#include <QTest>
#include <QTimeZone>

namespace tst_requisicoesrelatorios {

namespace {

using CasoRelatorio = ClienteRequisicoes::Caso;

// The download request's tail after the caller's values: the 32-bit blank, the
// look-and-feel "v", the language 3 and the session's zone.
const char *const CAUDA_DOWNLOAD = "06 04 00 00 00 00 00 07 01 00 76 08 01 00 33"
                                   " 09 11 00 41 6D 65 72 69 63 61 2F 53 61 6F 5F 50 61 75 6C 6F";

// One-letter texts a, b, c and so on, starting over after z. Each value takes 4 bytes as a
// parameter, and a missing or swapped one shows.
QStringList valores(int quantidade)
{
    QStringList lista;
    for (int i = 0; i < quantidade; ++i)
        lista.append(QString(QLatin1Char('a' + i % 26)));
    return lista;
}

// Every request of the family under ticket 7.
const QList<CasoRelatorio> &casos()
{
    static const QList<CasoRelatorio> lista{
        {"relatorioLoginOnline: o bloco vazio",
         [](tcpClient &c, QObject *s) { c.relatorioLoginOnline(s); },
         hexa("43 51 00 07 00 01 00 00 00"), QVariant()},
        {"relatorioOperacao: veículo, quantidade, início e fim",
         [](tcpClient &c, QObject *s) {
             // The packet does not follow the order of the arguments: the quantity, passed last,
             // goes out as two bytes at id 1, ahead of the dates at 2 and 3.
             c.relatorioOperacao(s, 1234, QStringLiteral("05/03"), QStringLiteral("06/03"), 10);
         },
         hexa("43 50 00 07 00 04 00 04 00 D2 04 00 00 01 02 00 0A 00"
              " 02 05 00 30 35 2F 30 33 03 05 00 30 36 2F 30 33"),
         QVariantList{1234u}},
        {"getRelatorio2 com três valores: dez parâmetros",
         [](tcpClient &c, QObject *s) {
             // Three fixed parameters, three values and the tail's four make 0A. The values take
             // ids 3 to 5, the empty one included, so CAUDA_DOWNLOAD with its ids 6 to 9 fits
             // exactly three values. The record's type string gains the tail's letters, Usss.
             c.getRelatorio2(s, 5, 1234, QStringLiteral("sss"),
                             {QStringLiteral("x"), QStringLiteral("yy"), QString()}, 2);
         },
         hexa("43 7C 00 07 00 0A 00 04 00 05 00 00 00 01 04 00 D2 04 00 00 02 01 00 02"
              " 03 01 00 78 04 02 00 79 79 05 00 00")
             + hexa(CAUDA_DOWNLOAD),
         QVariantList{5u, 1234u, QStringLiteral("sssUsss"),
                      QStringList{QStringLiteral("x"), QStringLiteral("yy"), QString()}, 2}},
        {"getRelatorio2 do log do servidor: sem veículo e sem valores",
         [](tcpClient &c, QObject *s) { c.getRelatorio2(s, 9, 0, QString(), {}, 16); },
         hexa("43 7C 00 07 00 07 00 04 00 09 00 00 00 01 04 00 00 00 00 00 02 01 00 10"
              " 03 04 00 00 00 00 00 04 01 00 76 05 01 00 33"
              " 06 11 00 41 6D 65 72 69 63 61 2F 53 61 6F 5F 50 61 75 6C 6F"),
         QVariantList{9u, 0u, QStringLiteral("Usss"), QStringList(), 16}},
    };
    return lista;
}

} // namespace

// The report requests: their bytes, what they keep with their tickets, and the download
// requests that cannot be sent as asked.
class TesteRequisicoesRelatorios : public QObject, protected ClienteRequisicoes
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pacotes_data();
    void pacotes();
    void letraDoVisualAplicado();
    void vinteEQuatroValoresSaoTrintaEUmParametros();
    void downloadForaDoFormatoNaoSai_data();
    void downloadForaDoFormatoNaoSai();
    void datasCortadasNoCampo();
    void idiomaDoSistemaEODaSessao_data();
    void idiomaDoSistemaEODaSessao();

private:
    stIdioma m_idiomaAnterior;
};

void TesteRequisicoesRelatorios::init()
{
    // Read before the next line replaces it; cleanup() needs it to restore the setting for later
    // tests.
    m_idiomaAnterior = UserConfigs::instancia().getIdioma();
    UserConfigs::instancia().setIdioma(stIdioma(3, QStringLiteral("es_AR"), QStringLiteral("E")));
    iniciarCliente();
    m_conf->setTimeZone(QTimeZone("America/Sao_Paulo"));
}

void TesteRequisicoesRelatorios::cleanup()
{
    encerrarCliente();
    UserConfigs::instancia().setIdioma(m_idiomaAnterior);
}

void TesteRequisicoesRelatorios::pacotes_data()
{
    linhasDosCasos(casos());
}

void TesteRequisicoesRelatorios::pacotes()
{
    QFETCH(int, caso);
    verificarCaso(casos().at(caso), this);
}

void TesteRequisicoesRelatorios::letraDoVisualAplicado()
{
    m_conf->setTimeZone(QTimeZone("UTC"));
    m_conf->setLookAndFeel(1);
    m_cliente->getRelatorio2(this, 1, 2, QString(), {}, 1);
    m_conf->setLookAndFeel(3);
    m_cliente->getRelatorio2(this, 1, 2, QString(), {}, 1);
    const QByteArray cabecalho = hexa("07 00 04 00 01 00 00 00 01 04 00 02 00 00 00 02 01 00 01"
                                      " 03 04 00 00 00 00 00 04 01 00");
    const QByteArray fim = hexa("05 01 00 33 06 03 00 55 54 43");
    // Both requests are read together, 2 * (5 + 29 + 1 + 10) = 90 bytes. They differ in the ticket
    // and in the one letter between the two halves: look and feel 1 gives k and 3 gives p.
    QCOMPARE(comoHexa(m_par->receber(2 * (5 + cabecalho.size() + 1 + fim.size()))),
             comoHexa(hexa("43 7C 00 00 00") + cabecalho + "k" + fim + hexa("43 7C 00 01 00")
                      + cabecalho + "p" + fim));
}

// The largest download request that leaves: 3 fixed parameters, 24 values and 4 of the tail give
// 31, or 1F. The values take ids 3 to 26, so the tail starts at 1B.
void TesteRequisicoesRelatorios::vinteEQuatroValoresSaoTrintaEUmParametros()
{
    m_cliente->getRelatorio2(this, 5, 1234, QString(24, QLatin1Char('s')), valores(24), 4);
    QByteArray esperado = hexa("43 7C 00 00 00 1F 00 04 00 05 00 00 00 01 04 00 D2 04 00 00"
                               " 02 01 00 04");
    for (int i = 0; i < 24; ++i)
        esperado += char(3 + i) + hexa("01 00") + char('a' + i);
    esperado += hexa("1B 04 00 00 00 00 00 1C 01 00 76 1D 01 00 33"
                     " 1E 11 00 41 6D 65 72 69 63 61 2F 53 61 6F 5F 50 61 75 6C 6F");
    QCOMPARE(comoHexa(m_par->receber(esperado.size())), comoHexa(esperado));
    QCOMPARE(m_conf->getComando(0).parametros.toList().value(2).toString(),
             QString(24, QLatin1Char('s')) + QStringLiteral("Usss"));
}

void TesteRequisicoesRelatorios::downloadForaDoFormatoNaoSai_data()
{
    QTest::addColumn<QString>("tipos");
    QTest::addColumn<QStringList>("valores");
    // One value over the 24 accepted above, which would make 32 parameters.
    QTest::newRow("25 valores") << QString(25, QLatin1Char('s')) << valores(25);
    QTest::newRow("menos tipos que valores") << QStringLiteral("s") << valores(2);
    QTest::newRow("mais tipos que valores") << QStringLiteral("sss") << valores(2);
    // The counts agree here; it is the letter U over a text that is refused.
    QTest::newRow("texto como número") << QStringLiteral("sU") << valores(2);
}

// A value without its letter, or under another one, would shift every parameter after it.
void TesteRequisicoesRelatorios::downloadForaDoFormatoNaoSai()
{
    QFETCH(QString, tipos);
    QFETCH(QStringList, valores);
    m_cliente->getRelatorio2(this, 5, 1234, tipos, valores, 2);
    verificarNadaEnviado(0, this);
}

void TesteRequisicoesRelatorios::datasCortadasNoCampo()
{
    m_cliente->relatorioOperacao(this, 1, QString(600, QLatin1Char('i')), QStringLiteral("f"), 1);
    const QByteArray recebido = m_par->receber(5 + 1 + 7 + 5 + 3 + 511 + 4);
    // The date starts at offset 5 + 1 + 7 + 5 = 18 with its id and length; FF 01 is 511, so 89 of
    // the 600 letters are dropped. The second date must follow directly.
    QCOMPARE(comoHexa(recebido.mid(18, 3)), comoHexa(hexa("02 FF 01")));
    QCOMPARE(recebido.mid(21, 511), QByteArray(511, 'i'));
    QCOMPARE(comoHexa(recebido.right(4)), comoHexa(hexa("03 01 00 66")));
}

// With the operating system's language chosen, a report is asked in the language the session
// runs in (the one its translation was installed for), whatever the machine's locale says.
void TesteRequisicoesRelatorios::idiomaDoSistemaEODaSessao_data()
{
    QTest::addColumn<QString>("sessao");
    QTest::addColumn<QByteArray>("idioma");
    QTest::newRow("en_GB") << "en_GB" << QByteArray("4");
    QTest::newRow("es_AR") << "es_AR" << QByteArray("3");
    QTest::newRow("pt_BR") << "pt_BR" << QByteArray("2");
}

void TesteRequisicoesRelatorios::idiomaDoSistemaEODaSessao()
{
    QFETCH(QString, sessao);
    QFETCH(QByteArray, idioma);
    UserConfigs::instancia().setIdioma(stIdioma(stIdioma::ID_SISTEMA, QString(), QString()));
    m_conf->setTimeZone(QTimeZone("UTC"));
    // A default-constructed QLocale copies the current default, so it has to be taken before
    // setDefault() changes it.
    const QLocale antes;
    QLocale::setDefault(QLocale(sessao));
    m_cliente->getRelatorio2(this, 1, 2, QString(), {}, 1);
    // Put back before the comparison, because a failing QCOMPARE returns at once and would leave
    // the changed locale to later tests. The request must therefore read the locale during the
    // call.
    QLocale::setDefault(antes);
    const QByteArray cabecalho = hexa("07 00 04 00 01 00 00 00 01 04 00 02 00 00 00 02 01 00 01"
                                      " 03 04 00 00 00 00 00 04 01 00 76");
    const QByteArray fim = hexa("05 01 00") + idioma + hexa("06 03 00 55 54 43");
    QCOMPARE(comoHexa(m_par->receber(5 + cabecalho.size() + fim.size())),
             comoHexa(hexa("43 7C 00 00 00") + cabecalho + fim));
}

VELTO_REGISTRAR_TESTE(TesteRequisicoesRelatorios)

} // namespace tst_requisicoesrelatorios

#include "tst_requisicoesrelatorios.moc"
