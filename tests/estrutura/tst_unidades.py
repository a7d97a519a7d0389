#!/usr/bin/env python3
"""The build's units, on a build that scripts/compilar.sh configured: every folder of several
batches has its whole unit listed, holding its batches' sources in their order; each such unit
compiles (scripts/lotes_juntos.py), so that no name one source keeps to itself meets another's
whatever batch they come to share; no name private to one source is defined by another of its
folder (scripts/nomes_privados.py); the check refuses planted clashes between a folder's first and
last sources, a whole batch of others between them so that no batch of the build holds both (a
private constant defined twice, a private type hiding a header's, and two private functions of
one name that compile together and overload each other), naming the name and both places; and
every unit compiles with the project's warnings as errors.

    tst_unidades.py BUILD [--parte K/N]   part K of N compiles its share of the whole units
                                          (scripts/lotes_juntos.py --parte); the first part
                                          checks the rest as well
"""
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

RAIZ = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SCRIPT = os.path.join(RAIZ, "scripts", "lotes_juntos.py")
LOTE = re.compile(r"^(.*)_(\d+)\.cpp$")
INCLUSAO = re.compile(r'^#include "([^"]+)"', re.MULTILINE)
AVISOS = ("-Wall", "-Wextra", "-Werror")
LOTE_CACHE = re.compile(r"^VELTO_LOTE_UNIDADE:\w+=(\d+)$", re.MULTILINE)

# Two sources of one folder, the first and the last, a whole batch of others between them: the
# build's batches never put them together, one unit does.
CONSTANTE = (
    "namespace {\nconstexpr uint32_t TAM_PLANTADO = 64;\n}\n"
    "uint32_t tamanhoPrimeiro() { return TAM_PLANTADO; }\n",
    "namespace {\nconstexpr size_t TAM_PLANTADO = 4096;\n}\n"
    "size_t tamanhoUltimo() { return TAM_PLANTADO; }\n")
# A type of the last source's own that takes the name of a header's type the first one reads.
TIPO = (
    '#include "protocolo/elementoveiculo.h"\n'
    "size_t tamanhoPrimeiro() { return sizeof(elementoVeiculo); }\n",
    "namespace {\nstruct elementoVeiculo\n{\n    int id = 0;\n};\n}\n"
    "int idUltimo() { return elementoVeiculo().id; }\n")
# Two functions of one name private to two sources: they compile together, without a warning,
# and the last source's elemento(5) then calls the first's, an exact match (6 where it meant 10).
SOBRECARGA = (
    "namespace {\nint elemento(int v) { return v + 1; }\n}\n"
    "int primeiro() { return elemento(1); }\n",
    "static long elemento(long v) { return v * 2; }\n"
    "long ultimo() { return elemento(5) + elemento(5L); }\n")
DISTINTOS = (
    "namespace {\nconstexpr uint32_t TAM_PRIMEIRO = 64;\n}\n"
    "uint32_t tamanhoPrimeiro() { return TAM_PRIMEIRO; }\n",
    "namespace {\nconstexpr size_t TAM_ULTIMO = 4096;\n}\n"
    "size_t tamanhoUltimo() { return TAM_ULTIMO; }\n")


def ler(caminho):
    with open(caminho, encoding="utf-8") as arquivo:
        return arquivo.read()


def entradas(build):
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as arquivo:
        return json.load(arquivo)


def caminho(entrada):
    return os.path.normpath(os.path.join(entrada["directory"], entrada["file"]))


def argumentos(entrada):
    return entrada.get("arguments") or shlex.split(entrada["command"])


def listadas(build):
    """lotes_juntos.txt: [(target, unit, first batch)]."""
    return [tuple(linha.split("\t")) for linha in ler(os.path.join(build, "lotes_juntos.txt"))
            .splitlines() if linha.strip()]


def cobertura(build, falhas):
    """Every folder the build compiles in several batches has its whole unit listed, holding the
    batches' sources in their order, and no other unit is listed."""
    pastas = {}
    for entrada in entradas(build):
        arquivo = caminho(entrada)
        achado = LOTE.match(os.path.basename(arquivo))
        if os.path.basename(os.path.dirname(arquivo)) == "lotes" and achado:
            chave = os.path.join(os.path.dirname(arquivo), achado.group(1))
            pastas.setdefault(chave, {})[int(achado.group(2))] = arquivo
    esperadas = {}
    for chave, lotes in pastas.items():
        if len(lotes) > 1:
            fontes = []
            for numero in sorted(lotes):
                fontes += INCLUSAO.findall(ler(lotes[numero]))
            esperadas[lotes[0]] = fontes
    achadas = {}
    for _, unidade, primeiro in listadas(build):
        achadas[primeiro] = INCLUSAO.findall(ler(unidade))
    for primeiro in sorted(set(esperadas) | set(achadas)):
        if esperadas.get(primeiro) != achadas.get(primeiro):
            falhas.append("the whole unit of %s does not hold its batches' sources:\n"
                          "  batches: %s\n  listed:  %s"
                          % (primeiro, esperadas.get(primeiro), achadas.get(primeiro)))
    return len(esperadas)


