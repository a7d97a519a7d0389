/*
 * Checks texts that carry a value in each language the table lists. A row names a case, a language
 * and the exact text expected; the test looks the case up in a map of functions, installs that
 * language's translation, runs the function and compares. The case name is the only link between
 * table and map, so both must spell it alike, accents included.
 */
#include "monitor/frmrelatoriomotoristasembarcados.h"
#include "rotograma/frmmsgpopup.h"
#include "sessao/cliconf.h"
#include "sessao/sessaocomloja.h"
#include "suporte/executor.h"
#include "teclado/frmselecionarveiculos.h"
#include "widgets/filteredtablewidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

#include <functional>

namespace textoscomvalores {

// A text that holds a value, as the program shows it in the language then installed.
QMap<QString, std::function<QString()>> casos()
{
    // Holds functions rather than finished texts: a text is translated when it is built, so
    // building has to wait until the row's translator is installed.
    QMap<QString, std::function<QString()>> c;
    c.insert(QStringLiteral("título do seletor de veículos"), [] {
        cliConf conf;
        conf.iniciarBd();
        frmSelecionarVeiculos seletor(nullptr, &conf, QStringLiteral("X"), 0, 0, 0);
        return seletor.windowTitle();
    });
    c.insert(QStringLiteral("filtro de coluna"), [] {
        auto *tabela = new QTableWidget(1, 1);
        tabela->setHorizontalHeaderItem(0, new QTableWidgetItem(QStringLiteral("Placa")));
        QList<QLineEdit *> filtros;
        const FilteredTableWidget filtrada(nullptr, tabela, nullptr, &filtros);
        // value(0) gives null when the constructor put no filter in the list; the empty text then
        // fails the comparison instead of crashing the test.
        return filtros.value(0) ? filtros.at(0)->placeholderText() : QString();
    });
    // Keeps only what precedes the first comma of the message, so the expected texts stop at the
    // number of groups.
    c.insert(QStringLiteral("grupos de rotograma não embarcados"),
             [] { return frmMsgPopup::mensagem(5).section(QLatin1Char(','), 0, 0); });
    c.insert(QStringLiteral("motoristas embarcados"), [] {
        SessaoComLoja sessao;
        Equipamento e;
        e.placa = QStringLiteral("EMB-0001");
        // The vehicle goes into the session before the report asks for it by the same code, 3; the
        // expected label shows its plate, EMB-0001.
        sessao.conf.insVeiculo(fabricarVeiculo(3, e));
        frmRelatorioMotoristasEmbarcados relatorio(nullptr, &sessao.conf);
        relatorio.mostrarMotoristas(3, {}, {}, {}, {}, {}, 'P', QString());
        return relatorio.lblMotoristas->text();
    });
    return c;
}

} // namespace textoscomvalores

// A text that holds a value is one message: each language puts the value where its own word
// order wants it, which pieces joined around the value cannot do.
class TesteTextosComValores : public QObject
{
    Q_OBJECT

private slots:
    void valorNoLugar_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("esperado");
        const auto linha = [](const char *caso, const char *idioma, const char *esperado) {
            QTest::addRow("%s, %s", caso, idioma)
                << QString::fromUtf8(caso) << QString::fromLatin1(idioma)
                << QString::fromUtf8(esperado);
        };
        linha("título do seletor de veículos", "pt_BR", "Embarque de X");
        linha("título do seletor de veículos", "es_AR", "Envío de X");
        linha("título do seletor de veículos", "en_GB", "Send X");
        linha("filtro de coluna", "pt_BR", "(Filtro Placa)");
        linha("filtro de coluna", "es_AR", "(Filtro Placa)");
        linha("filtro de coluna", "en_GB", "(Placa filter)");
        linha("motoristas embarcados", "pt_BR", "Motoristas embarcados no veí\u00ADculo EMB-0001:");
        linha("motoristas embarcados", "es_AR",
              "Conductores enviados al equipo del vehículo EMB-0001:");
        linha("motoristas embarcados", "en_GB", "Drivers on the unit of vehicle EMB-0001:");
        linha("grupos de rotograma não embarcados", "pt_BR", "O layout possui no total 5 grupos");
        linha("grupos de rotograma não embarcados", "es_AR", "El diseño posee 5 grupos en total");
        linha("grupos de rotograma não embarcados", "en_GB", "The layout has 5 groups in total");
    }

    void valorNoLugar()
    {
        QFETCH(QString, caso);
        QFETCH(QString, idioma);
        QFETCH(QString, esperado);
        const auto mostrar = textoscomvalores::casos().value(caso);
        // An unknown case name yields an empty function, and calling that would throw; the row
        // fails here first.
        QVERIFY(mostrar);
        QTranslator traducao;
        QVERIFY(traducao.load(QStringLiteral(":/translations/velto_%1.qm").arg(idioma)));
        QCoreApplication::installTranslator(&traducao);
        const QString visto = mostrar();
        QCoreApplication::removeTranslator(&traducao);
        // Compared last because QCOMPARE leaves the function on a mismatch.
        QCOMPARE(visto, esperado);
    }
};

VELTO_REGISTRAR_TESTE(TesteTextosComValores)
#include "tst_textoscomvalores.moc"
