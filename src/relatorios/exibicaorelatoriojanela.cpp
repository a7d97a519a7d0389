/*
 * Builds and shows the report windows, handing each out as a plain QObject that comes back here to
 * be disposed of.
 */
#include "relatorios/exibicaorelatoriojanela.h"

#include "protocolo/comandos.h"
#include "relatorios/frmrelatorio.h"
#include "sessao/cliconf.h"

#include <QWidget>

ExibicaoRelatorioJanela::ExibicaoRelatorioJanela(comandos *despachante)
    : m_despachante(despachante)
{}

QObject *ExibicaoRelatorioJanela::mostrar(const QByteArray &conteudo,
                                          const ConteudoRelatorio::Paginas &paginas, cliConf *conf,
                                          uint32_t relatorio)
{
    auto *janela = new frmRelatorio(
        conteudo, paginas, qobject_cast<QWidget *>(m_despachante->parent()), conf, relatorio);
    QObject::connect(janela, &frmRelatorio::novoEvento, m_despachante, &comandos::novoEvento);
    const QSize tamanho = conf->getTamanhoJanRelatorio();
    // Set before the window is maximized, so that restoring it has this size to return to.
    if (tamanho.isValid())
        janela->resize(tamanho);
    if (conf->getJanRelatorioMaximizada())
        janela->showMaximized();
    else
        janela->showNormal();
    return janela;
}

void ExibicaoRelatorioJanela::retirar(QObject *janela)
{
    auto *relatorio = qobject_cast<frmRelatorio *>(janela);
    if (relatorio && relatorio->ocupada()) {
        // Hiding runs hideEvent, which marks a running export as out of sight: it then stops if
        // too many pages remain.
        relatorio->hide();
        // The window's event() holds this deletion back while it is busy, and desocupar() posts it
        // again once the last task ends.
        relatorio->deleteLater();
    } else {
        delete janela;
    }
}
