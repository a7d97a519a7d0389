/*
 * Checks the translated texts of the login dialog, the main window and the restart question, one
 * data row per language. A row pairs a locale name with an Amostra of expected texts; the test
 * applies the locale first and only then builds the windows, so that their texts are created in
 * that language. The chosen locale and UserConfigs outlive a row, which is why cleanup() puts both
 * back.
 */
#include "monitor/tabelamonitor.h"
#include "principal/frmlogin.h"
#include "principal/frmmain.h"
#include "sessao/cliconf.h"
#include "sessao/inicializacao.h"
#include "sessao/userconfigs.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QTest>

namespace {

// What one language shows in a sample of the program's windows.
struct Amostra
{
    // Titles in the order of MENUS, since the two lists are compared position by position.
    QStringList menus;
    QString docaMensagens;
    // Headers from column 0 onwards. The length of this list decides how many columns are read, so
    // two entries check columns 0 and 1 and leave the others alone.
    QStringList cabecalhos;
    // The ampersand marks the shortcut letter and is part of the compared text: moving it from
    // "Contra&seña:" to another letter fails the row.
    QString rotuloSenha;
    QString botaoOk;
    QString modoConfiguracao;
    // Only the beginning of the message, matched with startsWith().
    QString perguntaReinicio;
    // Serves as the answer given to the question as well as an expected text, so it has to match
    // the button's label in the row's language.
    QString botaoNao;
};

// Object names, which stay the same in every language, unlike the titles they lead to.
const QStringList MENUS{QStringLiteral("menuArquivo"), QStringLiteral("menuExibir"),
                        QStringLiteral("menuFerramentas"), QStringLiteral("menuCadastro")};

} // namespace

// Lets QtTest keep an Amostra in a data column and QFETCH read it back. It has to stand at global
// scope, after the complete type.
Q_DECLARE_METATYPE(Amostra)

