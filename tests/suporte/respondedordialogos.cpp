/*
 * Polls the top-level windows with a timer and answers the modal ones from a queue, in the order
 * queued. Each look compares the open windows with the head answer alone, so a dialog out of turn
 * stays open until its answer comes up. The timer runs from responder() until a look finds the
 * queue empty.
 */
#include "suporte/respondedordialogos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QWidget>

#include <utility>

namespace {
// Removes every '&', so "&Sim" and "Sim" compare equal.
QString semMnemonico(QString texto)
{
    return texto.remove(QLatin1Char('&'));
}
} // namespace

RespondedorDialogos::RespondedorDialogos(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &RespondedorDialogos::verificar);
}

RespondedorDialogos::~RespondedorDialogos() = default;

void RespondedorDialogos::responder(const QString &titulo, const QString &botao,
                                    std::function<void()> durante)
{
    m_respostas.enqueue({titulo, botao, std::move(durante)});
    m_timer.start();
}

void RespondedorDialogos::verificar()
{
    if (m_respostas.isEmpty()) {
        m_timer.stop();
        return;
    }
    // A step that waits runs its own loop, in which this timer keeps firing.
    if (m_ocupado)
        return;
    const auto janelas = QApplication::topLevelWidgets();
    // At most one window is handled per look: answering one may delete others in this list.
    for (QWidget *janela : janelas) {
        if (janela->isVisible() && janela->isModal() && responderA(janela))
            return;
    }
}

bool RespondedorDialogos::responderA(QWidget *janela)
{
    const Resposta &resposta = m_respostas.head();
    if (janela->windowTitle() != resposta.titulo)
        return false;
    if (resposta.durante) {
        // Moved out before it runs, so the step happens once and the next look goes on to the
        // button.
        const std::function<void()> durante = std::exchange(m_respostas.head().durante, {});
        m_ocupado = true;
        durante();
        m_ocupado = false;
        // The button is pressed at the next look, if the dialog is still open.
        return true;
    }

    DialogoVisto visto{janela->windowTitle(), QString(),
                       QString::fromLatin1(janela->metaObject()->className())};
    // For other dialogs 'texto' stays empty.
    if (auto *caixa = qobject_cast<QMessageBox *>(janela)) {
        visto.texto = caixa->text();
        visto.formato = caixa->textFormat();
    }

    if (resposta.botao.isEmpty()) {
        if (auto *dialogo = qobject_cast<QDialog *>(janela)) {
            m_vistos.append(visto);
            m_respostas.dequeue();
            dialogo->reject();
            return true;
        }
        return false;
    }
    const auto botoes = janela->findChildren<QAbstractButton *>();
    for (QAbstractButton *botao : botoes) {
        // A button of a box opened over this window belongs to the box, not to the window.
        if (botao->isVisible() && botao->window() == janela
            && semMnemonico(botao->text()) == semMnemonico(resposta.botao)) {
            // Recorded and dequeued before the click, so that code the click runs finds this
            // answer done; 'resposta' refers to the removed head and must not be read afterwards.
            m_vistos.append(visto);
            m_respostas.dequeue();
            botao->click();
            return true;
        }
    }
    // The answer stays at the head and is tried again at the next look.
    return false;
}
