#pragma once

#include <QObject>

#include <functional>
#include <map>
#include <string>

// Registry of the test classes of one test executable. Each class registers itself with
// VELTO_REGISTRAR_TESTE; the executable runs the class named by its first argument, or all.
// "--parte K/N" after the class runs only the K-th of N shares of its functions' rows (each row of
// a data-driven function, each function without rows, dealt in turn as Qt Test lists them), so
// that a long class runs as N tests side by side. Its main() (suporte/principalnucleo.cpp below
// the windows, suporte/principaljanelas.cpp above them) makes the application object first.
class ExecutorTestes
{
public:
    using Fabrica = std::function<QObject *()>;

    static std::map<std::string, Fabrica> &registro();
    static int executar(int argc, char **argv);
};

struct RegistroTeste
{
    RegistroTeste(const char *nome, ExecutorTestes::Fabrica fabrica)
    {
        ExecutorTestes::registro()[nome] = std::move(fabrica);
    }
};

#define VELTO_REGISTRAR_TESTE(Classe)                                                              \
    static const RegistroTeste registro_##Classe(#Classe, [] { return new Classe; });

// A class that needs a real X screen with a window manager and input at the X server's level:
// CTest runs it through scripts/tela_virtual.py, with the label "tela", rather than offscreen
// (tests/CMakeLists.txt).
#define VELTO_REGISTRAR_TESTE_TELA(Classe) VELTO_REGISTRAR_TESTE(Classe)
