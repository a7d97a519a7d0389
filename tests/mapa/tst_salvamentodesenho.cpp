#include "comum/comando.h"
#include "comum/trecholegivel.h"
#include "mapa/graphicsscenemapa.h"
#include "mapa/salvamentodesenho.h"
#include "mapa/smapa.h"
#include "protocolo/clientesimulado.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/idiomasteste.h"
#include "suporte/respondedordialogos.h"
#include "suporte/ticketsnavolta.h"

#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace tst_salvamentodesenho {

namespace {

// How the server meets the save.
enum Caso {
    Aceito,
    Recusado,
    // A second "Salvar" while the server holds the answer to the first.
    SegundoSalvar,
    // The answer held past the map's wait, then given.
    SemResposta
};

// The map's wait for a save's answer, shortened: the server holds the answer until told.
constexpr int PRAZO_CURTO_MS = 50;

constexpr uint64_t TODAS_AS_PERMISSOES = 0x40 | 0x80 | 0x100 | 0x20000;

const QString RECUSA = QStringLiteral("Nome já utilizado");
const QString AVISO_RECUSA
    = QStringLiteral("O servidor recusou o salvamento (Nome já utilizado): o desenho continua no "
                     "mapa para ser corrigido e salvo de novo.");
const QString AVISO_SEM_RESPOSTA
    = QStringLiteral("O servidor não respondeu a tempo: o desenho fica no mapa. Antes de salvar de "
                     "novo, confira no cadastro se o servidor o gravou.");

QJsonObject resposta(const char *tipo, const char *falha = nullptr)
{
    QJsonObject r{{QStringLiteral("tipo"), QLatin1String(tipo)}};
    if (falha)
        r.insert(QStringLiteral("falha"), QLatin1String(falha));
    return r;
}

// A failed check inside verificarMantido ends the test function too.
#define VERIFICAR_MANTIDO(desenho, pontos)                                                         \
    do {                                                                                           \
        verificarMantido(desenho, pontos);                                                         \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

} // namespace

// A drawing on the map saved against the simulated server: it ends when the server accepts
// that very request, and stays, for the operator to correct and save again, when the server
// refuses it; a second "Salvar" while the answer is awaited inserts nothing, and an answer
// that does not come in time frees "Salvar" again. (A connection lost meanwhile ends the
// session: the main window's tests see what becomes of the drawing.)
class TesteSalvamentoDesenho : public QObject, private ClienteSimulado
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<SalvamentoDesenho::Desfecho>();
        iniciarServidor();
    }
    void cleanupTestCase() { encerrarServidor(); }

    void init()
    {
        conectarCliente();
        m_conf->setPermVisualizacao(TODAS_AS_PERMISSOES);
        m_mapa = std::make_unique<sMapa>(nullptr, m_conf.get());
        ligarMapa();
        m_respondedor = std::make_unique<RespondedorDialogos>();
    }

    void cleanup()
    {
        m_respondedor.reset();
        m_mapa.reset();
        encerrarCliente();
    }

    void salvamento_data()
    {
        QTest::addColumn<int>("desenho");
        QTest::addColumn<int>("caso");
        const std::pair<sMapa::Acao, const char *> desenhos[] = {
            {sMapa::DesenharRota, "rota"},
            {sMapa::DesenharArea, "area"},
            {sMapa::DesenharPontoReferencia, "ponto"},
            {sMapa::DesenharAreaQzt, "qzt"},
        };
        const std::pair<Caso, const char *> casos[] = {
            {Aceito, "aceito"},
            {Recusado, "recusado"},
            {SegundoSalvar, "segundo salvar em espera"},
            {SemResposta, "sem resposta a tempo"},
        };
        for (const auto &d : desenhos)
            for (const auto &c : casos)
                QTest::addRow("%s %s", d.second, c.second) << int(d.first) << int(c.first);
    }

    void salvamento()
    {
        QFETCH(int, desenho);
        QFETCH(int, caso);
        const auto acao = sMapa::Acao(desenho);
        const int codigo = codigoDoInsert(acao);
        desenhar(acao);
        if (QTest::currentTestFailed())
            return;
        const int pontos = m_mapa->pontosDesenhados();
        const int desde = m_servidor->pacotes().size();
        switch (Caso(caso)) {
        case Aceito:
            break;
        case Recusado:
            QVERIFY(m_servidor->regra(codigo, {{QStringLiteral("tipo"), QStringLiteral("recusar")},
                                               {QStringLiteral("texto"), RECUSA}}));
            break;
        case SemResposta:
            m_mapa->setPrazoSalvamento(PRAZO_CURTO_MS);
            QVERIFY(m_servidor->regra(codigo, resposta("propria", "retido")));
            break;
        case SegundoSalvar:
            QVERIFY(m_servidor->regra(codigo, resposta("propria", "retido")));
            break;
        }
        QSignalSpy recusas(m_comandos.get(), &comandos::comandoRecusado);
        salvar(acao);
        QVERIFY(!m_servidor->esperarPacote(codigo, desde).isEmpty());

        switch (Caso(caso)) {
        case Aceito:
            break;
        case Recusado:
            QTRY_COMPARE(recusas.count(), 1);
            VERIFICAR_MANTIDO(acao, pontos);
            QCOMPARE(m_mapa->mensagem(), AVISO_RECUSA);
            QVERIFY(!m_mapa->recusaExplicada(recusas.at(0).at(0).value<uint16_t>(),
                                             recusas.at(0).at(1).value<uint16_t>()));
            imagemChega();
            QCOMPARE(m_mapa->mensagem(), AVISO_RECUSA);
            // Corrected, it is saved again.
            salvar(acao);
            break;
        case SemResposta: {
            QTRY_VERIFY_WITH_TIMEOUT(!m_mapa->salvamentoPendente(), ESPERA_MS);
            VERIFICAR_MANTIDO(acao, pontos);
            QCOMPARE(m_mapa->mensagem(), AVISO_SEM_RESPOSTA);
            imagemChega();
            QCOMPARE(m_mapa->mensagem(), AVISO_SEM_RESPOSTA);
            // "Salvar" asks again; given up, it sends nothing.
            RespondedorDialogos guarda;
            guarda.responder(tituloDoDialogo(acao), QString());
            m_mapa->acaoSalvar()->trigger();
            QCOMPARE(guarda.pendentes(), 0);
            QVERIFY(m_mapa->acaoMarcada(acao));
            // The answer that comes late still ends the drawing it saved.
            QVERIFY(m_servidor->comando({{QStringLiteral("cmd"), QStringLiteral("soltar")}}));
            break;
        }
        case SegundoSalvar: {
            QVERIFY(m_mapa->salvamentoPendente());
            // A save dialog opened now would be closed unanswered, and seen.
            RespondedorDialogos guarda;
            guarda.responder(tituloDoDialogo(acao), QString());
            m_mapa->acaoSalvar()->trigger();
            // The register's "add" saves a drawn rectangle too.
            if (acao == sMapa::DesenharPontoReferencia)
                m_mapa->adicionarPontoReferencia();
            else if (acao == sMapa::DesenharAreaQzt)
                m_mapa->adicionarAreaQzt();
            // Nothing asked, nothing sent: the drawing waits for the first answer.
            QCOMPARE(guarda.pendentes(), 1);
            QVERIFY(m_mapa->acaoMarcada(acao));
            QCOMPARE(m_mapa->pontosDesenhados(), pontos);
            QVERIFY(m_servidor->comando({{QStringLiteral("cmd"), QStringLiteral("soltar")}}));
            break;
        }
        }
        // Accepted: the drawing mode ends, as it ended before it was kept for the answer.
        QTRY_VERIFY(!m_mapa->acaoMarcada(acao));
        QCOMPARE(m_mapa->pontosDesenhados(), 0);
        QVERIFY(!m_mapa->salvamentoPendente());
        marcarFimDoEnvio();
        const int inseridos = caso == Recusado ? 2 : 1;
        QCOMPARE(pacotesDe(codigo, desde).size(), inseridos);
        QCOMPARE(m_respondedor->pendentes(), 0);
    }

    // The acceptance of another requester's insert of the same kind (the grid's reference
    // point, an import's QZT area) ends no drawing of the map.
    void aceiteDeOutroPedido_data()
    {
        QTest::addColumn<int>("desenho");
        QTest::newRow("rota") << int(sMapa::DesenharRota);
        QTest::newRow("area") << int(sMapa::DesenharArea);
        QTest::newRow("ponto") << int(sMapa::DesenharPontoReferencia);
        QTest::newRow("qzt") << int(sMapa::DesenharAreaQzt);
    }

    void aceiteDeOutroPedido()
    {
        QFETCH(int, desenho);
        const auto acao = sMapa::Acao(desenho);
        desenhar(acao);
        if (QTest::currentTestFailed())
            return;
        const int pontos = m_mapa->pontosDesenhados();
        QSignalSpy aceitos(m_comandos.get(), &comandos::comandoAceito);
        QObject outro;
        const QList<ponto> vertices{ponto(-46.6, -23.5), ponto(-46.5, -23.5), ponto(-46.5, -23.6)};
        switch (acao) {
        case sMapa::DesenharRota:
            m_cliente->inserirRota2(&outro, QStringLiteral("Outra"), 200, vertices, false);
            break;
        case sMapa::DesenharArea:
            m_cliente->inserirArea(&outro, QStringLiteral("Outra"), vertices, false, 0);
            break;
        case sMapa::DesenharPontoReferencia:
            m_cliente->inserirPontoReferencia(&outro, QStringLiteral("Outro"), QString(), -23.5,
                                              -46.6, -23.6, -46.5, QString(), 0);
            break;
        default:
            m_cliente->inserirAtualizarAreaQzt(&outro, 0, QStringLiteral("Outra"), QString(), -23.5,
                                               -46.6, -23.6, -46.5, false, 0);
            break;
        }
        QTRY_COMPARE(aceitos.count(), 1);
        VERIFICAR_MANTIDO(acao, pontos);
    }

    // A refusal as long as its field (511 characters) is quoted in the map's status line by its
    // beginning: the line says what became of the drawing, and the main window's box carries
    // the server's text.
    void recusaLongaCitadaCortada()
    {
        const auto acao = sMapa::DesenharRota;
        const QString recusa(511, QLatin1Char('r'));
        QVERIFY(m_servidor->regra(codigoDoInsert(acao),
                                  {{QStringLiteral("tipo"), QStringLiteral("recusar")},
                                   {QStringLiteral("texto"), recusa}}));
        QSignalSpy recusas(m_comandos.get(), &comandos::comandoRecusado);
        desenhar(acao);
        if (QTest::currentTestFailed())
            return;
        salvar(acao);
        QTRY_COMPARE(recusas.count(), 1);
        QCOMPARE(recusas.at(0).at(2).toString(), recusa);
        const QString aviso
            = QStringLiteral("O servidor recusou o salvamento (%1): o desenho continua no mapa "
                             "para ser corrigido e salvo de novo.");
        QCOMPARE(m_mapa->mensagem(),
                 aviso.arg(recusa.left(trechoLegivel::CARACTERES) + QChar(0x2026)));
    }

    void nomeEmUso_data()
    {
        QTest::addColumn<int>("desenho");
        QTest::addColumn<QString>("recusa");
        QTest::newRow("rota") << int(sMapa::DesenharRota)
                              << QStringLiteral("Já existe uma rota com esse nome");
        QTest::newRow("area") << int(sMapa::DesenharArea)
                              << QStringLiteral("Já existe uma área com esse nome");
        QTest::newRow("ponto") << int(sMapa::DesenharPontoReferencia)
                               << QStringLiteral("Já existe um ponto de referência com esse nome");
    }

    // The server itself refuses a name already in use, as the real one does: the drawing stays
    // with the refusal told, and saved under another name it goes.
    void nomeEmUso()
    {
        QFETCH(int, desenho);
        QFETCH(QString, recusa);
        const auto acao = sMapa::Acao(desenho);
        const int codigo = codigoDoInsert(acao);
        QVERIFY(m_servidor->comando({{QStringLiteral("cmd"), QStringLiteral("comandos")},
                                     {QStringLiteral("limpar"), true}}));
        QSignalSpy aceitos(m_comandos.get(), &comandos::comandoAceito);
        QSignalSpy recusas(m_comandos.get(), &comandos::comandoRecusado);
        desenhar(acao);
        if (QTest::currentTestFailed())
            return;
        salvar(acao, QStringLiteral("Entrega Centro"));
        QTRY_VERIFY(!m_mapa->acaoMarcada(acao));

        desenhar(acao);
        if (QTest::currentTestFailed())
            return;
        const int pontos = m_mapa->pontosDesenhados();
        salvar(acao, QStringLiteral("Entrega Centro"));
        QTRY_COMPARE(recusas.count(), 1);
        QCOMPARE(recusas.at(0).at(0).toInt(), codigo);
        VERIFICAR_MANTIDO(acao, pontos);
        QCOMPARE(m_mapa->mensagem(),
                 QStringLiteral("O servidor recusou o salvamento (%1): o desenho continua no mapa "
                                "para ser corrigido e salvo de novo.")
                     .arg(recusa));

        salvar(acao, QStringLiteral("Entrega Centro 2"));
        QTRY_VERIFY(!m_mapa->acaoMarcada(acao));
        QCOMPARE(recusas.count(), 1);
        QCOMPARE(m_respondedor->pendentes(), 0);
    }

    void anteriorGravadoDepoisDaEspera_data()
    {
        QTest::addColumn<int>("desenho");
        QTest::addColumn<bool>("mesmoNome");
        QTest::addColumn<QString>("recusa");
        const std::tuple<sMapa::Acao, const char *, const char *> desenhos[] = {
            {sMapa::DesenharRota, "rota", "Já existe uma rota com esse nome"},
            {sMapa::DesenharArea, "area", "Já existe uma área com esse nome"},
            {sMapa::DesenharPontoReferencia, "ponto",
             "Já existe um ponto de referência com esse nome"},
        };
        for (const auto &[acao, nome, recusa] : desenhos) {
            QTest::addRow("%s mesmo nome", nome) << int(acao) << true << QString::fromUtf8(recusa);
            QTest::addRow("%s outro nome", nome) << int(acao) << false << QString();
        }
        // Its own answer, before the acceptance, tells that it was stored.
        QTest::newRow("qzt outro nome") << int(sMapa::DesenharAreaQzt) << false << QString();
    }

    // The first save is answered only after its wait, once the operator saved again: its
    // acceptance is told, and the second save's answer says what it means now. Under the same
    // name the server refuses the second (the first took the name), which is no error of the
    // drawing to correct; under another, the drawing is in the register twice.
    void anteriorGravadoDepoisDaEspera()
    {
        QFETCH(int, desenho);
        QFETCH(bool, mesmoNome);
        QFETCH(QString, recusa);
        using Desfecho = SalvamentoDesenho::Desfecho;
        const auto acao = sMapa::Acao(desenho);
        const int codigo = codigoDoInsert(acao);
        QVERIFY(m_servidor->comando({{QStringLiteral("cmd"), QStringLiteral("comandos")},
                                     {QStringLiteral("limpar"), true}}));
        desenhar(acao);
        if (QTest::currentTestFailed())
            return;
        const int pontos = m_mapa->pontosDesenhados();
        auto *salvamento = m_mapa->findChild<SalvamentoDesenho *>();
        QVERIFY(salvamento);
        QSignalSpy desfechos(salvamento, &SalvamentoDesenho::respondido);
        QSignalSpy recusas(m_comandos.get(), &comandos::comandoRecusado);
        const int desde = m_servidor->pacotes().size();

        m_mapa->setPrazoSalvamento(PRAZO_CURTO_MS);
        QVERIFY(m_servidor->regra(codigo, resposta("propria", "retido")));
        salvar(acao, QStringLiteral("Entrega Norte"));
        QVERIFY(!m_servidor->esperarPacote(codigo, desde).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!m_mapa->salvamentoPendente(), ESPERA_MS);
        QCOMPARE(m_mapa->mensagem(), AVISO_SEM_RESPOSTA);

        // Saved again while the server still holds the first answer.
        m_mapa->setPrazoSalvamento(ESPERA_MS);
        salvar(acao, mesmoNome ? QStringLiteral("Entrega Norte") : QStringLiteral("Entrega Sul"));
        QTRY_COMPARE(pacotesDe(codigo, desde).size(), 2);
        QVERIFY(m_mapa->salvamentoPendente());
        QVERIFY(m_servidor->comando({{QStringLiteral("cmd"), QStringLiteral("soltar")}}));

        QTRY_COMPARE(desfechos.count(), 3);
        QList<Desfecho> ordem;
        for (const QList<QVariant> &d : qAsConst(desfechos))
            ordem.append(d.at(1).value<Desfecho>());
        QCOMPARE(ordem, (QList<Desfecho>{Desfecho::SemResposta, Desfecho::AnteriorSalvo,
                                         mesmoNome ? Desfecho::RecusadoAposAnterior
                                                   : Desfecho::SalvoComAnterior}));
        if (mesmoNome) {
            QCOMPARE(recusas.count(), 1);
            // The main window shows no box of its own for it.
            QVERIFY(m_mapa->recusaExplicada(recusas.at(0).at(0).value<uint16_t>(),
                                            recusas.at(0).at(1).value<uint16_t>()));
            VERIFICAR_MANTIDO(acao, pontos);
            QCOMPARE(m_mapa->mensagem(),
                     QStringLiteral("O servidor já tinha gravado o salvamento anterior e recusou "
                                    "este (%1): o desenho está no cadastro e continua no mapa.")
                         .arg(recusa));
        } else {
            QCOMPARE(recusas.count(), 0);
            QVERIFY(!m_mapa->acaoMarcada(acao));
            QCOMPARE(m_mapa->pontosDesenhados(), 0);
            QCOMPARE(m_mapa->mensagem(),
                     QStringLiteral("Salvo pelo servidor, que também gravou o salvamento "
                                    "anterior: o desenho está duas vezes no cadastro."));
        }
        QCOMPARE(m_respondedor->pendentes(), 0);
    }

    // A QZT area accepted without the server's stored flag was not stored: the drawing stays,
    // and "Salvar" may send it again.
    void qztAceitaSemGravar()
    {
        desenhar(sMapa::DesenharAreaQzt);
        const QJsonArray parametros = simuladorServidor::listaDeListas(
            {{QStringLiteral("U"), 0, 77}, {QStringLiteral("u"), 1, 0}});
        QVERIFY(m_servidor->regra(Comando::InserirAtualizarAreaQzt,
                                  {{QStringLiteral("tipo"), QStringLiteral("aceitar")},
                                   {QStringLiteral("parametros"), parametros}}));
        QSignalSpy aceitos(m_comandos.get(), &comandos::comandoAceito);
        salvar(sMapa::DesenharAreaQzt);
        QTRY_COMPARE(aceitos.count(), 1);
        VERIFICAR_MANTIDO(sMapa::DesenharAreaQzt, 2);
        QCOMPARE(m_mapa->mensagem(),
                 QStringLiteral("O servidor respondeu sem gravar: o desenho continua no mapa para "
                                "ser salvo de novo."));
    }

    void nomeInicialNoIdioma_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<int>("desenho");
        QTest::addColumn<QString>("nome");
        const std::pair<const char *, const char *> idiomas[]
            = {{"pt_BR", "novo"}, {"es_AR", "nuevo"}, {"en_GB", "new"}};
        for (const auto &idioma : idiomas) {
            QTest::addRow("%s rota", idioma.first)
                << QString::fromLatin1(idioma.first) << int(sMapa::DesenharRota)
                << QString::fromLatin1(idioma.second);
            QTest::addRow("%s area", idioma.first)
                << QString::fromLatin1(idioma.first) << int(sMapa::DesenharArea)
                << QString::fromLatin1(idioma.second);
        }
    }

    // The save dialog of a new route or area offers a name in the operator's language.
    void nomeInicialNoIdioma()
    {
        QFETCH(QString, idioma);
        QFETCH(int, desenho);
        QFETCH(QString, nome);
        const TraducaoInstalada traducao(idioma);
        QVERIFY(traducao.carregada());
        const auto acao = sMapa::Acao(desenho);
        desenhar(acao);
        if (QTest::currentTestFailed())
            return;
        QString oferecido;
        m_respondedor->responder(
            QCoreApplication::translate("sMapa", qPrintable(tituloDoDialogo(acao))), QString(),
            [&oferecido] {
                const QWidget *dialogo = QApplication::activeModalWidget();
                const auto *campo
                    = dialogo ? dialogo->findChild<QLineEdit *>(QStringLiteral("nome")) : nullptr;
                if (campo)
                    oferecido = campo->text();
            });
        m_mapa->acaoSalvar()->trigger();
        QCOMPARE(m_respondedor->pendentes(), 0);
        QCOMPARE(oferecido, nome);
    }

    // The save's ticket is the request's own, found by the count whatever the table's round:
    // an acceptance under the ticket of an earlier save still waiting is not this save's, and
    // a save that finds no ticket free does not wait.
    void ticketDoSalvamentoNaVolta_data()
    {
        QTest::addColumn<int>("ultimo");
        QTest::addColumn<QList<uint16_t>>("pendentes");
        QTest::addColumn<int>("esperado");
        QTest::newRow("antes da volta") << -1 << QList<uint16_t>{} << 0;
        QTest::newRow("na volta") << 65535 << QList<uint16_t>{} << 0;
        QTest::newRow("saves pendentes no caminho") << 65534 << QList<uint16_t>{65535, 0, 1} << 2;
        QTest::newRow("sem ticket livre") << 65535 << QList<uint16_t>{} << -1;
    }

    void ticketDoSalvamentoNaVolta()
    {
        QFETCH(int, ultimo);
        QFETCH(QList<uint16_t>, pendentes);
        QFETCH(int, esperado);
        const int32_t codigo = Comando::InserirRota;
        cliConf conf;
        QObject mapa;
        auto *salvamento = new SalvamentoDesenho(&conf, &mapa);
        if (ultimo >= 0)
            levarTicketsAVolta(conf, uint16_t(ultimo), pendentes, codigo, &mapa);
        if (esperado < 0) {
            for (int i = 0; i < cliConf::TICKETS; ++i)
                conf.novoComando(CODIGO_ENCHIMENTO, QVariant(), &mapa);
        }
        QSignalSpy respondido(salvamento, &SalvamentoDesenho::respondido);
        const bool enviado = salvamento->enviar(7, codigo, SalvamentoDesenho::Prova::Aceite, [&] {
            conf.novoComando(codigo, QVariant(), &mapa);
        });
        QCOMPARE(enviado, esperado >= 0);
        QCOMPARE(salvamento->aguardando(), enviado);
        if (!enviado)
            return;
        for (const uint16_t ticket : pendentes)
            salvamento->aceito(uint16_t(codigo), ticket);
        QCOMPARE(respondido.count(), 0);
        salvamento->aceito(uint16_t(codigo), uint16_t(esperado));
        QCOMPARE(respondido.count(), 1);
        QCOMPARE(respondido.at(0).at(0).toInt(), 7);
        QCOMPARE(respondido.at(0).at(1).value<SalvamentoDesenho::Desfecho>(),
                 SalvamentoDesenho::Desfecho::Salvo);
    }

