#pragma once

#include <dlfcn.h>

// Whether memory comes from the system's allocator: under AddressSanitizer freed blocks wait in
// its quarantine, resident, and a test of what an allocator hands back or of a peak's growth
// measures the sanitizer. Asked of the running program: the tests compile alike in both builds,
// and only the instrumented one links the sanitizers' runtime.
inline bool alocadorDoSistema()
{
    return dlsym(RTLD_DEFAULT, "__asan_init") == nullptr;
}
