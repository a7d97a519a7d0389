#include "suporte/executor.h"

#include <QTest>

#include <cstdio>
#include <memory>
#include <vector>

std::map<std::string, ExecutorTestes::Fabrica> &ExecutorTestes::registro()
{
    static std::map<std::string, Fabrica> classes;
    return classes;
}

int ExecutorTestes::executar(int argc, char **argv)
{
    std::string escolhida;
    std::vector<char *> argumentos{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (escolhida.empty() && argv[i][0] != '-' && registro().count(argv[i]))
            escolhida = argv[i];
        else
            argumentos.push_back(argv[i]);
    }

    int falhas = 0;
    for (const auto &[nome, fabrica] : registro()) {
        if (!escolhida.empty() && nome != escolhida)
            continue;
        std::unique_ptr<QObject> teste(fabrica());
        falhas += QTest::qExec(teste.get(), static_cast<int>(argumentos.size()), argumentos.data());
    }
    return falhas;
}
