#pragma once

#include <QString>

#include <array>

// Where the routing service and its drawing page live in each of its three environments
// (0 production, 1 homologation, 2 development), and the server host names that choose one.
// Built-in values unless the settings group "roteirizacao" names others.
struct ambientesRoteirizacao
{
    struct Enderecos
    {
        QString servico;
        QString pagina;
    };

    QString servidorProducao;
    QString servidorHomologacao;
    std::array<Enderecos, 3> enderecos;

    static ambientesRoteirizacao carregar();
    // The addresses of an environment; any index but 0 and 1 is development.
    Enderecos de(int ambiente) const;
};
