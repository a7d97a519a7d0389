#include "widgets/caixaespontanea.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

QWidget *caixaEspontanea::janelaDoOperador()
{
    QWidget *ativa = QApplication::activeWindow();
    return ativa && ativa->isVisible() && !ativa->isMinimized() ? ativa : nullptr;
}

void caixaEspontanea::preparar(QDialog &caixa)
{
    // A parent's window would be the box's transient window, and a parent's end its own. The
    // flags are given again: without them the box would lose its dialog type.
    if (caixa.parentWidget())
        caixa.setParent(nullptr, caixa.windowFlags());
    QWidget *sobre = janelaDoOperador();
    if (sobre == &caixa)
        sobre = nullptr;
    caixa.createWinId();
    if (QWindow *nativa = caixa.windowHandle())
        nativa->setTransientParent(sobre ? sobre->windowHandle() : nullptr);
}

int caixaEspontanea::exibir(QDialog &caixa)
{
    preparar(caixa);
    return caixa.exec();
}

bool caixaEspontanea::perguntar(const QString &titulo, const QString &texto, const QString &sim,
                                const QString &nao)
{
    QMessageBox caixa(QMessageBox::Question, titulo, texto, QMessageBox::NoButton);
    QPushButton *botaoSim = caixa.addButton(sim, QMessageBox::ActionRole);
    caixa.addButton(nao, QMessageBox::ActionRole);
    caixa.setDefaultButton(botaoSim);
    exibir(caixa);
    return caixa.clickedButton() == botaoSim;
}
