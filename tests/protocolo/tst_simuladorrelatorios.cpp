#include "protocolo/clientesimulado.h"
#include "protocolo/comandos.h"
#include "protocolo/exibicaogravada.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "sessao/userconfigs.h"
#include "suporte/caminhos.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/gravadornotificacoes.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <memory>

namespace tst_simuladorrelatorios {

namespace {

// What a program prints for the file, with its exit status; empty when it did not run.
QString saidaDe(const QString &programa, const QStringList &argumentos)
{
    QProcess processo;
    processo.start(programa, argumentos);
    if (!processo.waitForFinished(ESPERA_MS) || processo.exitStatus() != QProcess::NormalExit
        || processo.exitCode() != 0)
        return QString();
    return QString::fromUtf8(processo.readAllStandardOutput());
}

// The rows of a ";"-separated file read by Python's own CSV reader, one line per row with
// its fields joined by "|".
const char LEITOR_CSV[] = "import csv, sys\n"
                          "with open(sys.argv[1], encoding='latin-1', newline='') as f:\n"
                          "    for linha in csv.reader(f, delimiter=';'):\n"
                          "        print('|'.join(linha))\n";

} // namespace

// The report requests and the report download of the client against the simulated server:
// the files saved are opened by real readers.
class TesteSimuladorRelatorios : public QObject, protected ClienteSimulado
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void relatorioOperacaoEmVariosChunks();
    void relatorioOperacaoDoPeriodo();
    void loginsOnline();
    void pdfAbertoPeloPdfinfo();
    void pdfDaFrotaComTabela();
    void csvLidoPeloLeitorDeCsv();
    void csvSemPeriodoDoUltimoDia();
    void kmlAbertoPeloOgrinfo();
    void posicoesGuardadas();
    void htmlNaJanela();
    void csvDaFrotaDemo();
    void relatorioNoIdiomaENoFusoDoOperador_data();
    void relatorioNoIdiomaENoFusoDoOperador();

private:
    // Downloads the report (5 unless told) of vehicle 1234 in the format, with the values (a
    // period of March 2024 unless told), saving it to the name; waits for the notice of the
    // saved file.
    void baixar(uint8_t formato, const QString &nome,
                const QStringList &valores
                = {QStringLiteral("05/03/2024"), QStringLiteral("06/03/2024")},
                uint32_t veioid = 1234, uint32_t reloid = 5);
    // The rows of a saved ";"-separated file, as Python's own CSV reader reads them.
    static QStringList linhasCsv(const QString &caminho);

    std::unique_ptr<GravadorNotificacoes> m_caixas;
    std::unique_ptr<QTemporaryDir> m_pasta;
};

void TesteSimuladorRelatorios::initTestCase()
{
    iniciarServidor();
}

void TesteSimuladorRelatorios::cleanupTestCase()
{
    encerrarServidor();
}

// The download travels on the temporary connection.
void TesteSimuladorRelatorios::init()
{
    m_caixas = std::make_unique<GravadorNotificacoes>();
    m_pasta = std::make_unique<QTemporaryDir>();
    conectarCliente(tcpClient::Temporaria);
    m_conf->setTimeZone(QTimeZone("America/Sao_Paulo"));
}

void TesteSimuladorRelatorios::cleanup()
{
    if (m_comandos)
        delete m_comandos->janelaRelatorio();
    encerrarCliente();
    QCOMPARE(m_caixas->quantidade(), 0);
    m_pasta.reset();
    m_caixas.reset();
}

void TesteSimuladorRelatorios::baixar(uint8_t formato, const QString &nome,
                                      const QStringList &valores, uint32_t veioid, uint32_t reloid)
{
    m_comandos->setEscolhaArquivo(
        [nome](const QString &, const QString &, const QString &) { return nome; });
    QSignalSpy evento(m_comandos.get(), &comandos::novoEvento);
    m_cliente->getRelatorio2(this, reloid, veioid, QString(valores.size(), QLatin1Char('s')),
                             valores, formato);
    QVERIFY(evento.wait(ESPERA_MS));
    QCOMPARE(evento.at(0).at(0).value<uint16_t>(), uint16_t(8));
    QCOMPARE(m_cliente->state(), QAbstractSocket::ConnectedState);
}