private:
    // A picture of the map arrives, on a connection of its own: its notice must not take the
    // place of the save's standing word (it took it, and the word on a lost drawing was gone).
    void imagemChega()
    {
        const uint16_t ticket
            = m_conf->novoComando(Comando::GetMapaImagem, QVariant(), m_mapa.get());
        QPixmap imagem(64, 64);
        imagem.fill(Qt::yellow);
        m_mapa->getMapaImagemOk(ticket, QStringLiteral("Campinas"), QStringLiteral("SP"), imagem);
        QCOMPARE(m_mapa->cena()->backgroundBrush().texture().size(), QSize(64, 64));
    }

    // What the main window connects for each map: its saves to the main connection, the
    // dispatcher's answers to the map.
    void ligarMapa()
    {
        sMapa *mapa = m_mapa.get();
        tcpClient *cliente = m_cliente.data();
        connect(mapa, &sMapa::inserirRota, cliente, &tcpClient::inserirRota2);
        connect(mapa, &sMapa::inserirArea, cliente, &tcpClient::inserirArea);
        connect(mapa, &sMapa::inserirPontoReferencia, cliente, &tcpClient::inserirPontoReferencia);
        connect(mapa, &sMapa::inserirAtualizarAreaQzt, cliente,
                &tcpClient::inserirAtualizarAreaQzt);
        connect(m_comandos.get(), &comandos::comandoAceito, mapa, &sMapa::comandoAceito);
        connect(m_comandos.get(), &comandos::comandoRecusado, mapa, &sMapa::comandoRecusado);
        connect(m_comandos.get(), &comandos::inserirAtualizarAreasQztOk, mapa,
                &sMapa::inserirAtualizarAreasQztOk);
    }

    static int codigoDoInsert(sMapa::Acao desenho)
    {
        switch (desenho) {
        case sMapa::DesenharRota:
            return Comando::InserirRota2;
        case sMapa::DesenharArea:
            return Comando::InserirArea;
        case sMapa::DesenharPontoReferencia:
            return Comando::InserirPontoReferencia;
        default:
            return Comando::InserirAtualizarAreaQzt;
        }
    }

    // Draws one of each kind: a route of two points, an area of three, a rectangle (its two
    // corners).
    void desenhar(sMapa::Acao desenho)
    {
        m_mapa->acao(desenho)->setChecked(true);
        switch (desenho) {
        case sMapa::DesenharRota:
            m_mapa->inserirPontoRota(QString(), 0, -23.5, -46.25);
            break;
        case sMapa::DesenharArea:
            for (const QPoint &p : {QPoint(100, 100), QPoint(200, 100), QPoint(200, 200)})
                m_mapa->insPontoArea(p);
            break;
        case sMapa::DesenharPontoReferencia:
            m_mapa->setPontoReferencia(QPoint(120, 120));
            break;
        default:
            m_mapa->setAreaQzt(QPoint(100, 100));
            break;
        }
        QCOMPARE(m_mapa->pontosDesenhados(), desenho == sMapa::DesenharArea ? 3 : 2);
    }

    // The title of the dialog that a save of the kind opens.
    static QString tituloDoDialogo(sMapa::Acao desenho)
    {
        switch (desenho) {
        case sMapa::DesenharRota:
            return QStringLiteral("Salvar rota");
        case sMapa::DesenharArea:
            return QStringLiteral("Salvar área");
        case sMapa::DesenharPontoReferencia:
            return QStringLiteral("Salvar ponto de referência");
        default:
            return QStringLiteral("Salvar área QZT");
        }
    }

    // "Salvar", its dialog confirmed under the name given, else under a name of its own: the
    // server refuses a name already in use.
    void salvar(sMapa::Acao desenho, const QString &nome = QString())
    {
        const QString escolhido
            = nome.isEmpty() ? QStringLiteral("Desenho %1").arg(++m_desenhos) : nome;
        m_respondedor->responder(tituloDoDialogo(desenho), QStringLiteral("&Ok"), [escolhido] {
            QWidget *dialogo = QApplication::activeModalWidget();
            // The route's and area's dialog, and the point's editor.
            for (const char *nome : {"nome", "ledtNome"})
                if (auto *campo
                    = dialogo ? dialogo->findChild<QLineEdit *>(QLatin1String(nome)) : nullptr)
                    campo->setText(escolhido);
        });
        m_mapa->acaoSalvar()->trigger();
    }

    // The drawing and its mode are as they were, and no save waits.
    void verificarMantido(sMapa::Acao desenho, int pontos)
    {
        QVERIFY(m_mapa->acaoMarcada(desenho));
        QCOMPARE(m_mapa->pontosDesenhados(), pontos);
        QVERIFY(!m_mapa->salvamentoPendente());
    }

    std::unique_ptr<sMapa> m_mapa;
    std::unique_ptr<RespondedorDialogos> m_respondedor;
    int m_desenhos = 0;
};

VELTO_REGISTRAR_TESTE(TesteSalvamentoDesenho)

} // namespace tst_salvamentodesenho

#include "tst_salvamentodesenho.moc"
