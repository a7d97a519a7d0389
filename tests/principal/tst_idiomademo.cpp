#include "principal/frmmain.h"
#include "principal/operadorlogin.h"
#include "principal/painel.h"
#include "principal/servidordemo.h"
#include "sessao/cliconf.h"
#include "sessao/inicializacao.h"
#include "sessao/userconfigs.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"
#include "widgets/frmchatlogin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

constexpr int IDIOMA_EN_GB = 4;

// Words of the client's Portuguese texts and of the demo server's Portuguese data that a
// description of the demo's occurrences could carry.
const QSet<QString> PALAVRAS_PORTUGUESAS{
    QStringLiteral("Nova"),       QStringLiteral("Novo"),     QStringLiteral("Alerta"),
    QStringLiteral("ATIVADO"),    QStringLiteral("ATIVAR"),   QStringLiteral("DESATIVADO"),
    QStringLiteral("Todos"),      QStringLiteral("sensores"), QStringLiteral("DENTRO"),
    QStringLiteral("FORA"),       QStringLiteral("Entrega"),  QStringLiteral("entrega"),
    QStringLiteral("Parada"),     QStringLiteral("Sirene"),   QStringLiteral("Bloqueio"),
    QStringLiteral("Pisca"),      QStringLiteral("Portas"),   QStringLiteral("Tampa"),
    QStringLiteral("Velocidade"), QStringLiteral("Trava"),    QStringLiteral("recebida")};

} // namespace

