#pragma once

#include "acoes/frmcadacaoembarcadadetalhekrv410.h"
#include "acoes/frmcadacaoembarcadakrv410.h"
#include "comum/permissoes.h"
#include "principal/frmmain_ligacoes.h"
#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/respondedordialogos.h"

#include <QMetaObject>

#include <functional>
#include <memory>

// The list of KRV410 actions and its editor, wired to a client as the main window wires them.
struct JanelasAcoesLigadas
{
    std::unique_ptr<frmCadAcaoEmbarcadaDetalheKRV410> editor;
    std::unique_ptr<frmCadAcaoEmbarcadaKRV410> lista;

    void montar(cliConf *conf, tcpClient *cliente, comandos *despachante)
    {
        conf->setPermVisualizacao(PermVisualizacao::JanCadAcaoEmbarcadaKRV410);
        editor = std::make_unique<frmCadAcaoEmbarcadaDetalheKRV410>(nullptr, conf, 0, QString(),
                                                                    false);
        lista = std::make_unique<frmCadAcaoEmbarcadaKRV410>(nullptr, conf, editor.get());
        ligacoes::pedidos(lista.get(), cliente);
        ligacoes::pedidos(editor.get(), cliente);
        ligacoes::respostas(despachante, lista.get());
        ligacoes::respostas(despachante, editor.get());
    }

    // When the editor asks for the point-group names, runs `carregar` from its modal loop
    // (which sees the stored rule shown), then confirms and saves: the responder is free for
    // the question, since the save is pressed by the event loop.
    void salvarAoCarregar(QObject *contexto, RespondedorDialogos *respondedor,
                          const std::function<void()> &carregar)
    {
        auto *e = editor.get();
        QObject::connect(e, &frmCadAcaoEmbarcadaDetalheKRV410::getConfigGrupoPonto, contexto, [=] {
            QMetaObject::invokeMethod(
                contexto,
                [=] {
                    carregar();
                    respondedor->responder(e->windowTitle(), QStringLiteral("Sim"));
                    QMetaObject::invokeMethod(e->btnSalvar, "click", Qt::QueuedConnection);
                },
                Qt::QueuedConnection);
        });
    }

    void desmontar()
    {
        lista.reset();
        editor.reset();
    }
};
