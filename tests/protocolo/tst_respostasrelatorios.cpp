/*
 * Checks the report answers of comandos: the operation and online login lists, the report
 * catalogue that moves the login on, and the download of a report as HTML, PDF, CSV, KML or
 * positions. A test delivers an answer through the loopback client and then looks at signals,
 * files in a temporary folder, rows in the session's database and what the recorders saw. init
 * puts recorders in place of the dialogs, questions and report display, and a test queues the
 * replies it wants before the delivery. A download is taken off the stream first and unpacked
 * later by a worker. Tests of the final result use entregar, while those that look into or
 * interrupt the time between use entregarSemEsperar with a Trava holding the worker.
 */
#include "protocolo/bytes.h"
#include "protocolo/clienteloopback.h"
#include "protocolo/comandos.h"
#include "protocolo/downloadrelatorio.h"
#include "protocolo/escritorrespostas.h"
#include "protocolo/exibicaogravada.h"
#include "protocolo/parloopback.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "sessao/loginprofiler.h"
#include "suporte/executor.h"
#include "suporte/gravadornotificacoes.h"
#include "suporte/travatrabalhador.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <memory>

namespace tst_respostasrelatorios {

namespace {

// Serves both as the title of the save dialog and as the first entry of the event that announces a
// saved file.
const QString TITULO_SALVAR = QStringLiteral("Salvar o relatório no arquivo");

// Builds the link expected in the notice of a saved file. The full stop is part of the result, so
// callers add none.
QString link(const QString &caminho)
{
    // The address is percent-encoded and then escaped for HTML, while the visible path is only
    // escaped. Both go in through one arg call: with two chained calls, a sequence such as %20 in
    // the first value could be taken for a place marker by the second.
    return QStringLiteral("<a href=\"%1\">%2</a>.")
        .arg(QUrl::fromLocalFile(caminho).toString(QUrl::FullyEncoded).toHtmlEscaped(),
             caminho.toHtmlEscaped());
}

// Gives an empty array both for an empty file and for one that cannot be opened. A comparison with
// real content therefore also proves that the file exists, but an empty result does not prove that
// it is absent.
QByteArray lerArquivo(const QString &caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

// Holds the reports' worker until released: a report whose answer was read waits there, not
// yet unpacked.
class Trava : public TravaTrabalhador
{
public:
    // Takes the worker from the dispatcher, so the dispatcher must exist when the lock is made.
    explicit Trava(comandos &despachante)
        : TravaTrabalhador(despachante.retaguardaRelatorios()->trabalhador())
    {}
};

// A header and a single row, enough to replace the "antiga" row: afterwards the table holds the
// latitude -25.43 alone.
const QByteArray POSICAO = "latitude;longitude;data\n-25.43;-49.27;2024/03/05 14:30:00\n";

} // namespace

// The answers of the report family and the report download, fed through a loopback
// connection into a session with a store; the save dialogs and questions are answered by the
// test itself.
class TesteRespostasRelatorios : public QObject, protected ClienteLoopback
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void relatorioOperacaoEmDoisChunks();
    void loginsOnlineDeOutroPedidoNaoAnunciam();
    void chunkIlegivelPerdeOFluxo();
    void catalogoGuardaAsNoveColunasEAvancaOLogin();
    void catalogoVazioAindaAvancaOLogin();
    void catalogoIlegivelGuardaOsChunksLidos();

    void downloadConsomeSoOsBytesAnunciados();
    void conteudoCorrompidoNaoSalva_data();
    void conteudoCorrompidoNaoSalva();
    void kmlGanhaAExtensao_data();
    void kmlGanhaAExtensao();
    void kmlCanceladoNaoGrava();
    void nomeComMarcacaoEscapadoNoAviso();
    void pdfGravaComONomeEscolhido();
    void pdfRecusadoNaoGravaNemAvisa();
    void pdfTentaDeNovoEGrava();
    void semOsDialogosDasJanelasNadaSeAbre();
    void csvLembraONome();
    void gravacaoQueFalhaAvisaEnaoAnuncia();
    void formatoDesconhecidoNaoFazNada();
    void htmlMantemTodoOConteudo();
    void segundoHtmlRetiraOPrimeiro();
    void semAsJanelasHtmlNaoMostraNada();
    void posicoesConvertidasAoFusoDaSessao();
    void posicoesSoComCabecalhoEsvaziamATabela();
    void comprimidoAlemDoLimitePerdeOFluxo();
    void descomprimidoAlemDoLimiteDrenaOsBytes();
    void semTamanhosPerdeOFluxo();
    void downloadDeOutroPedidoNaoSalva();
    void relatorioChegaDepoisDoTratador_data();
    void relatorioChegaDepoisDoTratador();
    void sessaoEncerradaNoMeio_data();
    void sessaoEncerradaNoMeio();
    void sessaoEncerradaDuranteAGravacao();
    void arquivoAnteriorEsvaziadoNoTrabalhador();
    void servidorFechaDepoisDoRelatorio();
    void despachanteDestruidoNoMeio();
    void posicoesAlemDoLimite();

private:
    uint16_t pedidoDownload(int formato, uint32_t relatorio = 5);
    // The ticket of a request for the report catalogue: the login chain acts only on an answer
    // to a request the session made.
    uint16_t pedirCatalogo() { return m_conf->novoComando(Comando::GetRelatorios2, {}, this); }
    QList<QStringList> linhas(const QString &sql) const;
    // A row of an earlier position report.
    void guardarPosicaoAntiga();
    // Every save dialog returns the next of these names, and records what it was shown.
    void responderDialogos(const QStringList &nomes);
    // Nothing of a report was shown, asked, saved, stored or announced.
    void nadaFeito(const QSignalSpy &evento, const QSignalSpy &posicoes);

