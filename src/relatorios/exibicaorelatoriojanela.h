#pragma once

#include "protocolo/exibicaorelatorio.h"

class comandos;

// The report download's windows: each HTML report opens a frmRelatorio under the dispatcher's
// parent (the main window), at the size and state the operator left the last one in, its
// notices relayed through the dispatcher's own.
class ExibicaoRelatorioJanela : public ExibicaoRelatorio
{
public:
    explicit ExibicaoRelatorioJanela(comandos *despachante);

    QObject *mostrar(const QByteArray &conteudo, const ConteudoRelatorio::Paginas &paginas,
                     cliConf *conf, uint32_t relatorio) override;
    // A window still inside its save dialog or writing its PDF is only hidden now and goes once
    // they end: destroyed in the dialog's loop it would pull the ground from under it, and in
    // the middle of its export it would leave no PDF, or part of one.
    void retirar(QObject *janela) override;

private:
    comandos *m_despachante;
};
