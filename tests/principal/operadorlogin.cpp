/*
 * Answers login dialogs from a queue, polling for a visible one every 5 ms. Queuing an entry
 * starts the timer, each dialog found uses up the oldest entry, and a tick that finds the queue
 * empty stops the timer. This works while a modal dialog blocks the caller, because the dialog's
 * own event loop still delivers timer ticks.
 */
#include "principal/operadorlogin.h"

#include "principal/frmlogin.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <utility>

operadorLogin::operadorLogin(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &operadorLogin::verificar);
}

void operadorLogin::entrar(const Entrada &entrada)
{
    m_fila.enqueue(entrada);
    m_timer.start();
}

void operadorLogin::verificar()
{
    if (m_fila.isEmpty()) {
        m_timer.stop();
        return;
    }
    const auto janelas = QApplication::topLevelWidgets();
    for (QWidget *janela : janelas) {
        auto *dialogo = qobject_cast<frmLogin *>(janela);
        if (!dialogo || !dialogo->isVisible())
            continue;
        // Dequeued before any click: should a click open another event loop, a tick inside it must
        // not find this entry again.
        const Entrada entrada = m_fila.dequeue();
        if (const std::function<void()> antes = std::exchange(m_antes, nullptr))
            antes();
        if (entrada.cancelar) {
            dialogo->findChild<QPushButton *>(QStringLiteral("btnCancelar"))->click();
            return;
        }
        const QList<QPair<const char *, QString>> campos{{"txtUsuario", entrada.usuario},
                                                         {"txtLogin", entrada.login},
                                                         {"txtSenha", entrada.senha}};
        for (const auto &[nome, texto] : campos) {
            // Null skips the field, while an empty but non-null text clears it.
            if (texto.isNull())
                continue;
            auto *campo = dialogo->findChild<QLineEdit *>(QLatin1String(nome));
            campo->clear();
            QTest::keyClicks(campo, texto);
        }
        dialogo->findChild<QCheckBox *>(QStringLiteral("chkModoConfiguracao"))
            ->setChecked(entrada.modoConfiguracao);
        dialogo->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        return;
    }
}