void TesteSimuladorRelatorios::relatorioOperacaoEmVariosChunks()
{
    QSignalSpy ok(m_comandos.get(), &comandos::relatorioOperacaoOk);
    m_cliente->relatorioOperacao(this, 1234, QStringLiteral("2024-03-05 00:00:00"),
                                 QStringLiteral("2024-03-05 23:59:59"), 7);
    QVERIFY(ok.wait(ESPERA_MS));
    QCOMPARE(ok.at(0).at(1).value<QList<uint32_t>>(),
             (QList<uint32_t>{1234, 1234, 1234, 1234, 1234, 1234, 1234}));
    QCOMPARE(ok.at(0).at(2).toStringList().size(), 7);
    QCOMPARE(ok.at(0).at(2).toStringList().value(1), QStringLiteral("joana.silva"));
    QCOMPARE(ok.at(0).at(7).toStringList().value(1), QStringLiteral("Entrega Centro"));
    QCOMPARE(ok.at(0).at(6).value<QList<uint32_t>>().value(2), 5u);
}

// The operations come from the period asked, as the grid asks it (the last day, up to now),
// dated as the server dates them.
void TesteSimuladorRelatorios::relatorioOperacaoDoPeriodo()
{
    const QString formatoPedido = QStringLiteral("yyyy-MM-dd hh:mm");
    const QDateTime fim = simuladorServidor::agora();
    const QDateTime inicio = fim.addDays(-1);
    QSignalSpy ok(m_comandos.get(), &comandos::relatorioOperacaoOk);
    m_cliente->relatorioOperacao(this, 1234, inicio.toString(formatoPedido),
                                 fim.toString(formatoPedido), 5);
    QVERIFY(ok.wait(ESPERA_MS));
    const QStringList datas = ok.at(0).at(3).toStringList() + ok.at(0).at(5).toStringList();
    QCOMPARE(datas.size(), 10);
    for (const QString &texto : datas) {
        QDateTime data = QDateTime::fromString(texto, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        data.setTimeSpec(Qt::UTC);
        QVERIFY2(data >= inicio.addSecs(-60) && data <= fim.addSecs(60), qPrintable(texto));
    }
}

void TesteSimuladorRelatorios::loginsOnline()
{
    QSignalSpy ok(m_comandos.get(), &comandos::relatorioLoginOnlineOk);
    m_cliente->relatorioLoginOnline(this);
    QVERIFY(ok.wait(ESPERA_MS));
    QCOMPARE(ok.at(0).at(2).toStringList(),
             (QStringList{"operador", "joana.silva", "carlos.souza", "supervisao"}));
    QCOMPARE(ok.at(0).at(3).toStringList().value(0), QStringLiteral("192.168.0.12"));
}

void TesteSimuladorRelatorios::pdfAbertoPeloPdfinfo()
{
    const QString caminho = m_pasta->filePath(QStringLiteral("relatorio.pdf"));
    baixar(comandos::Pdf, caminho);
    const QString info = saidaDe(QStringLiteral("pdfinfo"), {caminho});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Velocidade excedida\\n"))));
}

// A report of the fleet (vehicle 0) saved as PDF holds the report as the server lays it out:
// its name, vehicles, period and the zone of its dates above a table with its headings, one
// row per stop of each vehicle, as a PDF reader reads its text.
void TesteSimuladorRelatorios::pdfDaFrotaComTabela()
{
    const QString caminho = m_pasta->filePath(QStringLiteral("paradas.pdf"));
    baixar(comandos::Pdf, caminho,
           {QStringLiteral("05/03/2024"), QStringLiteral("06/03/2024"), QStringLiteral("15")}, 0,
           6);
    const QString texto = saidaDe(QStringLiteral("pdftotext"),
                                  {QStringLiteral("-layout"), caminho, QStringLiteral("-")});
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    const QStringList esperadas{
        QStringLiteral("Paradas"), QStringLiteral("Veículos: ABC0001, ABC0002, ABC0003"),
        QStringLiteral("Período: 05/03/2024 08:00:00 - 06/03/2024 08:00:00"),
        QStringLiteral("Datas em America/Sao_Paulo (UTC-03:00)")};
    for (const QString &esperada : esperadas)
        QVERIFY2(linhas.contains(esperada), qPrintable(esperada + QStringLiteral("\n") + texto));
    const QRegularExpression cabecalho(QStringLiteral("^Placa +Início +Fim +Minutos +Endereço$"),
                                       QRegularExpression::MultilineOption);
    QVERIFY2(texto.contains(cabecalho), qPrintable(texto));
    // The first stop of the first vehicle: the least duration asked, from the period's start.
    const QRegularExpression parada(
        QStringLiteral("^ABC0001 +05/03/2024 08:00:00 +05/03/2024 08:15:00 +15 +Avenida Paulista"),
        QRegularExpression::MultilineOption);
    QVERIFY2(texto.contains(parada), qPrintable(texto));
    QCOMPARE(texto.count(QRegularExpression(QStringLiteral("^ABC000[1-3] "),
                                            QRegularExpression::MultilineOption)),
             3 * 4);
}

// An operator who chose English and the zone of Tokyo reads a report in English with its
// dates in Tokyo's time, and the report says so: the language and zone the request names,
// those of the session that asks; or, where a request names no zone, what the client stored
// on the server (the demo fleet's server, which keeps them).
void TesteSimuladorRelatorios::relatorioNoIdiomaENoFusoDoOperador_data()
{
    QTest::addColumn<QByteArray>("zonaSessao");
    QTest::newRow("da sessao") << QByteArray("Asia/Tokyo");
    QTest::newRow("guardado") << QByteArray();
}

void TesteSimuladorRelatorios::relatorioNoIdiomaENoFusoDoOperador()
{
    QFETCH(QByteArray, zonaSessao);
    m_conf->setTimeZone(zonaSessao.isEmpty() ? QTimeZone() : QTimeZone(zonaSessao));
    QVERIFY(m_servidor->comando({{"cmd", "frota"}, {"veiculos", 3}}));
    UserConfigs &usuario = UserConfigs::instancia();
    const stIdioma idiomaAntes = usuario.getIdioma();
    const QString fusoAntes = usuario.getTimeZone();
    const auto guardar = [this] {
        QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
        m_cliente->setUserConfigs(this);
        return aceito.wait(ESPERA_MS);
    };
    usuario.setIdioma(stIdioma(4, QStringLiteral("en_GB"), QStringLiteral("English")));
    usuario.setTimeZone(QStringLiteral("Asia/Tokyo"));
    const bool guardado = guardar();

    ExibicoesVistas vistas;
    m_comandos->setExibicaoRelatorio(std::make_unique<ExibicaoGravada>(&vistas));
    m_cliente->getRelatorio2(
        this, 8, 1234, QStringLiteral("ss"),
        {QStringLiteral("05/03/2024 08:00:00"), QStringLiteral("06/03/2024 08:00:00")},
        comandos::Html);
    const bool exibido
        = QTest::qWaitFor([this] { return m_comandos->janelaRelatorio() != nullptr; }, ESPERA_MS);
    usuario.setIdioma(idiomaAntes);
    usuario.setTimeZone(fusoAntes);
    QVERIFY(guardar());
    QVERIFY(guardado);
    QVERIFY(exibido);

    const QString html = QString::fromLatin1(vistas.conteudos.value(0));
    for (const QString &trecho :
         {QStringLiteral("<h1>Incidents handled</h1>"), QStringLiteral("<p>Vehicle: ABC1234</p>"),
          QStringLiteral("<p>Period: 05/03/2024 20:00:00 - 06/03/2024 20:00:00</p>"),
          QStringLiteral("<p>Dates in Asia/Tokyo (UTC+09:00)</p>"),
          QStringLiteral("<tr><th>Registration</th><th>Date</th><th>Incident</th>"
                         "<th>Handled by</th><th>Closed at</th><th>Latitude</th>"
                         "<th>Longitude</th></tr>"),
          // 08:00 in São Paulo is 20:00 in Tokyo.
          QStringLiteral("<tr><td>ABC1234</td><td>05/03/2024 20:00:00</td>")})
        QVERIFY2(html.contains(trecho), qPrintable(trecho + QStringLiteral("\n") + html));
}

QStringList TesteSimuladorRelatorios::linhasCsv(const QString &caminho)
{
    return saidaDe(QStringLiteral(VELTO_PYTHON),
                   {QStringLiteral("-c"), QString::fromLatin1(LEITOR_CSV), caminho})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TesteSimuladorRelatorios::csvLidoPeloLeitorDeCsv()
{
    const QString caminho = m_pasta->filePath(QStringLiteral("relatorio.csv"));
    baixar(comandos::Csv, caminho);
    const QStringList linhas = linhasCsv(caminho);
    QCOMPARE(linhas.size(), 7);
    QCOMPARE(linhas.at(0),
             QStringLiteral("Placa|Data|Velocidade (km/h)|Endereço|Latitude|Longitude"));
    // Above the speed the report asks for (80 km/h when the values name none).
    QCOMPARE(linhas.at(1), QStringLiteral("ABC1234|05/03/2024 08:00:00|83|Avenida Paulista, "
                                          "1000; Bela Vista \"São Paulo\"|-23.56160|-46.65540"));
    QCOMPARE(linhas.at(6).section(QLatin1Char('|'), 1, 1), QStringLiteral("05/03/2024 08:05:00"));
}

// A report asked without a date covers the last day, as the server's reports of "now" do.
void TesteSimuladorRelatorios::csvSemPeriodoDoUltimoDia()
{
    const QString caminho = m_pasta->filePath(QStringLiteral("recente.csv"));
    baixar(comandos::Csv, caminho, {});
    const QStringList linhas = linhasCsv(caminho);
    QVERIFY(linhas.size() > 1);
    QDateTime primeira = QDateTime::fromString(linhas.at(1).section(QLatin1Char('|'), 1, 1),
                                               QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    primeira.setTimeSpec(Qt::UTC);
    const QDateTime agora = simuladorServidor::agora();
    QVERIFY2(primeira >= agora.addDays(-2) && primeira <= agora, qPrintable(linhas.at(1)));
}

void TesteSimuladorRelatorios::kmlAbertoPeloOgrinfo()
{
    const QString caminho = m_pasta->filePath(QStringLiteral("trajeto"));
    baixar(comandos::Kml, caminho);
    const QString info = saidaDe(QStringLiteral("ogrinfo"),
                                 {QStringLiteral("-ro"), QStringLiteral("-al"),
                                  QStringLiteral("-so"), caminho + QStringLiteral(".kml")});
    QVERIFY2(info.contains(QStringLiteral("Feature Count: 8")), qPrintable(info));
}

void TesteSimuladorRelatorios::posicoesGuardadas()
{
    m_conf->setTimeZone(QTimeZone("UTC"));
    QSignalSpy posicoes(m_comandos.get(), &comandos::carregarRelatorioPosicoes);
    m_cliente->getRelatorio2(this, 1, 1234, QString(), {}, comandos::Pos);
    QVERIFY(posicoes.wait(ESPERA_MS));
    const QList<QStringList> linhas = m_conf->getRelatorioPosicoes();
    // The header row of the columns, then one row per position.
    QCOMPARE(linhas.size(), 1 + 12);
    // Where the demo fleet runs, in São Paulo.
    QCOMPARE(linhas.at(1).value(5).toDouble(), -23.5616);
    QCOMPARE(linhas.at(1).value(6).toDouble(), -46.6554);
}

void TesteSimuladorRelatorios::htmlNaJanela()
{
    ExibicoesVistas vistas;
    m_comandos->setExibicaoRelatorio(std::make_unique<ExibicaoGravada>(&vistas));
    m_cliente->getRelatorio2(this, 5, 1234, QStringLiteral("s"), {QStringLiteral("x")},
                             comandos::Html);
    QVERIFY(
        QTest::qWaitFor([this] { return m_comandos->janelaRelatorio() != nullptr; }, ESPERA_MS));
    QCOMPARE(vistas.relatorios, QList<uint32_t>{5u});
    const QString html = QString::fromLatin1(vistas.conteudos.value(0));
    QVERIFY(html.startsWith(QStringLiteral("<html>")));
    QVERIFY(html.contains(QStringLiteral("<h1>Velocidade excedida</h1><p>Veículo: ABC1234</p>")));
    QVERIFY(html.contains(QStringLiteral("<tr><th>Placa</th><th>Data</th>")));
    QVERIFY(html.endsWith(QStringLiteral("</html>")));
}

// With the demo fleet, a report names the fleet's own vehicle by its plate, as the grid does.
void TesteSimuladorRelatorios::csvDaFrotaDemo()
{
    QVERIFY(m_servidor->comando({{"cmd", "frota"}, {"veiculos", 3}}));
    const QString caminho = m_pasta->filePath(QStringLiteral("frota.csv"));
    baixar(comandos::Csv, caminho, {QStringLiteral("05/03/2024")}, 1);
    const QStringList linhas = linhasCsv(caminho);
    QVERIFY(linhas.size() > 1);
    const QString placa = linhas.at(1).section(QLatin1Char('|'), 0, 0);
    QVERIFY2(QRegularExpression(QStringLiteral("^[A-Z]{3}-?[0-9][A-Z0-9][0-9]{2}$"))
                     .match(placa)
                     .hasMatch()
                 && placa != QLatin1String("ABC0001"),
             qPrintable(linhas.at(1)));
}

VELTO_REGISTRAR_TESTE(TesteSimuladorRelatorios)

} // namespace tst_simuladorrelatorios

#include "tst_simuladorrelatorios.moc"