def lote_unidade(build):
    """The build's sources a batch (VELTO_LOTE_UNIDADE)."""
    return int(LOTE_CACHE.search(ler(os.path.join(build, "CMakeCache.txt"))).group(1))


def plantar(build, tmp, nome, par):
    """Runs the check on a planted folder, with a library batch's command: the pair's first
    source, a batch of others, the pair's last. (exit code, output, the pair's two sources)."""
    alvo, _, primeiro = next(linha for linha in listadas(build) if linha[0] == "velto_nucleo")
    textos = [par[0]] + ["int outra%d() { return %d; }\n" % (i, i)
                         for i in range(lote_unidade(build))]
    fontes = []
    for indice, texto in enumerate(textos + [par[1]]):
        fonte = os.path.join(tmp, "%s_%d.cpp" % (nome, indice))
        with open(fonte, "w", encoding="utf-8") as arquivo:
            arquivo.write("#include <cstddef>\n#include <cstdint>\n" + texto)
        fontes.append(fonte)
    plantada = os.path.join(tmp, nome + ".cpp")
    with open(plantada, "w", encoding="utf-8") as arquivo:
        arquivo.write("".join('#include "%s"\n' % fonte for fonte in fontes))
    lista = os.path.join(tmp, nome + ".txt")
    with open(lista, "w", encoding="utf-8") as arquivo:
        arquivo.write("%s\t%s\t%s\n" % (alvo, plantada, primeiro))
    r = subprocess.run([sys.executable, SCRIPT, "--unidades", lista, build],
                       capture_output=True, text=True)
    return r.returncode, r.stdout + r.stderr, (fontes[0], fontes[-1])


def main():
    build = os.path.abspath(sys.argv[1])
    parte = sys.argv[3] if sys.argv[2:3] == ["--parte"] else "1/1"
    falhas = []
    r = subprocess.run([sys.executable, SCRIPT, "--parte", parte, build], capture_output=True,
                       text=True)
    if r.returncode != 0:
        falhas.append("the folders' sources do not compile each in one unit:\n"
                      + r.stdout + r.stderr)
    if not parte.startswith("1/"):
        print("\n\n".join(falhas) if falhas else r.stdout.strip())
        return 1 if falhas else 0

    todas = entradas(build)
    # The project's builds are clang's; GCC reports its warnings and goes on (CMakeLists.txt).
    if all("clang" in os.path.basename(argumentos(e)[0]) for e in todas):
        sem_avisos = sorted(os.path.relpath(caminho(e), RAIZ) for e in todas
                            if not all(a in argumentos(e) for a in AVISOS))
        if sem_avisos:
            falhas.append("units compiled without %s: %s"
                          % (" ".join(AVISOS), ", ".join(sem_avisos)))
    pastas = cobertura(build, falhas)
    if not listadas(build):
        print("\n\n".join(falhas) if falhas else "no folder of several batches: nothing to join")
        return 1 if falhas else 0

    with tempfile.TemporaryDirectory() as tmp:
        for nome, par, nomeado, lugares in (
                ("constante", CONSTANTE, "TAM_PLANTADO", None),
                ("tipo", TIPO, "elementoVeiculo", "src/protocolo/elementoveiculo.h"),
                ("sobrecarga", SOBRECARGA, "elemento", None)):
            codigo, saida, fontes = plantar(build, tmp, nome, par)
            esperados = [nomeado, fontes[1], lugares or fontes[0]]
            # The overloads compile together: the name's check refuses them, not the compiler.
            compilou = nome != "sobrecarga" or "do not compile" not in saida
            if codigo != 1 or any(e not in saida for e in esperados) or not compilou:
                falhas.append("a planted clash (%s) is not refused naming %s (exit code %d):\n%s"
                              % (nome, ", ".join(esperados), codigo, saida))
        codigo, saida, _ = plantar(build, tmp, "distintos", DISTINTOS)
        if codigo != 0:
            falhas.append("two sources with names of their own are refused:\n" + saida)

    if falhas:
        print("\n\n".join(falhas))
        return 1
    print("%s\n%d folders of several batches, each listed whole; the planted clashes refused"
          % (r.stdout.strip(), pastas))
    return 0


if __name__ == "__main__":
    sys.exit(main())
