/*
 * Checks how a chosen language takes effect within one process. One test applies two languages in
 * turn and reads Qt's own texts; the other runs LacoReinicio::executar with a factory of plain
 * widgets and follows its passes. The language is global to the process, so the first test puts
 * Portuguese back before it compares anything.
 */
#include "principal/lacoreinicio.h"
#include "sessao/cliconf.h"
#include "sessao/inicializacao.h"
#include "suporte/executor.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

// The passes around the main window, each in the language it chose.
class TesteLacoReinicio : public QObject
{
    Q_OBJECT

private slots:
    // Qt's own texts (standard buttons, key names) follow a language chosen in the same
    // process, also into English, for which Qt has no file of its own.
    void textosDoQtSeguemOIdioma_data()
    {
        QTest::addColumn<QStringList>("idiomas");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("teclas");
        QTest::newRow("espanhol, depois inglês")
            << QStringList{QStringLiteral("es_AR"), QStringLiteral("en_GB")} << QStringLiteral("OK")
            << QStringLiteral("Ctrl+Shift+9");
        QTest::newRow("inglês, depois espanhol")
            << QStringList{QStringLiteral("en_GB"), QStringLiteral("es_AR")}
            << QStringLiteral("Aceptar") << QStringLiteral("Control+Mayúsculas+9");
        QTest::newRow("espanhol, depois português")
            << QStringList{QStringLiteral("es_AR"), QStringLiteral("pt_BR")} << QStringLiteral("OK")
            << QStringLiteral("Ctrl+Shift+9");
    }

    void textosDoQtSeguemOIdioma()
    {
        QFETCH(QStringList, idiomas);
        QFETCH(QString, botao);
        QFETCH(QString, teclas);
        // Both languages are applied in order and the last must win: Spanish then English has to
        // give "OK", not a leftover "Aceptar".
        for (const QString &idioma : qAsConst(idiomas)) {
            cliConf conf;
            conf.setIdioma(idioma);
            Inicializacao::escolherLocale(conf, QLocale::c());
        }
        QDialogButtonBox botoes(QDialogButtonBox::Ok);
        const QString textoBotao = botoes.button(QDialogButtonBox::Ok)->text();
        const QString textoTeclas
            = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_9).toString(QKeySequence::NativeText);
        // The tests that follow read Portuguese.
        cliConf portugues;
        // A failing QCOMPARE leaves the function at once, so the restore comes before the
        // comparisons and the texts are read before it.
        portugues.setIdioma(QStringLiteral("pt_BR"));
        Inicializacao::escolherLocale(portugues, QLocale::c());
        // The button text may carry an & that marks its shortcut letter.
        QCOMPARE(QString(textoBotao).remove(QLatin1Char('&')), botao);
        QCOMPARE(textoTeclas, teclas);
    }

    void reinicioConstroiNovaJanelaSemRelerIdioma()
    {
        QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("regiaoIdioma/idioma"), QStringLiteral("en_US"));
        cliConf conf;
        QStringList passadas;
        int criadas = 0;
        // Called once per pass. The first window ends its pass with the restart code, the second
        // with 7, which ends the loop.
        const auto fabrica = [&](cliConf *c) -> std::unique_ptr<QWidget> {
            auto janela = std::make_unique<QWidget>();
            janela->show();
            ++criadas;
            // Recorded before the language changes below, so it shows what this pass began with.
            passadas << QLocale().name() + QLatin1Char('/') + c->getIdioma();
            const int codigo = criadas == 1 ? LacoReinicio::CODIGO_REINICIAR : 7;
            if (criadas == 1)
                c->setIdioma(
                    QStringLiteral("es_AR")); // what the main window stores before restarting
            // An exit called before the event loop starts would be lost; the timer delays it until
            // the loop runs.
            QTimer::singleShot(0, [codigo] { QCoreApplication::exit(codigo); });
            return janela;
        };
        const int codigo = LacoReinicio::executar(conf, settings, QLocale::c(), fabrica);
        QCOMPARE(codigo, 7);
        QCOMPARE(criadas, 2);
        // The stored en_US gives the locale en_GB while the session keeps en_US. The file still
        // says en_US on the second pass, so es_AR there can only come from the session.
        QCOMPARE(passadas, (QStringList{"en_GB/en_US", "es_AR/es_AR"}));
    }
};

VELTO_REGISTRAR_TESTE(TesteLacoReinicio)
#include "tst_lacoreinicio.moc"
