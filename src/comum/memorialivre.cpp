/*
 * Calls malloc_trim only when __GLIBC__ is already defined at the #if; otherwise the function is
 * empty.
 */
#include "comum/memorialivre.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void devolverMemoriaLivre()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
