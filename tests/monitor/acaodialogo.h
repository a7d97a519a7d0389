#pragma once

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QTimer>

#include <functional>

// Acts on the next modal dialog with the given title from inside the event loop the dialog
// runs: reads its widgets, changes them, and accepts or rejects it as a test needs.
class AcaoDialogo : public QObject
{
public:
    AcaoDialogo(const QString &titulo, std::function<void(QDialog *)> acao)
        : m_titulo(titulo)
        , m_acao(std::move(acao))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { verificar(); });
        m_timer.start();
    }

    bool executada() const { return m_executada; }

private:
    void verificar()
    {
        const auto janelas = QApplication::topLevelWidgets();
        for (QWidget *janela : janelas) {
            auto *dialogo = qobject_cast<QDialog *>(janela);
            if (dialogo && dialogo->isVisible() && dialogo->isModal()
                && dialogo->windowTitle() == m_titulo) {
                m_timer.stop();
                m_executada = true;
                m_acao(dialogo);
                return;
            }
        }
    }

    QString m_titulo;
    std::function<void(QDialog *)> m_acao;
    QTimer m_timer;
    bool m_executada = false;
};
