#!/usr/bin/env python3
"""Compiles each folder's batched sources together in one unit, so that a name one source keeps
to itself (a file-scope constant, a type or a function of its anonymous namespace, a static
function) meets every other source's of its target and folder, wherever the batches' boundaries
fall.

The build compiles a folder's sources a few at a time (velto_lotes_unidade, CMakeLists.txt), and
which sources share a batch changes whenever one is added or taken out before them. For each
folder of more than one batch the build writes a unit including all of them in the batches'
order, listed in BUILD/lotes_juntos.txt with its target and first batch; this check compiles each
such unit with that batch's command, syntax only, and names each clash by its name and the two
files and lines where it meets itself. Before that it refuses a name private to one source that
another source of its batched folder defines too (scripts/nomes_privados.py), which may compile
without an error and change what a call picks; the first share (--parte 1/N) does that.

    scripts/lotes_juntos.py [--jobs N] [--parte K/N] [--unidades LIST] BUILD
        BUILD       a build folder configured with batches (compile_commands.json)
        --jobs      units compiled at once (1)
        --parte     the K-th of N shares of the units, dealt by what each costs (its sources'
                    bytes, its headers' share), so that N runs side by side compile them all
        --unidades  the list of units to compile (BUILD/lotes_juntos.txt otherwise): lines of
                    target, unit and first batch, separated by tabs
    Exits 1 and names every clash.
"""
import argparse
import concurrent.futures
import functools
import json
import os
import re
import shlex
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ajuda  # noqa: E402
import nomes_privados  # noqa: E402

RAIZ = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
DIAGNOSTICO = re.compile(r"^(.+?):(\d+):(?:\d+:)? (fatal error|error|warning|note): (.*)$")
INCLUSAO = re.compile(r'^#include "([^"]+)"', re.MULTILINE)
# A precompiled header, however the compiler is handed it (clang's -include-pch, GCC's -include).
PCH = re.compile(r"cmake_pch\.(hxx|h)(\.pch|\.gch)?$")
CONSELHO = ("A name a source keeps to itself is its own in its target's folder: name it after "
            "the file, or keep it in a namespace named after the file (docs/building.md).")


def comandos(build):
    """compile_commands.json as {source's absolute path: (folder, arguments)}."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as arquivo:
        entradas = json.load(arquivo)
    resultado = {}
    for entrada in entradas:
        argumentos = entrada.get("arguments") or shlex.split(entrada["command"])
        caminho = os.path.normpath(os.path.join(entrada["directory"], entrada["file"]))
        resultado[caminho] = (entrada["directory"], argumentos)
    return resultado


def so_sintaxe(argumentos, lote, unidade, pasta):
    """The batch's command turned into a syntax-only compile of the whole unit, every error
    reported, without the dependency file or the object the build's own compile writes."""
    novos = []
    pular = False
    for argumento in argumentos:
        if pular:
            pular = False
        elif argumento in ("-o", "-MT", "-MF", "-MQ"):
            pular = True
        elif argumento in ("-MD", "-MMD", "-c"):
            continue
        elif os.path.normpath(os.path.join(pasta, argumento)) == lote:
            novos.append(unidade)
        else:
            novos.append(argumento)
    # Every error, without colours (the caret lines are left aside when the errors are read):
    # GCC reports them all by default, clang stops at twenty.
    limite = ["-ferror-limit=0"] if e_clang(novos[0]) else []
    return novos + ["-fsyntax-only", "-fdiagnostics-color=never"] + limite


@functools.lru_cache(maxsize=None)
def e_clang(compilador):
    """Whether the compiler is clang, by what it says of itself (c++ may be either)."""
    try:
        r = subprocess.run([compilador, "--version"], capture_output=True, text=True)
    except OSError:
        return False
    return "clang" in r.stdout.lower()


def da_raiz(pasta, caminho):
    absoluto = os.path.normpath(os.path.join(pasta, caminho))
    relativo = os.path.relpath(absoluto, RAIZ)
    return absoluto if relativo.startswith("..") else relativo


def choques(saida, pasta):
    """Each error of the compiler's output with the notes after it, its paths from the root."""
    grupos = []
    for linha in saida.splitlines():
        achado = DIAGNOSTICO.match(linha)
        if not achado:
            continue
        arquivo, numero, tipo, texto = achado.groups()
        onde = "%s:%s" % (da_raiz(pasta, arquivo), numero)
        if tipo == "note":
            if grupos:
                grupos[-1].append("      %s: %s" % (onde, texto))
        else:
            grupos.append(["  %s: %s" % (onde, texto)])
    return grupos


