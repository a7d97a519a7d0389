#include "relatorios/frmrelatorio.h"

#include "protocolo/comandos.h"

#include <utility>

frmRelatorio::frmRelatorio(QByteArray conteudo, QWidget *parent, cliConf *conf, uint32_t relatorio)
    : QWidget(parent, Qt::Window)
    , m_conteudo(std::move(conteudo))
    , m_relatorio(relatorio)
{
    Q_UNUSED(conf)
}

void frmRelatorio::instalarEm(comandos *despachante)
{
    despachante->setFabricaJanelaRelatorio(
        [despachante](const QByteArray &conteudo, QWidget *pai, cliConf *conf, uint32_t relatorio) {
            auto *janela = new frmRelatorio(conteudo, pai, conf, relatorio);
            QObject::connect(janela, &frmRelatorio::novoEvento, despachante,
                             &comandos::novoEvento);
            return janela;
        });
}
