#pragma once

#include <cstddef>
#include <functional>

#include <ucontext.h>

// A routine on a stack of its own that can stop in the middle (suspender) and go on later
// from the same point (retomar). The connection's reader runs each packet's handler on it:
// a handler that runs out of bytes stops where it is, the event loop runs on, and the
// handler resumes when the rest has come, with its locals as it left them. Everything stays
// on the thread that owns the routine; nothing runs concurrently.
class leitorRetomavel
{
public:
    // The routine must never return: it suspends at a point where it holds nothing and is
    // discarded there.
    explicit leitorRetomavel(std::function<void()> rotina);
    ~leitorRetomavel();

    leitorRetomavel(const leitorRetomavel &) = delete;
    leitorRetomavel &operator=(const leitorRetomavel &) = delete;

    // Whether the stack could be had; a routine without one cannot run.
    bool valido() const { return m_pilha != nullptr; }
    // Runs the routine until it suspends. Not to be called from the routine itself.
    void retomar();
    // From the routine: back to whoever resumed it.
    void suspender();
    // Whether the routine is running now (resumed and not yet suspended).
    bool rodando() const { return m_rodando; }

private:
    static void entrada(unsigned alto, unsigned baixo);

    std::function<void()> m_rotina;
    void *m_pilha = nullptr;
    size_t m_tamanho = 0;
    ucontext_t m_contexto{};
    ucontext_t m_chamador{};
    // The resumer's stack, for the address sanitizer's bookkeeping of stack switches.
    const void *m_pilhaChamador = nullptr;
    size_t m_tamanhoChamador = 0;
    bool m_iniciado = false;
    bool m_rodando = false;
};
