/*
 * Fills a table of server names and addresses with the values written here, then lets the settings
 * replace each one on its own. Lookups read only that filled copy, so a setting changed later is
 * seen at the next carregar().
 */
#include "pontos/ambientesroteirizacao.h"

#include <QSettings>

ambientesRoteirizacao ambientesRoteirizacao::carregar()
{
    ambientesRoteirizacao a;
    a.servidorProducao = QStringLiteral("servidor.rutaplena.com.br");
    a.servidorHomologacao = QStringLiteral("homologacao.rutaplena.com.br");
    a.enderecos = {{{QStringLiteral("https://roteirizador.rutaplena.com.br"),
                     QStringLiteral("https://rotas.rutaplena.com.br")},
                    {QStringLiteral("https://roteirizador-hml.rutaplena.com.br"),
                     QStringLiteral("https://rotas-hml.rutaplena.com.br")},
                    {QStringLiteral("https://roteirizador-dev.rutaplena.com.br"),
                     QStringLiteral("https://rotas-dev.rutaplena.com.br")}}};

    QSettings configuracao(QStringLiteral("Vondreli"), QStringLiteral("rutaplena"));
    configuracao.beginGroup(QStringLiteral("roteirizacao"));
    a.servidorProducao
        = configuracao.value(QStringLiteral("servidorProducao"), a.servidorProducao).toString();
    a.servidorHomologacao
        = configuracao.value(QStringLiteral("servidorHomologacao"), a.servidorHomologacao)
              .toString();
    // The index is part of the key: servico0 and pagina0 replace the production pair, servico2 and
    // pagina2 the development one. An absent key leaves the value already in place, which is
    // passed as the default.
    for (size_t i = 0; i < a.enderecos.size(); ++i) {
        Enderecos &e = a.enderecos[i];
        e.servico = configuracao.value(QStringLiteral("servico%1").arg(i), e.servico).toString();
        e.pagina = configuracao.value(QStringLiteral("pagina%1").arg(i), e.pagina).toString();
    }
    return a;
}

ambientesRoteirizacao::Enderecos ambientesRoteirizacao::de(int ambiente) const
{
    // Tested before indexing: -1 or 7 ends at enderecos[2] instead of reading outside the array.
    if (ambiente == 0 || ambiente == 1)
        return enderecos[size_t(ambiente)];
    return enderecos[2];
}
