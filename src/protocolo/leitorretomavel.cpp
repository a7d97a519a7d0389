/*
 * Gives a routine its own mapped stack and switches between it and the caller's with ucontext. The
 * first retomar builds the context and enters through entrada; later ones continue after the swap
 * inside suspender. Each swap is bracketed by iniciarTroca and concluirTroca, which do work only
 * under the address sanitizer.
 */
#include "protocolo/leitorretomavel.h"

#include <QtGlobal>

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELTO_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VELTO_ASAN 1
#endif

#ifdef VELTO_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// Reserved, not committed: only the pages a handler touches take memory. A handler can open a
// modal box, whose event loop runs on this stack too.
constexpr size_t TAMANHO_PILHA = 8u * 1024u * 1024u;

// Called just before a swap with the bounds of the stack about to be entered; 'salvo' keeps the
// sanitizer's state for the stack being left.
void iniciarTroca(void **salvo, const void *pilha, size_t tamanho)
{
#ifdef VELTO_ASAN
    __sanitizer_start_switch_fiber(salvo, pilha, tamanho);
#else
    Q_UNUSED(salvo)
    Q_UNUSED(pilha)
    Q_UNUSED(tamanho)
#endif
}

// Called first thing after a swap, on the stack just entered, with what that stack saved when it
// was left.
void concluirTroca(void *salvo, const void **pilhaAnterior, size_t *tamanhoAnterior)
{
#ifdef VELTO_ASAN
    __sanitizer_finish_switch_fiber(salvo, pilhaAnterior, tamanhoAnterior);
#else
    Q_UNUSED(salvo)
    Q_UNUSED(pilhaAnterior)
    Q_UNUSED(tamanhoAnterior)
#endif
}

} // namespace

leitorRetomavel::leitorRetomavel(std::function<void()> rotina)
    : m_rotina(std::move(rotina))
{
    void *area = ::mmap(nullptr, TAMANHO_PILHA, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
    // The members stay null and zero, which is how valido() reports the failure.
    if (area == MAP_FAILED)
        return;
    // A guard page at the low end turns an overflow into a fault instead of silent damage.
    const auto pagina = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    ::mprotect(area, pagina, PROT_NONE);
    m_pilha = area;
    m_tamanho = TAMANHO_PILHA;
}

leitorRetomavel::~leitorRetomavel()
{
    Q_ASSERT(!m_rodando);
    // Unmapping does not unwind the routine's frames: destructors of locals still on that stack
    // never run.
    if (m_pilha)
        ::munmap(m_pilha, m_tamanho);
}

void leitorRetomavel::entrada(unsigned alto, unsigned baixo)
{
    // Joins the halves split by retomar: 0x7F12 and 0x34567890 give 0x7F1234567890.
    auto *leitor = reinterpret_cast<leitorRetomavel *>(uintptr_t((uint64_t(alto) << 32) | baixo));
    // Null because this stack has never been left, so it has no saved state. The caller's bounds
    // are recorded here for the first suspender.
    concluirTroca(nullptr, &leitor->m_pilhaChamador, &leitor->m_tamanhoChamador);
    leitor->m_rotina();
    // The routine never returns; should it, nothing may resume it again.
    qFatal("leitorRetomavel: a rotina retornou");
}

void leitorRetomavel::retomar()
{
    Q_ASSERT(valido() && !m_rodando);
    if (!m_iniciado) {
        ::getcontext(&m_contexto);
        m_contexto.uc_stack.ss_sp = m_pilha;
        m_contexto.uc_stack.ss_size = m_tamanho;
        m_contexto.uc_link = nullptr;
        // makecontext passes int-sized arguments, so the pointer travels in two 32-bit halves. The
        // object must stay at this address until the first entry has read it.
        const auto endereco = reinterpret_cast<uintptr_t>(this);
        ::makecontext(&m_contexto, reinterpret_cast<void (*)()>(&leitorRetomavel::entrada), 2,
                      unsigned(uint64_t(endereco) >> 32), unsigned(endereco & 0xFFFFFFFFu));
        m_iniciado = true;
    }
    m_rodando = true;
    void *salvo = nullptr;
    iniciarTroca(&salvo, m_pilha, m_tamanho);
    ::swapcontext(&m_chamador, &m_contexto);
    // Reached once suspender swaps back, by which time it has already cleared m_rodando.
    concluirTroca(salvo, nullptr, nullptr);
}

void leitorRetomavel::suspender()
{
    Q_ASSERT(m_rodando);
    m_rodando = false;
    void *salvo = nullptr;
    iniciarTroca(&salvo, m_pilhaChamador, m_tamanhoChamador);
    ::swapcontext(&m_contexto, &m_chamador);
    // Runs at the next retomar, which may come from another stack, so the caller's bounds are
    // taken afresh.
    concluirTroca(salvo, &m_pilhaChamador, &m_tamanhoChamador);
}
