#pragma once

#include <QPointer>

// Owns a window built on the heap for one nested loop (exec()). The window's parent may be
// destroyed while the loop runs (a logout, a shutdown), taking the window with it: the guard
// then reads false, and neither the window nor its parent may be touched again. Whatever is
// left when the guard goes is deleted with it.
template <class Janela>
class JanelaGuardada
{
public:
    explicit JanelaGuardada(Janela *janela)
        : m_janela(janela)
    {}
    ~JanelaGuardada() { delete m_janela.data(); }
    JanelaGuardada(const JanelaGuardada &) = delete;
    JanelaGuardada &operator=(const JanelaGuardada &) = delete;

    Janela *get() const { return m_janela.data(); }
    Janela *operator->() const { return m_janela.data(); }
    explicit operator bool() const { return !m_janela.isNull(); }

private:
    QPointer<Janela> m_janela;
};
