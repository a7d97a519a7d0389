#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QQueue>
#include <QTimer>
#include <QWidget>

#include <functional>

// Acts on the modal windows that open one after another in nested event loops, each in its
// turn, matched by title: a report dialog, a refusal box, the dialog that comes back... Each
// window is acted on once; the texts of message boxes are kept.
class RoteiroDialogos : public QObject
{
public:
    using Acao = std::function<void(QWidget *)>;

    RoteiroDialogos()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { verificar(); });
    }

    RoteiroDialogos &depois(const QString &titulo, Acao acao)
    {
        m_passos.enqueue({titulo, std::move(acao)});
        m_timer.start();
        return *this;
    }

    // Presses the button of that text (mnemonics ignored) on the next window of that title.
    RoteiroDialogos &clicar(const QString &titulo, const QString &botao)
    {
        return depois(titulo, [botao](QWidget *janela) { pressionar(janela, botao); });
    }

    static void pressionar(QWidget *janela, const QString &texto)
    {
        const auto botoes = janela->findChildren<QAbstractButton *>();
        for (QAbstractButton *b : botoes) {
            if (b->text().remove(QLatin1Char('&')) == QString(texto).remove(QLatin1Char('&'))) {
                b->click();
                return;
            }
        }
    }

    bool concluido() const { return m_passos.isEmpty(); }
    const QStringList &textos() const { return m_textos; }
    const QStringList &titulos() const { return m_titulos; }

private:
    struct Passo
    {
        QString titulo;
        Acao acao;
    };

    void verificar()
    {
        if (m_passos.isEmpty()) {
            m_timer.stop();
            return;
        }
        const auto janelas = QApplication::topLevelWidgets();
        for (QWidget *janela : janelas) {
            if (!janela->isVisible() || !janela->isModal() || tratada(janela)
                || janela->windowTitle() != m_passos.head().titulo)
                continue;
            m_tratadas.append(janela);
            m_titulos.append(janela->windowTitle());
            if (auto *caixa = qobject_cast<QMessageBox *>(janela))
                m_textos.append(caixa->text());
            const Passo passo = m_passos.dequeue();
            passo.acao(janela);
            return;
        }
    }

    bool tratada(QWidget *janela) const
    {
        for (const QPointer<QWidget> &p : m_tratadas)
            if (p == janela)
                return true;
        return false;
    }

    QQueue<Passo> m_passos;
    QList<QPointer<QWidget>> m_tratadas;
    QStringList m_textos;
    QStringList m_titulos;
    QTimer m_timer;
};
