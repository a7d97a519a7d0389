#pragma once

#include "sessao/cliconf.h"
#include "sessao/inicializacao.h"

#include <QLocale>
#include <QString>

// The program's translation for one test, chosen as start-up chooses it; Portuguese again
// after it.
class IdiomaDoTeste
{
public:
    explicit IdiomaDoTeste(const QString &idioma) { escolher(idioma); }
    ~IdiomaDoTeste() { escolher(QStringLiteral("pt_BR")); }
    Q_DISABLE_COPY(IdiomaDoTeste)

private:
    static void escolher(const QString &idioma)
    {
        cliConf conf;
        conf.setIdioma(idioma);
        Inicializacao::escolherLocale(conf, QLocale(QStringLiteral("pt_BR")));
    }
};
