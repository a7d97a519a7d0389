#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QQueue>
#include <QString>
#include <QTimer>
#include <QWindow>

#include <functional>

class QPoint;
class QWidget;

// The X server's own account of the program's windows, and input at the server's level
// (XTest, through xdotool), for the tests that run on a virtual screen with a window manager
// (scripts/tela_virtual.py): a click so made goes through the server as an operator's does,
// and a menu's grab takes it and the pointer's Leave, which QTest's events, handed straight
// to a widget, never meet.
namespace telaX {

// Whether the program runs on an X screen and the tools are there.
bool disponivel();

// The windows the window manager keeps, from the bottom of its stacking to the top.
QList<WId> pilha();
// Whether the window manager stacks 'acima' over 'abaixo' (both of them in its list).
bool sobre(const QWidget *acima, const QWidget *abaixo);
// The window the window manager has made active.
WId ativa();
// The frame the window manager has drawn around 'janela' (its title bar on top), empty before
// it has framed it. Qt's own account of a frame may lag behind the window manager's.
QMargins moldura(const QWidget *janela);

// The pointer moves to 'global' and stays there.
bool mover(const QPoint &global);
// Moves there and clicks.
bool clicar(const QPoint &global, Qt::MouseButton botao = Qt::LeftButton);
// Presses the left button at 'de', takes the pointer to 'para' and lets go there (a window
// dragged by its title bar).
bool arrastar(const QPoint &de, const QPoint &para);
// Keys as xdotool names them ("Return", "ctrl+a").
bool tecla(const QString &teclas);
bool digitar(const QString &texto);

} // namespace telaX

// The steps of an operator's scenario, each taken from the event loop once what it waits for
// holds: a menu or a box the client opens runs a loop of its own, inside the test's wait, and
// holds the test's code until it closes, so the steps that act in it go on from a timer that
// fires in any loop. The scenario runs from its first step on: the test gives the steps, does
// its first input and waits for the last step.
class Roteiro : public QObject
{
public:
    // True when the step went well; false ends the scenario, failed.
    using Acao = std::function<bool()>;

    explicit Roteiro(int esperaMs);

    // 'acao' once 'condicao' holds, within the wait given per step.
    void quando(const QString &descricao, std::function<bool()> condicao, Acao acao);
    // Waits until every step was taken or one failed: true when every step was taken.
    bool executar();
    // What failed, or the step waited for in vain.
    QString falha() const { return m_falha; }

private:
    struct Passo
    {
        QString descricao;
        std::function<bool()> condicao;
        Acao acao;
    };

    void verificar();
    // Ends the scenario failed, closing the menus and dialogs its steps were taken in, so that
    // the test's wait, under their loops, gets control back.
    void falhar(const QString &falha);

    QQueue<Passo> m_passos;
    QTimer m_timer;
    QElapsedTimer m_relogio;
    QString m_falha;
    int m_esperaMs;
    bool m_ocupado = false;
};
