#pragma once

// LeakSanitizer's switches: the sanitizers' runtime defines them in the instrumented build; in
// the normal one they stay null (weak), so that one object file serves both builds.
extern "C" {
void __lsan_disable() __attribute__((weak));
void __lsan_enable() __attribute__((weak));
}

// While it lives, the blocks this thread allocates are left out of LeakSanitizer's report.
// The offscreen platform that the application object loads never frees its screen: left in the
// report, those blocks made every test program start the symbolizer as it ended, only to match
// them against the suppressions.
class ForaDoRelatorioDeVazamentos
{
public:
    ForaDoRelatorioDeVazamentos()
    {
        if (__lsan_disable)
            __lsan_disable();
    }
    ~ForaDoRelatorioDeVazamentos()
    {
        if (__lsan_enable)
            __lsan_enable();
    }
    ForaDoRelatorioDeVazamentos(const ForaDoRelatorioDeVazamentos &) = delete;
    ForaDoRelatorioDeVazamentos &operator=(const ForaDoRelatorioDeVazamentos &) = delete;
};