// An operator whose language is English, against the demo server that knows it: the lines
// the occurrences write hold the client's words translated and the server's texts in English.
class TesteIdiomaDemo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_pasta.isValid());
        QDir::setCurrent(m_pasta.path());
        QFile preferencias(m_pasta.filePath(QStringLiteral("preferencias.json")));
        QVERIFY(preferencias.open(QIODevice::WriteOnly));
        preferencias.write(
            QStringLiteral("{\"idioma\": %1, \"fuso\": \"\"}").arg(IDIOMA_EN_GB).toUtf8());
        preferencias.close();
        QVERIFY(m_servidor.iniciar(5, {QStringLiteral("--preferencias"), preferencias.fileName()}));

        QVERIFY(m_traducao.load(QStringLiteral(":/translations/velto_en_GB.qm")));
        QCoreApplication::installTranslator(&m_traducao);
        UserConfigs::instancia().setIdioma(
            stIdioma(IDIOMA_EN_GB, QStringLiteral("en_GB"), QStringLiteral("English")));
        m_conf.setIdioma(QStringLiteral("en_GB"));
        m_servidor.apontar(m_conf);
        QVERIFY(servidorDemo::prepararPerfil(m_servidor.porta()));
        // English chosen before: the store keeps it, as the program's start reads it.
        QSettings(QStringLiteral("Vondreli"), QStringLiteral("rutaplena"))
            .setValue(QStringLiteral("regiaoIdioma/idioma"), QStringLiteral("en_GB"));
        m_operador.entrarSenha(QStringLiteral("demo"));
        // The server's greeting, a box and then a notice.
        const QString aviso = QCoreApplication::translate("frmMain", "Aviso");
        m_respondedor.responder(aviso, QStringLiteral("OK"));
        m_respondedor.responder(aviso, QStringLiteral("OK"));
        m_janela = std::make_unique<frmMain>(&m_conf, qApp);
        QTRY_COMPARE_WITH_TIMEOUT(m_janela->estadoLogin(), frmMain::Logado, ESPERA_MS);
        QVERIFY(m_respondedor.vistos().value(0).texto.startsWith(
            QStringLiteral("Welcome to the demo server, ")));
    }

    void cleanupTestCase()
    {
        m_janela.reset();
        QCoreApplication::removeTranslator(&m_traducao);
        UserConfigs::instancia().setIdioma(stIdioma(1, QString(), QString()));
    }

    // The grid's colour column reads in the operator's language, as the macros do.
    void coresEmIngles()
    {
        const QSet<QString> cores{QStringLiteral("Branco"), QStringLiteral("Prata"),
                                  QStringLiteral("Preto"),  QStringLiteral("Vermelho"),
                                  QStringLiteral("Azul"),   QStringLiteral("Cinza"),
                                  QStringLiteral("Amarelo")};
        const QList<dadosVeiculo> veiculos = m_conf.getVeiculos(0);
        QVERIFY(!veiculos.isEmpty());
        for (const dadosVeiculo &veiculo : veiculos)
            QVERIFY2(!cores.contains(veiculo.getCor()), qPrintable(veiculo.getCor()));
    }

    void ocorrenciaEmIngles_data()
    {
        QTest::addColumn<int>("evento");
        for (int evento : {0, 1, 2, 3, 6, 8, 9})
            QTest::newRow(qPrintable(QString::number(evento))) << evento;
    }

    void ocorrenciaEmIngles()
    {
        QFETCH(int, evento);
        painel::de(*m_janela)->clear();
        QVERIFY(m_servidor.comando({{QStringLiteral("cmd"), QStringLiteral("evento")},
                                    {QStringLiteral("tipo"), QStringLiteral("ocorrencia")},
                                    {QStringLiteral("veioid"), 1},
                                    {QStringLiteral("eveoid"), evento}}));
        // Waited for by its own heading: a late answer to the login's requests may come in
        // before it and write its lines too.
        QTRY_VERIFY2(
            painel::de(*m_janela)->toPlainText().contains(QStringLiteral("New incident: ")),
            qPrintable(painel::de(*m_janela)->toPlainText()));
        const QString texto = painel::de(*m_janela)->toPlainText();
        const QStringList linhas = texto.split(QLatin1Char('\n'));
        for (const QString &rotulo : {QStringLiteral("Alert:"), QStringLiteral("Action:")}) {
            const int indice = linhas.indexOf(
                QRegularExpression(QStringLiteral("^\\s*") + QRegularExpression::escape(rotulo)
                                   + QStringLiteral(".+")));
            QVERIFY2(indice >= 0, qPrintable(rotulo + QLatin1Char('\n') + texto));
        }
        for (const QString &palavra :
             texto.split(QRegularExpression(QStringLiteral("[^\\w]+")), Qt::SkipEmptyParts))
            QVERIFY2(!PALAVRAS_PORTUGUESAS.contains(palavra), qPrintable(texto));
        for (const QChar c : texto)
            QVERIFY2(c.unicode() < 0x80, qPrintable(texto));
    }

    // The registrations the session loads (KB70 macros, on-board actions, keypad messages) come
    // in the operator's language as the server's other texts do.
    void cadastrosEmIngles()
    {
        const QSet<QString> portugues{
            QStringLiteral("de"),       QStringLiteral("do"),       QStringLiteral("da"),
            QStringLiteral("viagem"),   QStringLiteral("Entrega"),  QStringLiteral("Parada"),
            QStringLiteral("Mensagem"), QStringLiteral("Defeito"),  QStringLiteral("Bloqueio"),
            QStringLiteral("Sirene"),   QStringLiteral("Trava"),    QStringLiteral("Abastecendo"),
            QStringLiteral("Nota"),     QStringLiteral("Recebedor")};
        // The session loads them after the login has completed.
        QTRY_VERIFY_WITH_TIMEOUT(!m_conf.getMacroKb70().isEmpty()
                                     && !m_conf.getAcaoEmbarcada().isEmpty()
                                     && !m_conf.getMensagensTeclado(0).isEmpty()
                                     && !m_conf.getMensagensTeclado(1).isEmpty(),
                                 ESPERA_MS);
        QStringList textos = m_conf.getMensagensTeclado(0) + m_conf.getMensagensTeclado(1);
        for (const QList<QStringList> &cadastro :
             {m_conf.getMacroKb70(), m_conf.getAcaoEmbarcada()})
            for (const QStringList &linha : cadastro)
                textos << linha.join(QLatin1Char(' '));
        for (const QString &texto : qAsConst(textos)) {
            for (const QString &palavra :
                 texto.split(QRegularExpression(QStringLiteral("[^\\w]+")), Qt::SkipEmptyParts))
                QVERIFY2(!portugues.contains(palavra), qPrintable(texto));
            for (const QChar c : texto)
                QVERIFY2(c.unicode() < 0x80, qPrintable(texto));
        }
    }

