#!/usr/bin/env python3
"""moc through the cache the build folders share (scripts/moc_em_cache.py): a second build
folder takes the first one's output and gets a dependency file of its own; an output pruned
from under its entry is written again; a changed header the input includes, another depth of
build folder or moc's own failure are never served from the cache; and the build hands AUTOMOC
the cache in place of moc.
Usage: tst_mocemcache.py MOC BUILD"""
import os
import shutil
import stat
import subprocess
import sys
import tempfile

raiz = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
script = os.path.join(raiz, "scripts", "moc_em_cache.py")

CLASSE = """#pragma once
#include "base.h"
#include <QObject>
class Janela : public QObject
{
    Q_OBJECT
public:
    BASE_SINAIS
};
"""

falhas = []


def conferir(condicao, texto):
    if not condicao:
        falhas.append(texto)


def ler(caminho):
    with open(caminho, encoding="utf-8") as arquivo:
        return arquivo.read()


def escrever(caminho, texto):
    os.makedirs(os.path.dirname(caminho), exist_ok=True)
    with open(caminho, "w", encoding="utf-8") as arquivo:
        arquivo.write(texto)


def main():
    moc, build_real = sys.argv[1], sys.argv[2]
    tmp = tempfile.mkdtemp()
    try:
        fontes = os.path.join(tmp, "clone")
        cache = os.path.join(tmp, "cache")
        marcas = os.path.join(tmp, "chamadas")
        # moc as the cache sees it: the real one, leaving a mark at each run.
        contador = os.path.join(tmp, "moc")
        escrever(contador, '#!/bin/sh\necho x >> "%s"\nexec "%s" "$@"\n' % (marcas, moc))
        os.chmod(contador, stat.S_IRWXU)
        escrever(os.path.join(fontes, "src", "base.h"), "#define BASE_SINAIS\n")
        escrever(os.path.join(fontes, "src", "janela.h"), CLASSE)

        def rodar(build, ambiente=None):
            saida = os.path.join(build, "src", "auto", "moc_janela.cpp")
            os.makedirs(os.path.dirname(saida), exist_ok=True)
            if os.path.exists(marcas):
                os.remove(marcas)
            feito = subprocess.run(
                [sys.executable, script, contador, fontes, build, cache,
                 "-I" + os.path.join(fontes, "src"), "-DQT_CORE_LIB", "-o", saida,
                 "--output-dep-file", os.path.join(fontes, "src", "janela.h")],
                capture_output=True, text=True, env=dict(os.environ, **(ambiente or {})))
            chamadas = len(ler(marcas).split()) if os.path.exists(marcas) else 0
            return feito, saida, chamadas

        primeiro, saida1, chamadas = rodar(os.path.join(fontes, "build"))
        conferir(primeiro.returncode == 0 and chamadas == 1,
                 "first run: moc should run once (%d, %s)" % (chamadas, primeiro.stderr))
        segundo, saida2, chamadas = rodar(os.path.join(fontes, "build-fuzz"))
        conferir(segundo.returncode == 0 and chamadas == 0,
                 "second build folder: served without moc (%d runs)" % chamadas)
        conferir(ler(saida1) == ler(saida2), "second build folder: another output")
        dependencias = ler(saida2 + ".d")
        conferir(dependencias.startswith(saida2 + ": ")
                 and os.path.join(fontes, "src", "base.h") in dependencias
                 and os.path.join(fontes, "build") + "/" not in dependencias,
                 "second build folder: dependency file %r" % dependencias[:200])

        # An output pruned from under its entry is written again by moc, then served.
        for saida in os.listdir(os.path.join(cache, "saidas")):
            os.remove(os.path.join(cache, "saidas", saida))
        for esperadas in (1, 0):
            _, _, chamadas = rodar(os.path.join(fontes, "build-fuzz"))
            conferir(chamadas == esperadas, "pruned output: %d runs of moc, not %d"
                     % (chamadas, esperadas))

        _, _, chamadas = rodar(os.path.join(fontes, "build-fuzz"),
                               {"VELTO_MOC_SEM_CACHE": "1"})
        conferir(chamadas == 1, "VELTO_MOC_SEM_CACHE=1: moc should run (%d runs)" % chamadas)

        escrever(os.path.join(fontes, "src", "base.h"),
                 "#define BASE_SINAIS Q_SIGNAL void mudou();\n")
        _, saida3, chamadas = rodar(os.path.join(fontes, "build-fuzz"))
        conferir(chamadas == 1 and "mudou" in ler(saida3),
                 "changed include: moc should run again (%d runs)" % chamadas)

        # The output names its input from its own folder: a deeper build folder gets its own.
        _, saida4, chamadas = rodar(os.path.join(fontes, "fora", "build"))
        conferir(chamadas == 1 and '"../../../../src/janela.h"' in ler(saida4),
                 "deeper build folder: moc should run (%d runs)" % chamadas)

        escrever(os.path.join(fontes, "src", "janela.h"),
                 CLASSE.replace("public:", "Q_PROPERTY(int)\npublic:"))
        for vez in (1, 2):
            errado, _, chamadas = rodar(os.path.join(fontes, "build"))
            conferir(errado.returncode != 0 and chamadas == 1,
                     "moc's failure, run %d: not served (exit %d, %d runs)"
                     % (vez, errado.returncode, chamadas))

        ajuda = subprocess.run([sys.executable, script, contador, fontes, fontes, cache, "-v"],
                               capture_output=True, text=True)
        conferir(ajuda.returncode == 0 and "moc" in ajuda.stdout + ajuda.stderr,
                 "a run without -o goes to moc: %r" % ajuda.stdout)

        info = os.path.join(build_real, "src", "CMakeFiles", "velto_core_autogen.dir",
                            "AutogenInfo.json")
        conferir('moc-em-cache"' in ler(info), "AUTOMOC of the library does not use the cache")
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    for falha in falhas:
        print(falha)
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
