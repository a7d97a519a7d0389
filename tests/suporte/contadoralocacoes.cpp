#include "suporte/contadoralocacoes.h"

#include <cstdlib>
#include <new>

// The program's own operator new and delete, counted per thread so that another thread's
// work does not blur a count. Every non-array, non-aligned form is replaced together, so that
// what one allocates the other frees (the sanitizers check that pairing); the array and aligned
// forms stay the library's.
namespace {
thread_local qint64 t_alocacoes = 0;

void *alocar(std::size_t tamanho) noexcept
{
    ++t_alocacoes;
    return std::malloc(tamanho != 0 ? tamanho : 1);
}
} // namespace

qint64 alocacoesDaLinha()
{
    return t_alocacoes;
}

void *operator new(std::size_t tamanho)
{
    if (void *memoria = alocar(tamanho))
        return memoria;
    throw std::bad_alloc();
}

void *operator new(std::size_t tamanho, const std::nothrow_t &) noexcept
{
    return alocar(tamanho);
}

void operator delete(void *memoria) noexcept
{
    std::free(memoria);
}

void operator delete(void *memoria, std::size_t) noexcept
{
    std::free(memoria);
}

void operator delete(void *memoria, const std::nothrow_t &) noexcept
{
    std::free(memoria);
}