private:
    QTemporaryDir m_pasta;
    servidorDemo m_servidor;
    QTranslator m_traducao;
    cliConf m_conf;
    operadorLogin m_operador;
    RespondedorDialogos m_respondedor;
    std::unique_ptr<frmMain> m_janela;
};

VELTO_REGISTRAR_TESTE(TesteIdiomaDemo)

// The operating system's language left chosen, on a machine in English or in Spanish: the
// session runs in that language, and so do the language its login names, the chat page it
// offers and the demo server's texts, which follow what the login named.
class TesteIdiomaSistemaDemo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_pasta.isValid());
        QDir::setCurrent(m_pasta.path());
    }

    void cleanup()
    {
        UserConfigs::instancia().setIdioma(stIdioma(1, QString(), QString()));
        cliConf portugues;
        portugues.setIdioma(QStringLiteral("pt_BR"));
        Inicializacao::escolherLocale(portugues, QLocale(QStringLiteral("pt_BR")));
    }

    void sessaoNoIdiomaDoSistema_data()
    {
        QTest::addColumn<QString>("sistema");
        QTest::addColumn<QString>("chat");
        QTest::addColumn<QString>("saudacao");
        // The chat has two pages: Spanish, and Portuguese for every other language.
        QTest::newRow("en_GB") << "en_GB"
                               << "lang=pt-BR"
                               << "Welcome to the demo server, ";
        QTest::newRow("es_AR") << "es_AR"
                               << "lang=es"
                               << QString::fromUtf8("Bienvenido al servidor de demostración, ");
    }

    void sessaoNoIdiomaDoSistema()
    {
        QFETCH(QString, sistema);
        QFETCH(QString, chat);
        QFETCH(QString, saudacao);
        servidorDemo servidor;
        QVERIFY(servidor.iniciar(3));
        UserConfigs::instancia().setIdioma(stIdioma(1, QString(), QString()));
        // Start-up with no language in the settings: the system's, as the program chooses it.
        cliConf conf;
        QSettings(QStringLiteral("Vondreli"), QStringLiteral("rutaplena"))
            .remove(QStringLiteral("regiaoIdioma"));
        Inicializacao::escolherLocale(conf, QLocale(sistema));
        servidor.apontar(conf);
        QVERIFY(servidorDemo::prepararPerfil(servidor.porta()));
        operadorLogin operador;
        operador.entrarSenha(QStringLiteral("demo"));
        RespondedorDialogos respondedor;
        servidorDemo::responderSaudacao(respondedor);
        frmMain janela(&conf, qApp);
        QTRY_COMPARE_WITH_TIMEOUT(janela.estadoLogin(), frmMain::Logado, ESPERA_MS);

        const QList<QJsonObject> logins = servidor.pacotes(QStringLiteral("L"), 1);
        QVERIFY(!logins.isEmpty());
        QCOMPARE(servidorDemo::parametro(logins.first(), 5), sistema.toLatin1());
        const auto *janelaChat = janela.findChild<frmChatLogin *>();
        QVERIFY(janelaChat);
        QVERIFY2(janelaChat->enderecoChat().endsWith(chat), qPrintable(janelaChat->enderecoChat()));
        QVERIFY2(respondedor.vistos().value(0).texto.startsWith(saudacao),
                 qPrintable(respondedor.vistos().value(0).texto));
        // Nothing asked to restart: the session already runs in the language chosen.
        QCOMPARE(respondedor.vistos().size(), 2);
    }

private:
    QTemporaryDir m_pasta;
};

VELTO_REGISTRAR_TESTE(TesteIdiomaSistemaDemo)
#include "tst_idiomademo.moc"
