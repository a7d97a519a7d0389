#pragma once

#include "admin/frmcadlogin.h"
#include "admin/frmcadlogindetalhe.h"
#include "comum/comando.h"
#include "comum/permissoes.h"
#include "principal/frmmain_ligacoes.h"
#include "protocolo/clienteloopback.h"
#include "protocolo/escritorrespostas.h"

#include <QTest>

#include <memory>

// The operator login register wired to a main connection as the main window wires it, with
// a loopback peer that writes the server's answers by hand.
class CadastroLoginLoopback : protected ClienteLoopback
{
protected:
    struct loginTeste
    {
        uint32_t id;
        QByteArray login;
        QByteArray nome;
    };

    void iniciarCadastro(uint64_t visualizacao = PermVisualizacao::JanCadLogin
                                                 | PermVisualizacao::JanCadDirecionamentoVeiculo)
    {
        iniciarCliente();
        m_conf->setLogin(QStringLiteral("ana"));
        m_conf->setPermVisualizacao(visualizacao);
        m_cadastro = std::make_unique<frmCadLogin>(nullptr, m_conf.get());
        ligacoes::pedidos(m_cadastro.get(), m_cliente);
        ligacoes::respostas(m_comandos.get(), m_cadastro.get());
    }

    void encerrarCadastro()
    {
        m_cadastro.reset();
        encerrarCliente();
    }

    // The latest ticket the register took for the code, or -1.
    int ticket(int codigo) const
    {
        const auto todos = tickets(codigo);
        return todos.isEmpty() ? -1 : todos.last();
    }

    QList<int> tickets(int codigo) const
    {
        QList<int> lista;
        for (int i = 0; i < m_conf->quantidadeComandos(); ++i)
            if (m_conf->getComando(uint16_t(i)).nrComando == codigo)
                lista.append(i);
        return lista;
    }

    static QByteArray respostaLogins(const QList<loginTeste> &logins)
    {
        QList<elemento> elementos;
        for (const loginTeste &l : logins)
            elementos.append({U(0, l.id), s(1, l.login), s(2, l.nome), s(3, l.login + "@x.com"),
                              s(4, "senha"), L(5, 0), L(6, 0), L(7, 0x5)});
        return lista({elementos});
    }

    static QByteArray respostaGrupos(const QList<QPair<uint32_t, QByteArray>> &grupos)
    {
        QList<elemento> elementos;
        for (const auto &g : grupos)
            elementos.append({U(0, g.first), s(1, g.second)});
        return lista({elementos});
    }

    // The vehicles of a group, each with the row and tree that the server echoes.
    static QByteArray respostaFilhos(const QList<QByteArray> &placas, uint32_t linha,
                                     uint32_t arvore)
    {
        QList<elemento> elementos;
        uint32_t id = 500;
        for (const QByteArray &placa : placas)
            elementos.append({U(0, ++id), s(1, placa), s(2, "Modelo"), U(3, linha), U(4, arvore)});
        return lista({elementos});
    }

    // The grantable vehicles: 101 to 104; login 5 may see 103.
    static QByteArray respostaVeiculosGerenciadora()
    {
        return lista({{{U(0, 101), s(1, "ABC1D23"), s(2, "Transportes Abc")},
                       {U(0, 102), s(1, "XYZ9K88"), s(2, "Frota aBc Ltda")},
                       {U(0, 103), s(1, "QWE4R56"), s(2, "Outro Cliente")},
                       {U(0, 104), s(1, "JKL0M11"), s(2, "Zeta")}}});
    }

    // Opens the register and answers the login list and the grantable vehicles; the first
    // login's own requests are then out.
    void abrir(const QList<loginTeste> &logins = {{5, "ana", "Ana"}, {7, "bia", "Bia"}})
    {
        m_cadastro->show();
        entregar(resposta(Comando::GetLogins, uint16_t(ticket(Comando::GetLogins)),
                          respostaLogins(logins))
                 + resposta(Comando::GetVeiculosGerenciadora,
                            uint16_t(ticket(Comando::GetVeiculosGerenciadora)),
                            respostaVeiculosGerenciadora()));
    }

    // Answers the current login's vehicles (103 granted) and its groups: 'fora' not granted,
    // 'dentro' granted. The vehicle requests of the groups are then out, unanswered.
    void responderCarga(const QList<QPair<uint32_t, QByteArray>> &fora,
                        const QList<QPair<uint32_t, QByteArray>> &dentro)
    {
        entregar(
            resposta(Comando::GetAssociacaoLoginVeiculo,
                     uint16_t(ticket(Comando::GetAssociacaoLoginVeiculo)), lista({{{U(0, 103)}}}))
            + resposta(Comando::CarregarGrupoVeiculosLogin,
                       uint16_t(ticket(Comando::CarregarGrupoVeiculosLogin)), respostaGrupos(fora))
            + resposta(Comando::CarregarGrupoVeiculosSelecionadosLogin,
                       uint16_t(ticket(Comando::CarregarGrupoVeiculosSelecionadosLogin)),
                       respostaGrupos(dentro)));
    }

    // Answers every vehicle request still waiting with a group without vehicles.
    void responderFilhosVazios(const QList<int> &pendentes)
    {
        QByteArray pacotes;
        for (const int t : pendentes)
            pacotes += resposta(Comando::CarregarFilhosGruposVeiculos, uint16_t(t), lista({{}}));
        entregar(pacotes);
    }

    static QStringList textos(const QListWidget *lista)
    {
        QStringList t;
        for (int i = 0; i < lista->count(); ++i)
            t.append(lista->item(i)->text());
        return t;
    }

    static QStringList grupos(const QTreeWidget *arvore)
    {
        QStringList t;
        for (int i = 0; i < arvore->topLevelItemCount(); ++i)
            t.append(arvore->topLevelItem(i)->text(0));
        return t;
    }

    static QStringList filhos(const QTreeWidgetItem *grupo)
    {
        QStringList t;
        for (int i = 0; grupo && i < grupo->childCount(); ++i)
            t.append(grupo->child(i)->text(0));
        return t;
    }

    std::unique_ptr<frmCadLogin> m_cadastro;
};