    // Made before the client and dropped after it, so that notices raised while the client starts
    // or ends are caught too.
    std::unique_ptr<GravadorNotificacoes> m_caixas;
    std::unique_ptr<QTemporaryDir> m_pasta;
    // The name of the database connection the session opened, found by init and used by linhas.
    QString m_conexaoLoja;
    // Names the coming save dialogs will return, first one first. When none is left, the dialog
    // counts as cancelled.
    QStringList m_nomes;
    // What each dialog was shown, joined as title, initial name and filter with a bar between
    // them.
    QStringList m_dialogos;
    // Replies to the coming questions, first one first. When none is left, the reply is no.
    QList<bool> m_respostas;
    QStringList m_perguntas;
    // The display handed to the dispatcher writes here through a pointer, so the record belongs to
    // the test and can still be read once the dispatcher is gone.
    ExibicoesVistas m_exibicoes;
};

void TesteRespostasRelatorios::init()
{
    m_caixas = std::make_unique<GravadorNotificacoes>();
    m_pasta = std::make_unique<QTemporaryDir>();
    // The session's connection is found by comparing the names known before and after the client
    // starts. If more than one were new, the last in the list would be kept.
    const QStringList antes = QSqlDatabase::connectionNames();
    iniciarCliente();
    for (const QString &nome : QSqlDatabase::connectionNames())
        if (!antes.contains(nome))
            m_conexaoLoja = nome;
    m_nomes.clear();
    m_dialogos.clear();
    m_respostas.clear();
    m_perguntas.clear();
    // Records the request and hands out the next queued name. The empty string returned when the
    // queue has run out means cancelled.
    m_comandos->setEscolhaArquivo(
        [this](const QString &titulo, const QString &inicial, const QString &filtro) {
            m_dialogos.append(titulo + QLatin1Char('|') + inicial + QLatin1Char('|') + filtro);
            return m_nomes.isEmpty() ? QString() : m_nomes.takeFirst();
        });
    // The default reply is no, so a download that cannot be saved stops after one question instead
    // of asking again without end.
    m_comandos->setPergunta([this](const QString &titulo, const QString &texto) {
        m_perguntas.append(titulo + QLatin1Char('|') + texto);
        return m_respostas.isEmpty() ? false : m_respostas.takeFirst();
    });
    m_exibicoes = ExibicoesVistas();
    m_comandos->setExibicaoRelatorio(std::make_unique<ExibicaoGravada>(&m_exibicoes));
}

// QTest also calls this after a failed test, so it must cope with whatever state the test left
// behind.
void TesteRespostasRelatorios::cleanup()
{
    // The dispatcher may be gone already, since despachanteDestruidoNoMeio ends the client itself.
    // The report window is reached through it, so it is deleted while the dispatcher still exists.
    if (m_comandos)
        delete m_comandos->janelaRelatorio();
    // The client goes before the folder and the notice recorder, which a report still under way
    // could be using.
    encerrarCliente();
    m_pasta.reset();
    m_caixas.reset();
}

// The format and the report's id are recorded with the request. downloadRelatorio is given only
// the ticket and the content, so the handler learns from the ticket what to do with the bytes.
uint16_t TesteRespostasRelatorios::pedidoDownload(int formato, uint32_t relatorio)
{
    return pedido(Comando::GetRelatorio2,
                  QVariantList{relatorio, 0u, QStringLiteral("Usss"), QStringList(), formato});
}

// Returns rows as text, with a NULL as an empty string. A query that fails gives no rows, just
// like one that finds none, so tests that expect an empty table count with count(*) instead.
QList<QStringList> TesteRespostasRelatorios::linhas(const QString &sql) const
{
    QList<QStringList> resultado;
    // The second argument keeps Qt from opening the connection if it is closed: the test only
    // looks at a store the session has open.
    QSqlQuery query(QSqlDatabase::database(m_conexaoLoja, false));
    if (!query.exec(sql))
        return resultado;
    while (query.next()) {
        QStringList linha;
        for (int i = 0; i < query.record().count(); ++i)
            linha.append(query.value(i).toString());
        resultado.append(linha);
    }
    return resultado;
}

// Only the date "antiga" matters. A position report that is stored must remove this row, and one
// that is given up must leave it alone.
void TesteRespostasRelatorios::guardarPosicaoAntiga()
{
    m_conf->insRelatorioPosicoes(QStringLiteral("antiga"), 1, 1, 1, 1, 1, 1, {}, {}, {}, {}, 1, 1,
                                 1, 1, 1, {}, 1, {}, {}, {}, {}, {});
}

void TesteRespostasRelatorios::responderDialogos(const QStringList &nomes)
{
    m_nomes = nomes;
}

// Needs guardarPosicaoAntiga to have run, because exactly that row is expected in the table, and
// an empty temporary folder. A check that fails returns only from here: the test is marked as
// failed, but its caller goes on.
void TesteRespostasRelatorios::nadaFeito(const QSignalSpy &evento, const QSignalSpy &posicoes)
{
    QVERIFY(m_dialogos.isEmpty());
    QVERIFY(m_exibicoes.conteudos.isEmpty());
    QCOMPARE(m_comandos->janelaRelatorio(), nullptr);
    QCOMPARE(evento.count() + posicoes.count(), 0);
    QCOMPARE(linhas(QStringLiteral("select data from relatorio_posicoes")),
             (QList<QStringList>{{"antiga"}}));
    QCOMPARE(QDir(m_pasta->path()).entryList(QDir::Files), QStringList());
    QCOMPARE(m_caixas->quantidade(), 0);
}

// Three rows in two chunks must come out as one signal whose lists run in parallel: index 1 is
// "bia", "bia2" and route 4.
void TesteRespostasRelatorios::relatorioOperacaoEmDoisChunks()
{
    const uint16_t ticket = pedido(Comando::RelatorioOperacao, QVariantList{7u});
    QSignalSpy ok(m_comandos.get(), &comandos::relatorioOperacaoOk);
    // The second login is the first with a "2" added, and the two times differ, so a mix-up of the
    // columns shows in the comparison.
    const auto linha = [](uint32_t veiculo, const QByteArray &login, uint32_t rota) {
        return elemento{U(0, veiculo),
                        s(1, login),
                        s(2, "2024-03-05 08:00:00"),
                        s(3, login + "2"),
                        s(4, "2024-03-05 17:00:00"),
                        U(5, rota),
                        s(6, "Rota \xC1")};
    };
    entregar(resposta(Comando::RelatorioOperacao, ticket,
                      lista({{linha(7, "ana", 3)}, {linha(7, "bia", 4), linha(7, "caio", 0)}})));
    QCOMPARE(ok.count(), 1);
    const QList<QVariant> sinal = ok.at(0);
    QCOMPARE(sinal.at(0).value<uint16_t>(), ticket);
    QCOMPARE(sinal.at(1).value<QList<uint32_t>>(), (QList<uint32_t>{7, 7, 7}));
    QCOMPARE(sinal.at(2).toStringList(), (QStringList{"ana", "bia", "caio"}));
    QCOMPARE(sinal.at(3).toStringList().value(2), QStringLiteral("2024-03-05 08:00:00"));
    QCOMPARE(sinal.at(4).toStringList(), (QStringList{"ana2", "bia2", "caio2"}));
    QCOMPARE(sinal.at(5).toStringList().value(0), QStringLiteral("2024-03-05 17:00:00"));
    QCOMPARE(sinal.at(6).value<QList<uint32_t>>(), (QList<uint32_t>{3, 4, 0}));
    // The byte C1 in the row is the Latin-1 form of this character.
    QCOMPARE(sinal.at(7).toStringList().value(1), QStringLiteral("Rota \u00C1"));
}

// An answer to the wrong request is read and dropped, and the right one, sent in the same
// delivery, must still be understood: the stream stayed in step. The dropped list has one row and
// the other two, so the two ids show which of them was announced.
void TesteRespostasRelatorios::loginsOnlineDeOutroPedidoNaoAnunciam()
{
    const uint16_t dele = pedido(Comando::RelatorioLoginOnline);
    const uint16_t outro = pedido(Comando::RelatorioOperacao, QVariantList{7u});
    QSignalSpy ok(m_comandos.get(), &comandos::relatorioLoginOnlineOk);
    const elemento login{U(0, 12), s(1, "joana"), s(2, "192.168.0.10"), s(3, "200.1.2.3"),
                         s(4, "2024-03-05 08:00:00")};
    entregar(resposta(Comando::RelatorioLoginOnline, outro, lista({{login}}))
             + resposta(Comando::RelatorioLoginOnline, dele, lista({{login, login}})));
    QCOMPARE(ok.count(), 1);
    QCOMPARE(ok.at(0).at(0).value<uint16_t>(), dele);
    QCOMPARE(ok.at(0).at(1).value<QList<uint32_t>>(), (QList<uint32_t>{12, 12}));
    QCOMPARE(ok.at(0).at(2).toStringList(), (QStringList{"joana", "joana"}));
    QCOMPARE(ok.at(0).at(3).toStringList().value(0), QStringLiteral("192.168.0.10"));
    QCOMPARE(ok.at(0).at(4).toStringList().value(0), QStringLiteral("200.1.2.3"));
    QCOMPARE(ok.at(0).at(5).toStringList().value(1), QStringLiteral("2024-03-05 08:00:00"));
}

// The first chunk can be read, yet nothing is announced: this list is reported whole or not at
// all, unlike the catalogue, which keeps the chunks it has read.
void TesteRespostasRelatorios::chunkIlegivelPerdeOFluxo()
{
    const uint16_t ticket = pedido(Comando::RelatorioLoginOnline);
    QSignalSpy ok(m_comandos.get(), &comandos::relatorioLoginOnlineOk);
    // Two chunks announced, one sent, then a chunk whose length runs past what comes.
    entregarIlegivel(resposta(Comando::RelatorioLoginOnline, ticket,
                              lista({{{U(0, 1)}}}).replace(0, 1, "\x02") + hexa("01 FF 00 01")));
    QCOMPARE(ok.count(), 0);
}

void TesteRespostasRelatorios::catalogoGuardaAsNoveColunasEAvancaOLogin()
{
    QTemporaryDir perfis;
    // Set before the profiled session starts and removed once it has ended, so the other tests do
    // not write into this folder.
    qputenv("VELTO_LOGIN_PROFILE_DIR", perfis.path().toLocal8Bit());
    LoginProfiler::instancia().iniciarSessao(QStringLiteral("relatorios"));
    QSignalSpy progresso(m_comandos.get(), &comandos::loginProgresso);
    QSignalSpy chat(m_comandos.get(), &comandos::loginAutorizacaoChat);
    QStringList ordem;
    // Two spies can count their signals but cannot tell which came first, so both signals also
    // append to one list.
    connect(m_comandos.get(), &comandos::loginProgresso, this,
            [&] { ordem.append(QStringLiteral("progresso")); });
    connect(m_comandos.get(), &comandos::loginAutorizacaoChat, this,
            [&] { ordem.append(QStringLiteral("chat")); });
    // The last value is signed but travels as an unsigned number: -1 is sent as 4294967295 and has
    // to be stored as -1 again, which the second row checks.
    const auto relatorio = [](uint32_t id, const QByteArray &nome, int32_t equipamento) {
        return elemento{U(0, id),      s(1, nome),    s(2, "veiculo;data_inicio"),
                        s(3, "icone"), u(4, 2),       U(5, 3),
                        H(6, 81),      s(7, "12,13"), U(8, uint32_t(equipamento))};
    };
    // Each of the two chunks holds one row. The first name is split in the source because the "e"
    // of "es" is a hex digit and would be taken into the escape before it.
    entregar(resposta(Comando::GetRelatorios2, pedirCatalogo(),
                      lista({{relatorio(1,
                                        "Posi\xE7\xF5"
                                        "es",
                                        4)},
                             {relatorio(2, "Logins", -1)}})));
    // The path is asked for while the session is still open, and the file is read only after
    // finalizar has closed the profile.
    const QString caminho = LoginProfiler::instancia().caminhoArquivo();
    LoginProfiler::instancia().finalizar(QStringLiteral("teste.fim"));
    qunsetenv("VELTO_LOGIN_PROFILE_DIR");

    QCOMPARE(linhas(QStringLiteral("select reloid, relnome, relparametros, relicone, reltipo, "
                                   "relmenu, relcomando, reldispositivos, equipamento "
                                   "from relatorio order by reloid")),
             (QList<QStringList>{
                 {"1", "Posições", "veiculo;data_inicio", "icone", "2", "3", "81", "12,13", "4"},
                 {"2", "Logins", "veiculo;data_inicio", "icone", "2", "3", "81", "12,13", "-1"}}));
    QCOMPARE(progresso.count(), 1);
    QCOMPARE(progresso.at(0).at(0).toInt(), m_comandos->passoLogin());
    QCOMPARE(progresso.at(0).at(1).toInt(), 7);
    QCOMPARE(progresso.at(0).at(2).toString(),
             QStringLiteral("Obtendo dados: Cadastro de relatórios"));
    QCOMPARE(chat.count(), 1);
    QCOMPARE(chat.at(0).at(0).value<QObject *>(), m_comandos.get());
    QCOMPARE(ordem, (QStringList{"progresso", "chat"}));

    QFile perfil(caminho);
    QVERIFY(perfil.open(QIODevice::ReadOnly | QIODevice::Text));
    QList<QStringList> eventos;
    while (!perfil.atEnd()) {
        // A plain split at the commas is enough, as the fields compared here hold none. The quotes
        // are then removed from each field.
        QStringList campos = QString::fromUtf8(perfil.readLine()).split(QLatin1Char(','));
        for (QString &campo : campos)
            campo.remove(QLatin1Char('"'));
        // The event's name is in the fourth column, and mid(3, 3) keeps it with the two after it,
        // for example the done event, its counts and duration, and "2".
        if (campos.value(3).startsWith(QLatin1String("ack_getRelatorios2")))
            eventos.append(campos.mid(3, 3));
    }
    QCOMPARE(eventos.size(), 2);
    QCOMPARE(eventos.at(0), (QStringList{"ack_getRelatorios2.begin", "", ""}));
    QCOMPARE(eventos.at(1).at(0), QStringLiteral("ack_getRelatorios2.done"));
    // The duration differs from run to run, so only its form is checked, while the number of
    // arrays is fixed at 2.
    QVERIFY2(QRegularExpression(QStringLiteral("^arrays=2 duration_ms=\\d+$"))
                 .match(eventos.at(1).at(1))
                 .hasMatch(),
             qPrintable(eventos.at(1).at(1)));
    QCOMPARE(eventos.at(1).at(2), QStringLiteral("2"));
}

// Without reports there is nothing to store, but both signals must still come once each, or the
// login would wait at this step.
void TesteRespostasRelatorios::catalogoVazioAindaAvancaOLogin()
{
    QSignalSpy progresso(m_comandos.get(), &comandos::loginProgresso);
    QSignalSpy chat(m_comandos.get(), &comandos::loginAutorizacaoChat);
    entregar(resposta(Comando::GetRelatorios2, pedirCatalogo(), lista({})));
    QCOMPARE(linhas(QStringLiteral("select count(*) from relatorio")), (QList<QStringList>{{"0"}}));
    QCOMPARE(progresso.count(), 1);
    QCOMPARE(chat.count(), 1);
}

// The chunk read before the break stays in the table, but the login does not go on: no chat
// authorisation is announced for a list that was cut short.
void TesteRespostasRelatorios::catalogoIlegivelGuardaOsChunksLidos()
{
    QSignalSpy chat(m_comandos.get(), &comandos::loginAutorizacaoChat);
    const elemento relatorio{U(0, 1), s(1, "Paradas")};
    QByteArray corpo = lista({{relatorio}});
    // The first byte is the number of chunks. Raised from 1 to 2, it makes the reader look for
    // another chunk, and the bytes appended below cannot be read as one.
    corpo[0] = 2;
    entregarIlegivel(
        resposta(Comando::GetRelatorios2, pedirCatalogo(), corpo + hexa("01 FF 00 01")));
    QCOMPARE(linhas(QStringLiteral("select reloid, relnome from relatorio")),
             (QList<QStringList>{{"1", "Paradas"}}));
    QCOMPARE(chat.count(), 0);
}

// Announced as 50 bytes, the 10 raw bytes unpack to 2: no report, and the next packet is
// read right after them.
void TesteRespostasRelatorios::downloadConsomeSoOsBytesAnunciados()
{
    const QByteArray bruto = comprimirRelatorio("ab");
    // The sizes this test relies on are checked first: two bytes of content take ten on the wire.
    QCOMPARE(bruto.size(), 10);
    const uint16_t ticket = pedidoDownload(comandos::Kml);
    // The first download fails before any dialog, so this name stays queued and is used by the
    // second one.
    responderDialogos({m_pasta->filePath(QStringLiteral("r"))});
    // The 50 is the size announced for the unpacked content, not the number of bytes that follow.
    // The content unpacks to 2, and this mismatch is what brings up the error notice.
    entregar(downloadRelatorio(ticket, 50, bruto));
    QCOMPARE(m_caixas->titulos(), QStringList{"Erro"});
    QVERIFY(m_dialogos.isEmpty());

    // The same bytes announced as what they are: saved.
    const uint16_t outro = pedidoDownload(comandos::Kml);
    QSignalSpy evento(m_comandos.get(), &comandos::novoEvento);
    entregar(downloadRelatorio(outro, 2, bruto));
    QCOMPARE(lerArquivo(m_pasta->filePath(QStringLiteral("r.kml"))), QByteArray("ab"));
    QCOMPARE(evento.count(), 1);
}

void TesteRespostasRelatorios::conteudoCorrompidoNaoSalva_data()
{
    QTest::addColumn<uint32_t>("tamanho");
    QTest::addColumn<QByteArray>("bruto");
    const QByteArray valido = comprimirRelatorio(QByteArray(300, 'x'));
    QByteArray trocado = valido;
    // The last byte of a zlib stream belongs to its checksum. Changing it leaves the packed data
    // intact, so only the check of the sum can find the damage.
    trocado[trocado.size() - 1] = char(trocado.at(trocado.size() - 1) ^ 0x55);
    QTest::newRow("soma de verificação errada") << 300u << trocado;
    // The four bytes cut off are the whole checksum, so the content is there but the stream never
    // reaches its end.
    QTest::newRow("fluxo cortado") << 300u << valido.left(valido.size() - 4);
    // The stream is sound and gives 300 bytes; the announced 299 is what is wrong.
    QTest::newRow("mais bytes do que o anunciado") << 299u << valido;
    QTest::newRow("lixo") << 300u << QByteArray("nada de zlib aqui");
}

void TesteRespostasRelatorios::conteudoCorrompidoNaoSalva()
{
    QFETCH(uint32_t, tamanho);
    QFETCH(QByteArray, bruto);
    const uint16_t ticket = pedidoDownload(comandos::Pdf);
    // The name is queued although no dialog should open: if one did, it would be answered and a
    // file would turn up in the folder checked at the end.
    responderDialogos({m_pasta->filePath(QStringLiteral("relatorio"))});
    QSignalSpy evento(m_comandos.get(), &comandos::novoEvento);
    entregar(downloadRelatorio(ticket, tamanho, bruto));
    const auto vistas = m_caixas->tomar();
    QCOMPARE(vistas.size(), 1);
    QCOMPARE(vistas.at(0).tipo, Notificador::Tipo::Critico);
    // All four kinds of damage give the same single notice, found before the user is asked for a
    // file name.
    QCOMPARE(vistas.at(0).texto, QStringLiteral("O relatório recebido está corrompido."));
    QVERIFY(m_dialogos.isEmpty());
    QCOMPARE(evento.count(), 0);
    QCOMPARE(QDir(m_pasta->path()).entryList(QDir::Files), QStringList());
}

void TesteRespostasRelatorios::kmlGanhaAExtensao_data()
{
    QTest::addColumn<QString>("escolhido");
    QTest::addColumn<QString>("gravado");
    QTest::newRow("sem extensão") << "relatorio"
                                  << "relatorio.kml";
    QTest::newRow("já com .kml") << "relatorio.kml"
                                 << "relatorio.kml";
    // The extension is compared with regard to case, so "RELATORIO.KML" is not recognised and
    // becomes "RELATORIO.KML.kml".
    QTest::newRow("maiúsculas não contam") << "RELATORIO.KML"
                                           << "RELATORIO.KML.kml";
}

void TesteRespostasRelatorios::kmlGanhaAExtensao()
{
    QFETCH(QString, escolhido);
    QFETCH(QString, gravado);
    const QByteArray kml = "<?xml version=\"1.0\"?><kml/>";
    // The remembered name is what the dialog must offer at first. After the save it is replaced by
    // the path really written, with the extension added.
    m_comandos->setFileNameKml(QStringLiteral("/antes/rel.kml"));
    const uint16_t ticket = pedidoDownload(comandos::Kml);
    responderDialogos({m_pasta->filePath(escolhido)});
    QSignalSpy evento(m_comandos.get(), &comandos::novoEvento);
    entregar(downloadRelatorio(ticket, kml));

    const QString caminho = m_pasta->filePath(gravado);
    QCOMPARE(m_dialogos,
             QStringList{TITULO_SALVAR + QStringLiteral("|/antes/rel.kml|kml (*.kml)")});
    QCOMPARE(lerArquivo(caminho), kml);
    QCOMPARE(m_comandos->getFileNameKml(), caminho);
    QCOMPARE(evento.count(), 1);
    QCOMPARE(evento.at(0).at(0).value<uint16_t>(), uint16_t(8));
    // The event carries the title, the text with the link and the plain URL of the file.
    QCOMPARE(evento.at(0).at(1).toList(),
             (QVariantList{TITULO_SALVAR, QStringLiteral("Arquivo salvo em ") + link(caminho),
                           QUrl::fromLocalFile(caminho)}));
    // Checks the expected value itself, as link() belongs to the test: a path that gave no local
    // file URL would make the comparison above mean little.
    QVERIFY(link(caminho).startsWith(QStringLiteral("<a href=\"file:///")));
    QCOMPARE(m_caixas->quantidade(), 0);
}

void TesteRespostasRelatorios::kmlCanceladoNaoGrava()
{
    m_comandos->setFileNameKml(QStringLiteral("/antes/rel.kml"));
    const uint16_t ticket = pedidoDownload(comandos::Kml);
    QSignalSpy evento(m_comandos.get(), &comandos::novoEvento);
    // No name was queued, so the dialog returns an empty one, which is a cancelled save.
    entregar(downloadRelatorio(ticket, "<kml/>"));
    QCOMPARE(m_dialogos.size(), 1);
    QCOMPARE(evento.count(), 0);
    // Cancelling also forgets the name remembered before: it becomes empty and does not go back to
    // "/antes/rel.kml".
    QCOMPARE(m_comandos->getFileNameKml(), QString());
    QCOMPARE(m_caixas->quantidade(), 0);
}

void TesteRespostasRelatorios::nomeComMarcacaoEscapadoNoAviso()
{
    // The name holds characters with a meaning in HTML, in URLs or in both, so the two kinds of
    // encoding in the notice can be told apart.
    const QString caminho = m_pasta->filePath(QStringLiteral("meu <b>relatório & \"cia\""));
    const uint16_t ticket = pedidoDownload(comandos::Kml);
    responderDialogos({caminho});
    QSignalSpy evento(m_comandos.get(), &comandos::novoEvento);
    entregar(downloadRelatorio(ticket, "<kml/>"));
    QCOMPARE(evento.count(), 1);
    const QString mensagem = evento.at(0).at(1).toList().value(1).toString();
    // A raw tag in the message would be taken as markup and not shown as part of the name.
    QVERIFY2(!mensagem.contains(QStringLiteral("<b>")), qPrintable(mensagem));
    QVERIFY(
        mensagem.contains(QStringLiteral("meu &lt;b&gt;relatório &amp; &quot;cia&quot;.kml</a>.")));
    // In the address the space becomes %20 and the quote %22, while the ampersand, which a URL may
    // hold, is escaped only for HTML and becomes &amp;.
    QVERIFY2(
        mensagem.contains(QStringLiteral("/meu%20%3Cb%3Erelat%C3%B3rio%20&amp;%20%22cia%22.kml\"")),
        qPrintable(mensagem));
    // The escaping is for the notice alone: the file on disk keeps the name as it was chosen.
    QCOMPARE(lerArquivo(caminho + QStringLiteral(".kml")), QByteArray("<kml/>"));
}

void TesteRespostasRelatorios::pdfGravaComONomeEscolhido()
{
    const QByteArray pdf = "%PDF-1.4\n%%EOF\n";
    const uint16_t ticket = pedidoDownload(comandos::Pdf);
    // Typed without the extension, which the dialog's filter does not add.
    responderDialogos({m_pasta->filePath(QStringLiteral("relatorio"))});
    const QString caminho = m_pasta->filePath(QStringLiteral("relatorio.pdf"));
    QSignalSpy evento(m_comandos.get(), &comandos::novoEvento);
    entregar(downloadRelatorio(ticket, pdf));
    // The first dialog offers a dated name in the user's own folders, not the current one.
    QCOMPARE(m_dialogos.size(), 1);
    // The name holds a date of eight digits and a time of six, which change with each run, so a
    // pattern is used. The documents folder is optional in it, and the home path is escaped
    // because it may hold characters that mean something in a pattern.
    const QRegularExpression oferecido(
        QStringLiteral("^%1\\|%2/(Documents/)?relatorio_\\d{8}_\\d{6}\\.pdf\\|pdf \\(\\*\\.pdf\\)$")
            .arg(QRegularExpression::escape(TITULO_SALVAR),
                 QRegularExpression::escape(QDir::homePath())));
    QVERIFY2(oferecido.match(m_dialogos.first()).hasMatch(), qPrintable(m_dialogos.first()));
    QCOMPARE(QDir(m_pasta->path()).entryList(QDir::Files), QStringList{"relatorio.pdf"});
    QCOMPARE(lerArquivo(caminho), pdf);
    QCOMPARE(m_comandos->getFileNamePdf(), caminho);
    QCOMPARE(evento.count(), 1);
    // This text has two spaces before the link where the KML one has a single space, and the
    // comparison is exact.
    QCOMPARE(evento.at(0).at(1).toList(),
             (QVariantList{TITULO_SALVAR, QStringLiteral("Arquivo salvo em  ") + link(caminho),
                           QUrl::fromLocalFile(caminho)}));
}

void TesteRespostasRelatorios::pdfRecusadoNaoGravaNemAvisa()
{
    const uint16_t ticket = pedidoDownload(comandos::Pdf);
    // The folders in this path do not exist, so the file cannot be opened and the question
    // follows.
    responderDialogos({m_pasta->filePath(QStringLiteral("nao/existe/relatorio"))});
    m_respostas = {false};
    QSignalSpy evento(m_comandos.get(), &comandos::novoEvento);
    entregar(downloadRelatorio(ticket, "%PDF-1.4\n"));
    QCOMPARE(m_perguntas, QStringList{QStringLiteral(
                              "Erro|Não foi possível salvar o arquivo! Deseja tentar novamente?")});
    // After the no there is no second dialog, and neither an event nor a notice: the user has
    // already been told by the question.
    QCOMPARE(m_dialogos.size(), 1);
    QCOMPARE(evento.count(), 0);
    QCOMPARE(m_caixas->quantidade(), 0);
}

void TesteRespostasRelatorios::pdfTentaDeNovoEGrava()
{
    const uint16_t ticket = pedidoDownload(comandos::Pdf);
    const QString inexistente = m_pasta->filePath(QStringLiteral("nao/existe/relatorio"));
    const QString caminho = m_pasta->filePath(QStringLiteral("relatorio.pdf"));
    // Two attempts fail and the third succeeds. Each failure asks one question that is answered
    // with yes, which makes three dialogs and two questions.
    responderDialogos({inexistente, inexistente, caminho});
    m_respostas = {true, true};
    QSignalSpy evento(m_comandos.get(), &comandos::novoEvento);
    entregar(downloadRelatorio(ticket, "%PDF-1.4\n"));
    QCOMPARE(m_perguntas.size(), 2);
    QCOMPARE(m_dialogos.size(), 3);
    // Each new dialog starts at the name chosen last, with its extension.
    QCOMPARE(m_dialogos.at(1),
             TITULO_SALVAR + QLatin1Char('|') + inexistente + QStringLiteral(".pdf|pdf (*.pdf)"));
    QCOMPARE(lerArquivo(caminho), QByteArray("%PDF-1.4\n"));
    QCOMPARE(evento.count(), 1);
}

// The protocol knows no dialog of its own: without the means the windows hand it, a download
// that must ask counts as cancelled, and nothing opens.
void TesteRespostasRelatorios::semOsDialogosDasJanelasNadaSeAbre()
{
    // Takes away the recorders that init set, leaving the dispatcher as it is without windows.
    m_comandos->setEscolhaArquivo({});
    m_comandos->setPergunta({});
    // Windows may exist already, so the number before the download is compared with the number
    // after it.
    const int janelas = QGuiApplication::topLevelWindows().size();
    const uint16_t ticket = pedidoDownload(comandos::Pdf);
    QSignalSpy evento(m_comandos.get(), &comandos::novoEvento);
    entregar(downloadRelatorio(ticket, "%PDF-1.4\n"));
    QCOMPARE(QGuiApplication::topLevelWindows().size(), janelas);
    QCOMPARE(evento.count(), 0);
    QCOMPARE(QDir(m_pasta->path()).entryList(QDir::Files), QStringList());
}

// The name given beforehand is offered unchanged, and the chosen one takes its place. Each format
// remembers its own name, so the one for PDF stays empty.
void TesteRespostasRelatorios::csvLembraONome()
{
    const QByteArray csv = "placa;velocidade\nABC1D23;80\n";
    const QString caminho = m_pasta->filePath(QStringLiteral("velocidade.csv"));
    m_comandos->setFileNameCsv(QStringLiteral("antigo.csv"));
    const uint16_t ticket = pedidoDownload(comandos::Csv);
    responderDialogos({caminho});
    entregar(downloadRelatorio(ticket, csv));
    QCOMPARE(m_dialogos, QStringList{TITULO_SALVAR + QStringLiteral("|antigo.csv|csv (*.csv)")});
    QCOMPARE(lerArquivo(caminho), csv);
    QCOMPARE(m_comandos->getFileNameCsv(), caminho);
    QCOMPARE(m_comandos->getFileNamePdf(), QString());
}

// A write the device refuses only when it is flushed is an error too, not a saved file.
void TesteRespostasRelatorios::gravacaoQueFalhaAvisaEnaoAnuncia()
{
    // On Linux this device can be opened, but every write to it fails for lack of space. Other
    // platforms have nothing like it, so the test is skipped there.
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    const uint16_t ticket = pedidoDownload(comandos::Pdf);
    responderDialogos({QStringLiteral("/dev/full")});
    QSignalSpy evento(m_comandos.get(), &comandos::novoEvento);
    entregar(downloadRelatorio(ticket, QByteArray(4096, 'p')));
    const auto vistas = m_caixas->tomar();
    QCOMPARE(vistas.size(), 1);
    QCOMPARE(vistas.at(0).titulo, QStringLiteral("Erro"));
    QVERIFY2(vistas.at(0).texto.startsWith(QStringLiteral("Ocorreu um erro ao gravar o arquivo:")),
             qPrintable(vistas.at(0).texto));
    // The text must be longer than its fixed beginning, which means that the reason for the
    // failure follows it.
    QVERIFY(vistas.at(0).texto.size()
            > QStringLiteral("Ocorreu um erro ao gravar o arquivo:").size());
    QCOMPARE(evento.count(), 0);
}

// A format that no kind of report uses is dropped in silence: no dialog, no event, no stored
// positions and no window.
void TesteRespostasRelatorios::formatoDesconhecidoNaoFazNada()
{
    const uint16_t ticket = pedidoDownload(3);
    QSignalSpy evento(m_comandos.get(), &comandos::novoEvento);
    QSignalSpy posicoes(m_comandos.get(), &comandos::carregarRelatorioPosicoes);
    entregar(downloadRelatorio(ticket, "x"));
    QVERIFY(m_dialogos.isEmpty());
    QCOMPARE(evento.count() + posicoes.count(), 0);
    QCOMPARE(m_comandos->janelaRelatorio(), nullptr);
}

// The content's last byte is part of the report; the window gets it whole, with a zero after,
// with the session and the report's id.
void TesteRespostasRelatorios::htmlMantemTodoOConteudo()
{
    const uint16_t ticket = pedidoDownload(comandos::Html, 42);
    entregar(downloadRelatorio(ticket, "<p>abc</p>"));
    QCOMPARE(m_exibicoes.conteudos, QList<QByteArray>{QByteArray("<p>abc</p>")});
    const QByteArray &conteudo = m_exibicoes.conteudos.at(0);
    // Reading one place past the last byte is allowed for a QByteArray that owns its data, which
    // ends in a zero. The check keeps that true of the content the display receives.
    QCOMPARE(conteudo.constData()[conteudo.size()], '\0');
    // The 42 was given only to the request, so the display gets it from what the ticket recorded.
    QCOMPARE(m_exibicoes.relatorios, QList<uint32_t>{42u});
    QCOMPARE(m_exibicoes.paginas, QList<int>{1});
    QCOMPARE(m_exibicoes.sessoes, QList<cliConf *>{m_conf.get()});
    QVERIFY(m_comandos->janelaRelatorio());

    // An empty report is a window with nothing in it.
    entregar(downloadRelatorio(pedidoDownload(comandos::Html), QByteArray()));
    QCOMPARE(m_exibicoes.conteudos.size(), 2);
    QCOMPARE(m_exibicoes.conteudos.at(1), QByteArray());
    // Content counts as one page and an empty report as none, but the window is opened in both
    // cases.
    QCOMPARE(m_exibicoes.paginas.at(1), 0);
}

// Only the download replaces the window it keeps: the next report retires the one before.
void TesteRespostasRelatorios::segundoHtmlRetiraOPrimeiro()
{
    entregar(downloadRelatorio(pedidoDownload(comandos::Html), "um"));
    // The plain pointer is kept so that its address can be compared after the object is gone, and
    // it must not be dereferenced then. The QPointer is what shows the deletion.
    QObject *const janela = m_comandos->janelaRelatorio();
    const QPointer<QObject> primeira = janela;
    QVERIFY(primeira);
    QVERIFY(m_exibicoes.retiradas.isEmpty());
    entregar(downloadRelatorio(pedidoDownload(comandos::Html), "dois"));
    QCOMPARE(m_exibicoes.retiradas, QList<QObject *>{janela});
    QVERIFY(primeira.isNull());
    QVERIFY(m_comandos->janelaRelatorio());
    QCOMPARE(m_exibicoes.conteudos.value(1), QByteArray("dois"));
}

// Without the windows' means an HTML report is read whole and only logged.
void TesteRespostasRelatorios::semAsJanelasHtmlNaoMostraNada()
{
    // A null display takes the place of the recorder that init set.
    m_comandos->setExibicaoRelatorio(nullptr);
    const int janelas = QGuiApplication::topLevelWindows().size();
    entregar(downloadRelatorio(pedidoDownload(comandos::Html), "<p>abc</p>"));
    QCOMPARE(m_comandos->janelaRelatorio(), nullptr);
    QCOMPARE(QGuiApplication::topLevelWindows().size(), janelas);
}

void TesteRespostasRelatorios::posicoesConvertidasAoFusoDaSessao()
{
    // Fixes the session's zone, so the expected times do not depend on the machine that runs the
    // test.
    m_conf->setTimeZone(QTimeZone("UTC"));
    guardarPosicaoAntiga();
    // After the header come a good row, an empty line, a line of blanks, a row with too few fields
    // and a row with too many. Only the good row and the last one are stored.
    const QByteArray pos = "latitude;longitude;data\n"
                           "-25.43;-49.27;2024/03/05 14:30:00\n"
                           "\n"
                           "  \t \n"
                           "-23.5;-46.6\n"
                           "-22.9;-43.2;2024/03/06 23:15:00;80;ignorado\n";
    QSignalSpy posicoes(m_comandos.get(), &comandos::carregarRelatorioPosicoes);
    entregar(downloadRelatorio(pedidoDownload(comandos::Pos), pos));
    QCOMPARE(posicoes.count(), 1);
    // 14:30 is stored as 17:30, and 23:15 on the 6th as 02:15 on the 7th: the report's times are
    // taken as three hours behind UTC. The speed stays 0 although the last row has an 80, because
    // fields after the third are not used. The old row is gone.
    QCOMPARE(linhas(QStringLiteral("select data, latitude, longitude, velocidade, estado, "
                                   "temperatura3 from relatorio_posicoes order by data")),
             (QList<QStringList>{{"2024-03-05 17:30:00", "-25.43", "-49.27", "0", "", ""},
                                 {"2024-03-07 02:15:00", "-22.9", "-43.2", "0", "", ""}}));
    // The map and the positions window read the dates back.
    const QList<QStringList> lidas = m_conf->getRelatorioPosicoes();
    // Two positions come back as three lists, and the positions start at index 1. The date is
    // given here with the day first, unlike in the table.
    QCOMPARE(lidas.size(), 3);
    QCOMPARE(lidas.at(1).at(0), QStringLiteral("05-03-2024 17:30:00"));
    QCOMPARE(m_caixas->quantidade(), 0);
}

void TesteRespostasRelatorios::posicoesSoComCabecalhoEsvaziamATabela()
{
    guardarPosicaoAntiga();
    QSignalSpy posicoes(m_comandos.get(), &comandos::carregarRelatorioPosicoes);
    // There is no line end after the header. A report without positions still replaces the earlier
    // one and is announced, so the old rows are not taken for the new result.
    entregar(downloadRelatorio(pedidoDownload(comandos::Pos), "latitude;longitude;data"));
    QCOMPARE(posicoes.count(), 1);
    QCOMPARE(linhas(QStringLiteral("select count(*) from relatorio_posicoes")),
             (QList<QStringList>{{"0"}}));
}

// Nothing is kept of a size beyond the bound, and the bytes announced cannot all be
// skipped: the stream goes.
void TesteRespostasRelatorios::comprimidoAlemDoLimitePerdeOFluxo()
{
    const uint16_t ticket = pedidoDownload(comandos::Pdf);
    // Parameter 0 is the unpacked size and parameter 1 the number of bytes that follow, here one
    // above the bound. The text below shows that number, 67108865, which is 64 MiB plus one.
    entregarIlegivel(
        resposta(Comando::GetRelatorio2, ticket,
                 bloco({U(0, 10), U(1, comandos::LIMITE_RELATORIO_COMPRIMIDO + 1)}) + "abc"),
        false);
    const auto vistas = m_caixas->tomar();
    QCOMPARE(vistas.size(), 1);
    QCOMPARE(vistas.at(0).titulo, QStringLiteral("Erro grave"));
    QCOMPARE(vistas.at(0).texto, QStringLiteral("Erro de alocação de memória. Tentando carregar "
                                                "67108865 bytes."));
    QVERIFY(m_dialogos.isEmpty());
}

void TesteRespostasRelatorios::descomprimidoAlemDoLimiteDrenaOsBytes()
{
    const uint16_t ticket = pedidoDownload(comandos::Pdf);
    // Only the unpacked size is too large, 256 MiB plus one. The packed bytes are few and can be
    // skipped, so the answer is refused but the connection goes on, unlike in
    // comprimidoAlemDoLimitePerdeOFluxo.
    entregarInesperada(
        downloadRelatorio(ticket, comandos::LIMITE_RELATORIO + 1, comprimirRelatorio("abc")));
    const auto vistas = m_caixas->tomar();
    QCOMPARE(vistas.size(), 1);
    QCOMPARE(vistas.at(0).titulo, QStringLiteral("Erro grave"));
    QCOMPARE(vistas.at(0).texto,
             QStringLiteral("Erro de alocação de memória. Tentando carregar 268435457 bytes "
                            "para descompressão."));
    QVERIFY(m_dialogos.isEmpty());
}

void TesteRespostasRelatorios::semTamanhosPerdeOFluxo()
{
    const uint16_t ticket = pedidoDownload(comandos::Pdf);
    // Parameter 1 announces the three bytes that follow, but the unpacked size, parameter 0, is
    // absent. Without both sizes the answer counts as unreadable.
    entregarIlegivel(resposta(Comando::GetRelatorio2, ticket, bloco({U(1, 3)}) + "abc"));
    QVERIFY(m_dialogos.isEmpty());
}

void TesteRespostasRelatorios::downloadDeOutroPedidoNaoSalva()
{
    const uint16_t outro = pedido(Comando::RelatorioLoginOnline);
    responderDialogos({m_pasta->filePath(QStringLiteral("r"))});
    QSignalSpy evento(m_comandos.get(), &comandos::novoEvento);
    // The ticket belongs to a request for online logins, which has no format to follow, so the
    // content is dropped before any dialog.
    entregar(downloadRelatorio(outro, "<kml/>"));
    QVERIFY(m_dialogos.isEmpty());
    QCOMPARE(evento.count(), 0);
}

void TesteRespostasRelatorios::relatorioChegaDepoisDoTratador_data()
{
    QTest::addColumn<int>("formato");
    QTest::addColumn<QByteArray>("conteudo");
    // The cast is needed because QTest wants each value to have exactly the type of its column,
    // and the enumerator is not an int.
    QTest::newRow("html") << int(comandos::Html) << QByteArray("<p>abc</p>");
    QTest::newRow("pdf") << int(comandos::Pdf) << QByteArray("%PDF-1.4\n");
    QTest::newRow("csv") << int(comandos::Csv) << QByteArray("placa;velocidade\n");
    QTest::newRow("kml") << int(comandos::Kml) << QByteArray("<kml/>");
    QTest::newRow("posições") << int(comandos::Pos) << POSICAO;
}

// The handler takes the content off the stream and returns; the report is unpacked, and shown,
// saved or stored, afterwards: the next packet was read before any of it.
void TesteRespostasRelatorios::relatorioChegaDepoisDoTratador()
{
    QFETCH(int, formato);
    QFETCH(QByteArray, conteudo);
    guardarPosicaoAntiga();
    const QString caminho = m_pasta->filePath(QStringLiteral("relatorio"));
    responderDialogos({caminho});
    QSignalSpy evento(m_comandos.get(), &comandos::novoEvento);
    QSignalSpy posicoes(m_comandos.get(), &comandos::carregarRelatorioPosicoes);
    // The lock is taken before the delivery; otherwise the worker could finish the report before
    // the checks that it has not begun.
    Trava trava(*m_comandos);
    entregarSemEsperar(downloadRelatorio(pedidoDownload(formato), conteudo));
    // The delivery has returned with one report still waiting, which shows that the handler does
    // not wait for the unpacking.
    QCOMPARE(m_comandos->relatoriosPendentes(), 1);
    nadaFeito(evento, posicoes);

    trava.liberar();
    esperarRelatorios();
    switch (formato) {
    case comandos::Html:
        QCOMPARE(m_exibicoes.conteudos, QList<QByteArray>{conteudo});
        break;
    case comandos::Pos:
        QCOMPARE(posicoes.count(), 1);
        QCOMPARE(linhas(QStringLiteral("select latitude from relatorio_posicoes")),
                 (QList<QStringList>{{"-25.43"}}));
        break;
    default:
        QCOMPARE(evento.count(), 1);
        // The extension may have been added to the chosen name, so the only file in the folder is
        // read whatever it is called. If there is none, the path is empty and the comparison
        // fails.
        QCOMPARE(lerArquivo(QDir(m_pasta->path()).entryInfoList(QDir::Files).value(0).filePath()),
                 conteudo);
    }
    QCOMPARE(m_caixas->quantidade(), 0);
}

void TesteRespostasRelatorios::sessaoEncerradaNoMeio_data()
{
    QTest::addColumn<int>("formato");
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QString>("fim");
    struct Formato
    {
        const char *nome;
        int formato;
        QByteArray conteudo;
    };
    const Formato formatos[] = {{"html", comandos::Html, "<p>abc</p>"},
                                {"pdf", comandos::Pdf, "%PDF-1.4\n"},
                                {"posições", comandos::Pos, POSICAO}};
    // The session's end aborts its connections; a newer connection gives up the one before
    // and deletes it later; an owner may delete one at once.
    for (const char *fim : {"abortada", "descartada", "apagada"}) {
        for (const Formato &f : formatos)
            QTest::addRow("%s %s", f.nome, fim) << f.formato << f.conteudo << QString(fim);
    }
}

// A report under way when the connection that brought it is given up goes with it: nothing
// of it is shown, asked, saved or stored, and nothing of it is left to run.
void TesteRespostasRelatorios::sessaoEncerradaNoMeio()
{
    QFETCH(int, formato);
    QFETCH(QByteArray, conteudo);
    QFETCH(QString, fim);
    guardarPosicaoAntiga();
    responderDialogos({m_pasta->filePath(QStringLiteral("relatorio"))});
    QSignalSpy evento(m_comandos.get(), &comandos::novoEvento);
    QSignalSpy posicoes(m_comandos.get(), &comandos::carregarRelatorioPosicoes);
    Trava trava(*m_comandos);
    entregarSemEsperar(downloadRelatorio(pedidoDownload(formato), conteudo));
    QCOMPARE(m_comandos->relatoriosPendentes(), 1);
    if (fim == QLatin1String("abortada"))
        m_cliente->abort();
    else if (fim == QLatin1String("descartada"))
        m_cliente->descartar();
    else
        delete m_cliente.data();
    // The report must stop counting as pending while the worker is still held, so giving it up
    // does not depend on the worker finishing.
    QTRY_COMPARE(m_comandos->relatoriosPendentes(), 0);
    // The worker is let go before the last check, so that a result it still handed back would be
    // seen by nadaFeito.
    trava.liberarEsvaziar();
    nadaFeito(evento, posicoes);
}

// Given up while its file is written: the file cut short does not stay, and nothing is
// announced.
void TesteRespostasRelatorios::sessaoEncerradaDuranteAGravacao()
{
    // Declared outside the callback so that the lock lasts after the dialog returns.
    std::unique_ptr<Trava> trava;
    const QString caminho = m_pasta->filePath(QStringLiteral("relatorio.csv"));
    m_comandos->setEscolhaArquivo([&](const QString &, const QString &, const QString &) {
        // The dialog opens after the unpacking and before the writing. Taking the lock here lets
        // the first go through and holds the second; taken before the delivery, it would stop the
        // report too early.
        trava = std::make_unique<Trava>(*m_comandos);
        return caminho;
    });
    QSignalSpy evento(m_comandos.get(), &comandos::novoEvento);
    // The delivery must not wait for the report, since the worker is held from the dialog on.
    entregarSemEsperar(downloadRelatorio(pedidoDownload(comandos::Csv), QByteArray(100, 'c')));
    QTRY_VERIFY(trava);
    // The file is there although the worker is held, so there is something to remove when the
    // connection is given up.
    QVERIFY(QFileInfo::exists(caminho));
    m_cliente->abort();
    trava->liberarEsvaziar();
    QCOMPARE(m_comandos->relatoriosPendentes(), 0);
    QVERIFY(!QFileInfo::exists(caminho));
    QCOMPARE(evento.count(), 0);
    QCOMPARE(m_caixas->quantidade(), 0);
}

// An earlier file under the chosen name is emptied by the worker, not by the handler: a report
// of hundreds of megabytes took the event loop a tenth of a second to free.
void TesteRespostasRelatorios::arquivoAnteriorEsvaziadoNoTrabalhador()
{
    const QString caminho = m_pasta->filePath(QStringLiteral("relatorio.csv"));
    const QByteArray anterior(64 * 1024, 'a');
    {
        // The block closes the file, so its content is on disk before the download looks at it.
        QFile arquivo(caminho);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        QCOMPARE(arquivo.write(anterior), anterior.size());
    }
    std::unique_ptr<Trava> trava;
    m_comandos->setEscolhaArquivo([&](const QString &, const QString &, const QString &) {
        trava = std::make_unique<Trava>(*m_comandos);
        return caminho;
    });
    QSignalSpy evento(m_comandos.get(), &comandos::novoEvento);
    const QByteArray csv = "placa;velocidade\nABC1234;80\n";
    entregarSemEsperar(downloadRelatorio(pedidoDownload(comandos::Csv), csv));
    QTRY_VERIFY(trava);
    // The name is chosen and the worker is held, yet the old content is still whole. It can go
    // only once the worker runs.
    QCOMPARE(lerArquivo(caminho), anterior);
    trava->liberar();
    // The event comes after the writing, so once it is seen the file can be compared.
    QTRY_COMPARE(evento.count(), 1);
    QCOMPARE(lerArquivo(caminho), csv);
}

// The server may close the connection once it has sent the report, and its owner delete it:
// the report was taken whole, and is saved.
void TesteRespostasRelatorios::servidorFechaDepoisDoRelatorio()
{
    const QString caminho = m_pasta->filePath(QStringLiteral("relatorio.kml"));
    responderDialogos({caminho});
    QSignalSpy evento(m_comandos.get(), &comandos::novoEvento);
    Trava trava(*m_comandos);
    entregarSemEsperar(downloadRelatorio(pedidoDownload(comandos::Kml), "<kml/>"));
    m_par->fechar();
    // The close has to reach the client before it is deleted, so that the report survives an end
    // made by the server. An abort or a deletion on this side, as in sessaoEncerradaNoMeio, drops
    // it instead.
    QTRY_COMPARE(m_cliente->state(), QAbstractSocket::UnconnectedState);
    delete m_cliente.data();
    trava.liberar();
    esperarRelatorios();
    QCOMPARE(lerArquivo(caminho), QByteArray("<kml/>"));
    QCOMPARE(evento.count(), 1);
}

// The dispatcher, and the session with it, may go while a report is unpacked: the worker is
// called off and waited for, and nothing it hands back reaches what is gone.
void TesteRespostasRelatorios::despachanteDestruidoNoMeio()
{
    // 64 MiB of zeros pack into little but take a while to unpack, so the dispatcher is likely to
    // go while the worker is busy.
    const QByteArray grande(64 * 1024 * 1024, '\0');
    auto trava = std::make_unique<Trava>(*m_comandos);
    entregarSemEsperar(downloadRelatorio(pedidoDownload(comandos::Html), grande));
    // The lock has to be opened first: ending the client waits for the worker, which a closed lock
    // would keep from finishing.
    trava->liberar();
    encerrarCliente();
    trava.reset();
    // Runs whatever the worker may have queued for this thread, so a late result would reach the
    // recorder before the check.
    QCoreApplication::processEvents();
    QVERIFY(m_exibicoes.conteudos.isEmpty());
}

// A position report holds at most the positions an answer's list may: the lines after them
// are only logged.
void TesteRespostasRelatorios::posicoesAlemDoLimite()
{
    QByteArray pos = "latitude;longitude;data\n";
    // Three lines more than the limit, each with its own number after "-23.", so a stored row can
    // be traced back to its line.
    for (int i = 0; i < comandos::LIMITE_POSICOES_RELATORIO + 3; ++i)
        pos += "-23." + QByteArray::number(i) + ";-46.6;2024/03/05 14:30:00\n";
    QSignalSpy posicoes(m_comandos.get(), &comandos::carregarRelatorioPosicoes);
    entregar(downloadRelatorio(pedidoDownload(comandos::Pos), pos));
    QCOMPARE(posicoes.count(), 1);
    QCOMPARE(linhas(QStringLiteral("select count(*) from relatorio_posicoes")),
             (QList<QStringList>{{QString::number(comandos::LIMITE_POSICOES_RELATORIO)}}));
    // The last line kept, and the first one after it.
    const QString comLatitude
        = QStringLiteral("select count(*) from relatorio_posicoes where latitude = %1");
    QCOMPARE(linhas(comLatitude.arg(QStringLiteral("-23.49999"))), (QList<QStringList>{{"1"}}));
    QCOMPARE(linhas(comLatitude.arg(QStringLiteral("-23.50001"))), (QList<QStringList>{{"0"}}));
    QCOMPARE(m_caixas->quantidade(), 0);
}

VELTO_REGISTRAR_TESTE(TesteRespostasRelatorios)

} // namespace tst_respostasrelatorios

#include "tst_respostasrelatorios.moc"
