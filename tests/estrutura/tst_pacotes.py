#!/usr/bin/env python3
"""The dependency check passes on the package list and fails, naming the package, on copies
of the list with one name taken out. Usage: tst_pacotes.py BUILD (a configured, built tree)."""
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

raiz = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
script = os.path.join(raiz, "scripts", "verificar_pacotes.py")
lista = os.path.join(raiz, "scripts", "pacotes.txt")
build = os.path.abspath(sys.argv[1])

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(raiz, "scripts"))
import verificar_pacotes  # noqa: E402

tmp = tempfile.mkdtemp()


def sem(nome):
    """A copy of the list without one name."""
    with open(lista, encoding="utf-8") as f:
        linhas = f.read().splitlines()
    restantes = [l for l in linhas if l.split("#", 1)[0].strip() != nome]
    assert len(restantes) == len(linhas) - 1, "%s is not listed" % nome
    caminho = os.path.join(tmp, "sem-%s.txt" % nome)
    with open(caminho, "w", encoding="utf-8") as f:
        f.write("\n".join(restantes) + "\n")
    return caminho


def rodar(argumentos, programa=script):
    r = subprocess.run([sys.executable, programa] + argumentos, capture_output=True, text=True)
    return r.returncode, r.stdout + r.stderr


# (description, arguments, script, expected exit code, texts the output must hold)
casos = [("the list as it is", ["tudo", build], script, 0, ["todos de pacotes da lista"])]

# Offline, before configuring: every package the tables name.
# (Packages the tables name only because a listed one brings them are not listed themselves.)
nomes_tabelas = sorted((set(verificar_pacotes.PACOTES_CMAKE.values())
                        | set(verificar_pacotes.PROGRAMAS.values())
                        | set(verificar_pacotes.ARQUIVOS_QT.values())
                        | set(verificar_pacotes.ARQUIVOS_CLANG.values())
                        | set(verificar_pacotes.ARQUIVOS_SOX.values())
                        | set(verificar_pacotes.ARQUIVOS_TEMA.values()))
                       & set(verificar_pacotes.ler_lista(verificar_pacotes.LISTA)))
for nome in nomes_tabelas:
    casos.append(("lista without " + nome, ["--lista", sem(nome), "lista"], script, 1, [nome]))



def pacote_do_compilador(build):
    """The package of the build's compiler: clang through the project's scripts, g++ in a build
    configured with CMake's defaults."""
    for nome, _, valor in verificar_pacotes.ler_cache(build):
        if nome == "CMAKE_CXX_COMPILER":
            return "clang" if "clang" in os.path.basename(os.path.realpath(valor)) else "g++"
    raise SystemExit("no CMAKE_CXX_COMPILER in %s's cache" % build)


# Once configured and once built, whatever the tables say: what the cache, the links, the
# compiler and the tests use.
for fase, nome, uso in [
        ("configuracao", "qttools5-dev", "Qt5LinguistToolsConfig.cmake"),
        ("configuracao", pacote_do_compilador(build), "CMAKE_CXX_COMPILER"),
        ("configuracao", "libsodium-dev", "libsodium.pc"),
        ("compilacao", "libsodium-dev", "sodium.h"),
        ("compilacao", "tinyproxy", "/usr/bin/tinyproxy"),
        ("compilacao", "qttranslations5-l10n", "qt_pt_BR.qm"),
        ("compilacao", "libsox-fmt-mp3", "libsox_fmt_mp3.so"),
        ("compilacao", "breeze-icon-theme", "index.theme"),
        ("compilacao", "librsvg2-bin", "rsvg-convert")]:
    casos.append(("%s without %s" % (fase, nome), ["--lista", sem(nome), fase, build], script, 1,
                  [nome, uso]))

# A build made with the Makefile generator is read as well as Ninja's: a small project, its
# sources inside its build folder (the check leaves the build's own files out), that reads a
# header of a listed package.
feito_com_make = os.path.join(tmp, "make")
fontes_make = os.path.join(feito_com_make, "fontes")
os.makedirs(fontes_make)
with open(os.path.join(fontes_make, "CMakeLists.txt"), "w", encoding="utf-8") as f:
    f.write("cmake_minimum_required(VERSION 3.16)\nproject(p CXX)\n"
            "add_executable(p p.cpp)\n")
with open(os.path.join(fontes_make, "p.cpp"), "w", encoding="utf-8") as f:
    f.write("#include <sodium.h>\nint main() { return 0; }\n")
for comando in (["cmake", "-G", "Unix Makefiles", "-S", fontes_make, "-B", feito_com_make],
                ["cmake", "--build", feito_com_make]):
    subprocess.run(comando, check=True, capture_output=True)
casos.append(("a Makefile build", ["compilacao", feito_com_make], script, 0,
              ["todos de pacotes da lista"]))
casos.append(("a Makefile build without libsodium-dev",
              ["--lista", sem("libsodium-dev"), "compilacao", feito_com_make], script, 1,
              ["libsodium-dev", "sodium.h"]))

# A find_package that the table does not know stops the check before configuring.
raiz_falsa = os.path.join(tmp, "projeto")
os.makedirs(raiz_falsa)
with open(os.path.join(raiz_falsa, "CMakeLists.txt"), "w", encoding="utf-8") as f:
    f.write("find_package(Qt5 REQUIRED COMPONENTS Core)\nfind_package(Inventado 1.0 REQUIRED)\n")
casos.append(("an unknown find_package", ["--raiz", raiz_falsa, "lista"], script, 1,
              ["Inventado", "PACOTES_CMAKE"]))

# A table that names the wrong package is caught where the package is installed.
copia = os.path.join(tmp, "verificar_pacotes.py")
with open(script, encoding="utf-8") as f:
    texto = f.read()
errado = texto.replace('"Qt5LinguistTools": "qttools5-dev"', '"Qt5LinguistTools": "qtbase5-dev"')
assert errado != texto
with open(copia, "w", encoding="utf-8") as f:
    f.write(errado)
casos.append(("a wrong table entry",
              ["--lista", lista, "--raiz", raiz, "configuracao", build], copia, 1,
              ["Qt5LinguistTools", "qttools5-dev"]))


def executar(caso):
    descricao, argumentos, programa, codigo, textos = caso
    obtido, saida = rodar(argumentos, programa)
    if obtido != codigo or any(t not in saida for t in textos):
        return "%s: exit %d, expected %d with %s:\n%s" % (descricao, obtido, codigo, textos, saida)
    return None


with ThreadPoolExecutor(max_workers=4) as executor:
    falhas = [f for f in executor.map(executar, casos) if f]
shutil.rmtree(tmp)

for falha in falhas:
    print("FAIL:", falha)
print("packages: %d cases, %d failures" % (len(casos), len(falhas)))
sys.exit(1 if falhas else 0)
