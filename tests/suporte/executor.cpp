#include "suporte/executor.h"

#include <QProcess>
#include <QStringList>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// What class 'classe' of this program runs, in its order, as Qt Test names it on a command
// line: "function:row" for each row of a data-driven function, "function" for one without
// rows. Listed by a run of the program of its own (-datatags), which builds no fixture; empty
// when that run failed.
QStringList itensDaClasse(const char *programa, const std::string &classe)
{
    QProcess lista;
    lista.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    lista.start(QString::fromLocal8Bit(programa),
                {QString::fromStdString(classe), QStringLiteral("-datatags")});
    if (!lista.waitForFinished(-1) || lista.exitStatus() != QProcess::NormalExit
        || lista.exitCode() != 0)
        return {};
    QStringList itens;
    const QString saida = QString::fromLocal8Bit(lista.readAllStandardOutput());
    for (const QString &linha : saida.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // "<class> <function>[ <row>]"
        const QString funcao = linha.section(QLatin1Char(' '), 1, 1);
        const QString tag = linha.section(QLatin1Char(' '), 2);
        itens << (tag.isEmpty() ? funcao : funcao + QLatin1Char(':') + tag);
    }
    return itens;
}

// "K/N", 1 <= K <= N.
bool lerParte(const char *texto, int &parte, int &partes)
{
    return std::sscanf(texto, "%d/%d", &parte, &partes) == 2 && partes >= 1 && parte >= 1
           && parte <= partes;
}

} // namespace

std::map<std::string, ExecutorTestes::Fabrica> &ExecutorTestes::registro()
{
    static std::map<std::string, Fabrica> classes;
    return classes;
}

int ExecutorTestes::executar(int argc, char **argv)
{
    std::string escolhida;
    const char *textoParte = nullptr;
    std::vector<char *> argumentos{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (escolhida.empty() && argv[i][0] != '-' && registro().count(argv[i]))
            escolhida = argv[i];
        else if (std::strcmp(argv[i], "--parte") == 0 && i + 1 < argc)
            textoParte = argv[++i];
        else
            argumentos.push_back(argv[i]);
    }

    // The share's rows, named on the command line as if given by hand.
    std::vector<QByteArray> itensDaParte;
    if (textoParte) {
        int parte = 0;
        int partes = 0;
        if (escolhida.empty() || !lerParte(textoParte, parte, partes)) {
            std::fprintf(stderr, "--parte K/N needs a class and 1 <= K <= N, not %s\n", textoParte);
            return 1;
        }
        const QStringList itens = itensDaClasse(argv[0], escolhida);
        if (itens.isEmpty()) {
            std::fprintf(stderr, "could not list the rows of %s\n", escolhida.c_str());
            return 1;
        }
        for (int i = parte - 1; i < itens.size(); i += partes)
            itensDaParte.push_back(itens.at(i).toLocal8Bit());
        // More shares than rows: this one has nothing to run.
        if (itensDaParte.empty())
            return 0;
        for (QByteArray &item : itensDaParte)
            argumentos.push_back(item.data());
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
