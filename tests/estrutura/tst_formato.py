#!/usr/bin/env python3
"""Every C++ source of the project is laid out as its .clang-format says: clang-format would
change nothing. A file that fails is put right with `clang-format -i FILE`.

    tst_formato.py
"""
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

RAIZ = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
PASTAS = ("src", "tests", "bench", "fuzz", "imagens")
LOTE = 40


def fontes():
    for pasta in PASTAS:
        for base, dirs, arquivos in os.walk(os.path.join(RAIZ, pasta)):
            dirs[:] = sorted(d for d in dirs if not d.startswith("."))
            for nome in sorted(arquivos):
                if nome.endswith((".cpp", ".h")):
                    yield os.path.join(base, nome)


def verificar(lote):
    r = subprocess.run(["clang-format", "--dry-run", "-Werror", "--style=file"] + lote,
                       capture_output=True, text=True, cwd=RAIZ)
    if r.returncode == 0:
        return []
    # Each finding names its file first; keep one line a file.
    return sorted({linha.split(":", 1)[0] for linha in r.stderr.splitlines()
                   if linha.startswith("/") and ": error:" in linha})


def main():
    todas = list(fontes())
    lotes = [todas[i:i + LOTE] for i in range(0, len(todas), LOTE)]
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as executor:
        fora = sorted({f for achados in executor.map(verificar, lotes) for f in achados})
    for arquivo in fora:
        print("FAIL: %s differs from .clang-format (clang-format -i %s)"
              % (os.path.relpath(arquivo, RAIZ), os.path.relpath(arquivo, RAIZ)))
    print("format: %d of %d sources differ" % (len(fora), len(todas)))
    return 1 if fora or not todas else 0


if __name__ == "__main__":
    sys.exit(main())
