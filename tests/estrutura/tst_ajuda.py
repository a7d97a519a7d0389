#!/usr/bin/env python3
"""Every script of scripts/ answers "--help" (and "-h") with its heading text, which lists its
options, and does nothing else: no package installed, no build, no program started. The tools
a script would reach for are stand-ins here that leave a mark when called."""
import os
import stat
import subprocess
import sys
import tempfile

raiz = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
scripts = os.path.join(raiz, "scripts")
# What a script runs once past its arguments: the package tools, the build, the screen.
FERRAMENTAS = ["apt-get", "sudo", "dpkg-query", "cmake", "ctest", "ninja", "xvfb-run",
               "openbox", "espeak-ng", "sox", "lupdate", "clang", "clang++"]


def cabecalho(caminho):
    """The script's heading: the shell comment under the first line, or the Python docstring."""
    with open(caminho, encoding="utf-8") as arquivo:
        linhas = arquivo.read().split("\n")
    if caminho.endswith(".py"):
        texto = "\n".join(linhas)
        inicio = texto.index('"""') + 3
        return texto[inicio:texto.index('"""', inicio)].strip().split("\n")[0]
    return linhas[1].lstrip("# ").rstrip()


def main():
    falhas = []
    with tempfile.TemporaryDirectory() as pasta:
        falsas = os.path.join(pasta, "bin")
        marcas = os.path.join(pasta, "chamadas")
        os.mkdir(falsas)
        for nome in FERRAMENTAS:
            caminho = os.path.join(falsas, nome)
            with open(caminho, "w", encoding="utf-8") as arquivo:
                arquivo.write('#!/bin/sh\necho "%s $*" >> "%s"\nexit 1\n' % (nome, marcas))
            os.chmod(caminho, stat.S_IRWXU)
        ambiente = dict(os.environ, PATH=falsas + os.pathsep + os.environ.get("PATH", ""),
                        VELTO_BUILD=os.path.join(pasta, "build"),
                        VELTO_BUILD_FUZZ=os.path.join(pasta, "build-fuzz"))
        nomes = sorted(n for n in os.listdir(scripts)
                       if n.endswith((".sh", ".py")) and not n.startswith("ajuda."))
        for nome in nomes:
            caminho = os.path.join(scripts, nome)
            comando = ([sys.executable, caminho] if nome.endswith(".py") else ["bash", caminho])
            for opcao in ("--help", "-h"):
                if os.path.exists(marcas):
                    os.remove(marcas)
                try:
                    feito = subprocess.run(comando + [opcao], cwd=pasta, env=ambiente,
                                           capture_output=True, text=True, timeout=60)
                except subprocess.TimeoutExpired:
                    falhas.append("%s %s: still running after a minute" % (nome, opcao))
                    continue
                if feito.returncode != 0:
                    falhas.append("%s %s: exit code %d" % (nome, opcao, feito.returncode))
                # argparse wraps the heading again under its usage line.
                if " ".join(cabecalho(caminho).split()) not in " ".join(feito.stdout.split()):
                    falhas.append("%s %s: printed %r, not its heading"
                                  % (nome, opcao, feito.stdout[:120]))
                if os.path.exists(marcas):
                    with open(marcas, encoding="utf-8") as arquivo:
                        falhas.append("%s %s: ran %s" % (nome, opcao,
                                                         arquivo.read().strip().split("\n")))
                sobras = sorted(set(os.listdir(pasta)) - {"bin", "chamadas"})
                if sobras:
                    falhas.append("%s %s: left %s" % (nome, opcao, sobras))
                    for sobra in sobras:
                        subprocess.run(["rm", "-rf", "--", os.path.join(pasta, sobra)],
                                       check=False)
    for falha in falhas:
        print(falha)
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
