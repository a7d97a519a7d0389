#include "principal/lacoreinicio.h"

#include "sessao/cliconf.h"
#include "sessao/inicializacao.h"

#include <QApplication>
#include <QSettings>
#include <QWidget>

int LacoReinicio::executar(cliConf &conf, QSettings &settings, const QLocale &sistema,
                           const FabricaJanela &fabrica)
{
    int codigo = 0;
    std::unique_ptr<QWidget> janela;
    do {
        janela.reset();
        // A restart keeps the language the main window chose; the first pass reads the saved one.
        if (codigo != CODIGO_REINICIAR) {
            conf.setIdioma(
                settings.value(QStringLiteral("regiaoIdioma/idioma"), QString()).toString());
        }
        Inicializacao::escolherLocale(conf, sistema);
        janela = fabrica(&conf);
        codigo = QApplication::exec();
    } while (codigo == CODIGO_REINICIAR);
    return codigo;
}