// The language chosen at start-up is the one every window speaks: menus, the login dialog, the
// grid's headers and the texts of message boxes.
class TesteIdiomas : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this after each data row, also when the row has failed, so a failure in Spanish
    // does not leave Spanish behind.
    void cleanup()
    {
        // The next tests read Portuguese.
        cliConf conf;
        conf.setIdioma(QStringLiteral("pt_BR"));
        Inicializacao::escolherLocale(conf, QLocale(QStringLiteral("pt_BR")));
        UserConfigs::instancia().setIdioma(stIdioma(1, QString(), QString()));
    }

    // The _data suffix ties this table to janelasNoIdioma(), and the column names must equal the
    // variable names used with QFETCH there.
    void janelasNoIdioma_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<Amostra>("esperado");
        // The braces fill Amostra by position. Several neighbouring fields are plain QStrings, so
        // two swapped values would still compile and show up only as a failed comparison.
        QTest::newRow("pt_BR") << QStringLiteral("pt_BR")
                               << Amostra{{QStringLiteral("&Arquivo"), QStringLiteral("&Exibir"),
                                           QStringLiteral("&Ferramentas"),
                                           QStringLiteral("&Cadastro")},
                                          QStringLiteral("Mensagens do sistema"),
                                          {QStringLiteral("Cliente"), QStringLiteral("Placa")},
                                          QStringLiteral("&Senha:"),
                                          QStringLiteral("&Ok"),
                                          QStringLiteral("Modo configuração"),
                                          QStringLiteral("Para aplicar as configurações de"),
                                          QStringLiteral("&Não")};
        // "Cliente" is the same in Portuguese and Spanish; the second header, "Patente" against
        // "Placa", is the one that tells these two rows apart.
        QTest::newRow("es_AR") << QStringLiteral("es_AR")
                               << Amostra{{QStringLiteral("&Archivo"), QStringLiteral("&Ver"),
                                           QStringLiteral("&Herramientas"),
                                           QStringLiteral("&Registro")},
                                          QStringLiteral("Mensajes del sistema"),
                                          {QStringLiteral("Cliente"), QStringLiteral("Patente")},
                                          QStringLiteral("Contra&seña:"),
                                          QStringLiteral("&Aceptar"),
                                          QStringLiteral("Modo configuración"),
                                          QStringLiteral("Para aplicar la configuración de"),
                                          QStringLiteral("&No")};
        QTest::newRow("en_GB") << QStringLiteral("en_GB")
                               << Amostra{
                                      {QStringLiteral("&File"), QStringLiteral("&View"),
                                       QStringLiteral("&Tools"), QStringLiteral("&Registers")},
                                      QStringLiteral("System messages"),
                                      {QStringLiteral("Customer"), QStringLiteral("Registration")},
                                      QStringLiteral("&Password:"),
                                      QStringLiteral("&OK"),
                                      QStringLiteral("Configuration mode"),
                                      QStringLiteral("The system must be restarted"),
                                      QStringLiteral("&No")};
    }

    void janelasNoIdioma()
    {
        QFETCH(QString, idioma);
        QFETCH(Amostra, esperado);

        cliConf conf;
        // With the system's zone here, the language is the difference that raises the question at
        // the end.
        conf.setTimeZone(QTimeZone::systemTimeZone());
        conf.setIdioma(idioma);
        // The system's own locale counts only when no language is stored.
        Inicializacao::escolherLocale(conf, QLocale(QStringLiteral("pt_BR")));

        {
            // The block destroys the login dialog before the main window is built.
            frmLogin login(nullptr, &conf);
            QCOMPARE(login.findChild<QLabel *>(QStringLiteral("lblSenha"))->text(),
                     esperado.rotuloSenha);
            QCOMPARE(login.findChild<QAbstractButton *>(QStringLiteral("btnOk"))->text(),
                     esperado.botaoOk);
            QCOMPARE(login.findChild<QCheckBox *>(QStringLiteral("chkModoConfiguracao"))->text(),
                     esperado.modoConfiguracao);
        }

        RespondedorDialogos respondedor;
        // Queued before the constructor runs, so that it is ready for a dialog titled "Login"
        // whenever the window opens one.
        respondedor.responder(QStringLiteral("Login"), QString());
        frmMain janela(&conf, qApp);
        QStringList menus;
        for (const QString &nome : MENUS)
            menus << janela.findChild<QMenu *>(nome)->title();
        QCOMPARE(menus, esperado.menus);
        QCOMPARE(
            janela.findChild<QDockWidget *>(QStringLiteral("dockMensagensSistema"))->windowTitle(),
            esperado.docaMensagens);

        const auto *grade = janela.findChild<tabelaMonitor *>();
        QVERIFY(grade);
        QStringList cabecalhos;
        for (int coluna = 0; coluna < esperado.cabecalhos.size(); ++coluna)
            cabecalhos << grade->model()->headerData(coluna, Qt::Horizontal).toString();
        QCOMPARE(cabecalhos, esperado.cabecalhos);

        // Another language chosen: the question about restarting comes in this one, and is
        // declined (a restart would end the event loops of the tests that follow).
        UserConfigs::instancia().setIdioma(idioma == QLatin1String("es_AR")
                                               ? stIdioma(3, QStringLiteral("en_GB"), QString())
                                               : stIdioma(2, QStringLiteral("es_AR"), QString()));
        // The row es_AR has just chosen en_GB and the other two es_AR, so the choice differs from
        // the running language in each row. The button is still looked up in the running one:
        // "&Não" for pt_BR.
        respondedor.responder(janela.windowTitle(), esperado.botaoNao);
        janela.slotExibirEscolhaReiniciarVeltoIdioma('c');
        // Nothing may be left in the queue, so the answer for "Login" must have been used too, not
        // just the one for the restart.
        QCOMPARE(respondedor.pendentes(), 0);
        // The last dialog is read because the one for "Login" may come before it in the list.
        QVERIFY2(respondedor.vistos().last().texto.startsWith(esperado.perguntaReinicio),
                 qPrintable(respondedor.vistos().last().texto));
    }
};

VELTO_REGISTRAR_TESTE(TesteIdiomas)
#include "tst_idiomas.moc"