def verificar(alvo, unidade, lote, todos):
    """Compiles one folder's whole unit: (its sources, the refusal or None)."""
    with open(unidade, encoding="utf-8") as arquivo:
        fontes = INCLUSAO.findall(arquivo.read())
    pastaFontes = os.path.dirname(fontes[0]) if fontes else unidade
    if lote not in todos:
        return fontes, "%s, %s: no command for %s in compile_commands.json" % (
            alvo, pastaFontes, lote)
    pasta, argumentos = todos[lote]
    r = subprocess.run(so_sintaxe(argumentos, lote, unidade, pasta), cwd=pasta,
                       capture_output=True, text=True)
    if r.returncode == 0:
        return fontes, None
    grupos = choques(r.stdout + r.stderr, pasta)
    corpo = ("\n".join("\n".join(g) for g in grupos) if grupos
             else (r.stdout + r.stderr).rstrip())
    return fontes, ("%s, %s: its %d batched sources do not compile in one unit:\n%s"
                    % (alvo, pastaFontes, len(fontes), corpo))


def privados_da_unidade(alvo, unidade, lote):
    """The names private to two of a listed unit's sources, under the unit's folder."""
    with open(unidade, encoding="utf-8") as arquivo:
        fontes = [os.path.join(RAIZ, f) for f in INCLUSAO.findall(arquivo.read())]
    achados = nomes_privados.choques(fontes)
    if not achados:
        return []
    return ["%s, %s: a name private to a source defined in another of its folder, which "
            "compiles with it:\n  %s" % (alvo, os.path.dirname(da_raiz(RAIZ, fontes[0])),
                                         "\n  ".join(achados))]


def peso(linha, todos):
    """What a unit's compile costs, roughly: the bytes of its sources, and its headers' share,
    which a unit pays once whatever its size: as much as some 150 KB of sources with a
    precompiled header (the libraries'), 450 KB without one (the tests')."""
    _, unidade, lote = linha
    with open(unidade, encoding="utf-8") as arquivo:
        fontes = INCLUSAO.findall(arquivo.read())
    caminhos = (os.path.join(RAIZ, fonte) for fonte in fontes)
    pch = any(PCH.search(a) for a in todos.get(lote, ("", []))[1])
    return (150000 if pch else 450000) + sum(os.path.getsize(c) for c in caminhos
                                             if os.path.exists(c))


def parte(linhas, texto, todos):
    """Share K of N: each unit, the costliest first, goes to the share that has least so far."""
    k, n = (int(x) for x in texto.split("/"))
    if not 1 <= k <= n:
        sys.exit("--parte %s: K runs from 1 to N" % texto)
    cargas = [0] * n
    partes = [[] for _ in range(n)]
    for linha in linhas:
        menor = cargas.index(min(cargas))
        cargas[menor] += peso(linha, todos)
        partes[menor].append(linha)
    return partes[k - 1]


def main():
    ajuda.responder(__doc__)
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--jobs", type=int, default=1)
    parser.add_argument("--parte")
    parser.add_argument("--unidades")
    parser.add_argument("build")
    opcoes = parser.parse_args()
    build = os.path.abspath(opcoes.build)
    lista = opcoes.unidades or os.path.join(build, "lotes_juntos.txt")
    if not os.path.exists(lista):
        sys.exit("%s is missing: configure %s again (scripts/compilar.sh)" % (lista, build))
    with open(lista, encoding="utf-8") as arquivo:
        linhas = [linha.split("\t") for linha in arquivo.read().splitlines() if linha.strip()]
    todos = comandos(build)
    # The costliest units first, so that the last to finish is a small one.
    linhas.sort(key=lambda linha: (-peso(linha, todos), linha[1]))
    if opcoes.parte:
        linhas = parte(linhas, opcoes.parte, todos)
    # Names private to two sources of one batched folder, which may compile together and
    # overload each other silently: read from the sources, once, by the first share.
    recusas = []
    if opcoes.unidades:
        recusas += [r for linha in linhas for r in privados_da_unidade(*linha)]
    elif not opcoes.parte or opcoes.parte.startswith("1/"):
        recusas += nomes_privados.conferir(build)
    total = 0
    with concurrent.futures.ThreadPoolExecutor(max(1, opcoes.jobs)) as executor:
        for fontes, recusa in executor.map(lambda linha: verificar(*linha, todos), linhas):
            total += len(fontes)
            if recusa:
                recusas.append(recusa)
    if recusas:
        print("\n\n".join(recusas))
        print("\n" + CONSELHO)
        return 1
    print("%d whole units of folders, %d sources: each compiles" % (len(linhas), total))
    return 0


if __name__ == "__main__":
    sys.exit(main())
