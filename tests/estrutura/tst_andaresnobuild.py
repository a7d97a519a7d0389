#!/usr/bin/env python3
"""The build refuses what the floors forbid: a small project whose library takes the floors'
checks as the project does (cmake/andares.cmake) builds clean, runs nothing when built again
with nothing changed, then fails, naming the file and the floor, once one of its sources holds
something the floors forbid, and builds again once it is gone. Each forbidden line compiles and
links without the checks (the control build), so the refusal is the checks': an include upward
however it is spelled (quoted, in angle brackets, through another folder, beside the file,
after a comment, through a macro), a widget template or a qualified widget header below the
widgets, a function or a class of a higher floor declared by hand and called without any
include, a header that no unit of its own floor reads including upward, and a window folder
reaching one it opens no window of. A third build, with the reading of the sources left out,
refuses each of them too: what the compiler read and what the objects need are enough, taken
there from Make's build, whose compiles leave their dependency files beside the objects, where
Ninja keeps them in its own record. Usage: tst_andaresnobuild.py"""
import os
import shutil
import subprocess
import sys
import tempfile

raiz = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
modulo = os.path.join(raiz, "cmake", "andares.cmake").replace("\\", "/")

RAIZ_CMAKE = """cmake_minimum_required(VERSION 3.16)
project(p CXX)
set(CMAKE_CXX_STANDARD 17)
# The system's interpreter first, as the project's root takes it.
find_program(VELTO_PYTHON python3 PATHS /usr/bin /bin NO_DEFAULT_PATH)
if(NOT VELTO_PYTHON)
    find_program(VELTO_PYTHON python3 REQUIRED)
endif()
option(COM_ANDARES "The floors' checks as steps of the build" ON)
option(VELTO_ANDARES_LEITURA "The reading of the sources among them" ON)
add_library(nucleo STATIC)
target_include_directories(nucleo PRIVATE src qt)
add_subdirectory(src)
if(COM_ANDARES)
    include(%s)
    velto_andares(${CMAKE_CURRENT_SOURCE_DIR}/src nucleo)
endif()
""" % modulo

# The small tree: one file a floor, each calling the floor below; a widget template above them;
# two window folders, the second opening no window of the first; a stand-in for Qt's qualified
# widget header, which the compiler would find.
ARQUIVOS = {
    "src/CMakeLists.txt": "target_sources(nucleo PRIVATE %s)\n",
    "src/comum/registro.h": "#pragma once\ninline int registro() { return 1; }\n",
    "src/comum/dia.h": "#pragma once\ninline int dia() { return 2; }\n",
    "src/comum/registro.cpp": '#include "comum/registro.h"\nint registrado() { return registro(); }\n',
    "src/dados/loja.h": "#pragma once\nint loja();\n",
    "src/dados/loja.cpp": '#include "dados/loja.h"\n#include "comum/registro.h"\n'
                          '#include "comum/dia.h"\n'
                          "int loja() { return registro() + dia(); }\n",
    "src/sessao/cliconf.h": "#pragma once\nint cliconf();\n"
                            "class Sessao\n{\npublic:\n    int fuso() const;\n};\n",
    "src/sessao/cliconf.cpp": '#include "sessao/cliconf.h"\n#include "dados/loja.h"\n'
                              "int cliconf() { return loja(); }\n"
                              "int Sessao::fuso() const { return -3; }\n",
    "src/protocolo/tcpclient.h": "#pragma once\nint tcpclient();\n",
    "src/protocolo/tcpclient.cpp": '#include "protocolo/tcpclient.h"\n'
                                   '#include "sessao/cliconf.h"\n'
                                   "int tcpclient() { return cliconf(); }\n",
    "src/widgets/janelaguardada.h": "#pragma once\ntemplate <typename T> T guardada(T t) "
                                    "{ return t; }\n",
    "src/mapa/smapa.h": "#pragma once\nint smapa();\n",
    "src/mapa/smapa.cpp": '#include "mapa/smapa.h"\nint smapa() { return 4; }\n',
    "src/veiculo/frmveiculo.cpp": '#include "protocolo/tcpclient.h"\n'
                                  "int frmveiculo() { return tcpclient(); }\n",
    "qt/QtWidgets/QMessageBox": "#pragma once\nstruct QMessageBox { enum { Yes = 0x4000 }; };\n",
}
FONTES = ["comum/registro.h", "comum/dia.h", "comum/registro.cpp", "dados/loja.h",
          "dados/loja.cpp", "sessao/cliconf.h", "sessao/cliconf.cpp", "protocolo/tcpclient.h",
          "protocolo/tcpclient.cpp", "widgets/janelaguardada.h", "mapa/smapa.h", "mapa/smapa.cpp",
          "veiculo/frmveiculo.cpp"]

SOBE = "int sobe() { return cliconf(); }\n"
PARA_CIMA = ["dados", "sessao/cliconf.h", "from a higher floor"]

# (file, lines added at its end, what every refusing build names besides the file)
CASOS = [
    ("src/dados/loja.cpp", '#include "sessao/cliconf.h"\n' + SOBE, PARA_CIMA),
    ("src/sessao/cliconf.cpp",
     '#include "protocolo/tcpclient.h"\nint sobe() { return tcpclient(); }\n',
     ["sessao", "protocolo/tcpclient.h", "from a higher floor"]),
    ("src/protocolo/tcpclient.cpp",
     '#include "widgets/janelaguardada.h"\nint sobe() { return guardada(2); }\n',
     ["protocolo", "widgets/janelaguardada.h", "from a higher floor"]),
    ("src/protocolo/tcpclient.cpp",
     "#include <QtWidgets/QMessageBox>\nint sobe() { return QMessageBox::Yes; }\n",
     ["protocolo includes the widget header <QtWidgets/QMessageBox>"]),
    # However the include is spelled.
    ("src/dados/loja.cpp", "#include <sessao/cliconf.h>\n" + SOBE, PARA_CIMA),
    ("src/dados/loja.cpp", '#include "comum/../sessao/cliconf.h"\n' + SOBE, PARA_CIMA),
    ("src/dados/loja.cpp", '#include "../sessao/cliconf.h"\n' + SOBE, PARA_CIMA),
    ("src/dados/loja.cpp", '#include /* o cliente */ "sessao/cliconf.h"\n' + SOBE, PARA_CIMA),
    ("src/dados/loja.cpp", '#define CLIENTE "sessao/cliconf.h"\n#include CLIENTE\n' + SOBE,
     PARA_CIMA),
    ("src/protocolo/tcpclient.cpp",
     "#include <widgets/janelaguardada.h>\nint sobe() { return guardada(2); }\n",
     ["protocolo", "widgets/janelaguardada.h", "from a higher floor"]),
    ("src/protocolo/tcpclient.cpp",
     "#define CAIXA <QtWidgets/QMessageBox>\n#include CAIXA\n"
     "int sobe() { return QMessageBox::Yes; }\n",
     ["protocolo includes the widget header <QtWidgets/QMessageBox>"]),
    # Without any include: a higher floor's function and class declared by hand.
    ("src/dados/loja.cpp", "int cliconf();\n" + SOBE,
     ["dados uses", "cliconf()", "of sessao from a higher floor"]),
    ("src/dados/loja.cpp",
     "class Sessao\n{\npublic:\n    int fuso() const;\n};\nint sobe() { return Sessao().fuso(); }\n",
     ["dados uses", "Sessao::fuso() const", "of sessao from a higher floor"]),
    # A header no unit of its floor reads, included from a floor it may include.
    ("src/comum/dia.h", '#define LOJA "dados/loja.h"\n#include LOJA\n',
     ["src/comum/dia.h", "comum includes", "dados/loja.h", "from a higher floor"]),
    # A window folder reaching one it opens no window of, through a macro or by hand.
    ("src/veiculo/frmveiculo.cpp",
     '#define MAPA "mapa/smapa.h"\n#include MAPA\nint abre() { return smapa(); }\n',
     ["veiculo", "mapa/smapa.h", "opens no window of mapa"]),
    ("src/veiculo/frmveiculo.cpp", "int smapa();\nint abre() { return smapa(); }\n",
     ["veiculo uses", "smapa()", "opens no window of mapa"]),
]


def escrever(base, nome, texto):
    caminho = os.path.join(base, nome)
    os.makedirs(os.path.dirname(caminho), exist_ok=True)
    with open(caminho, "w", encoding="utf-8") as f:
        f.write(texto)


def rodar(comando):
    r = subprocess.run(comando, capture_output=True, text=True)
    return r.returncode, r.stdout + r.stderr


def main():
    tmp = tempfile.mkdtemp()
    fontes = os.path.join(tmp, "clone")
    escrever(fontes, "CMakeLists.txt", RAIZ_CMAKE)
    for nome, texto in ARQUIVOS.items():
        escrever(fontes, nome, texto % " ".join(FONTES) if nome == "src/CMakeLists.txt" else texto)
    # The control, both checks, the check of what was compiled alone.
    sem = os.path.join(tmp, "sem")
    com = os.path.join(fontes, "build")
    compilado = os.path.join(tmp, "compilado")
    builds = ((sem, ["-G", "Ninja", "-DCOM_ANDARES=OFF"]), (com, ["-G", "Ninja"]),
              (compilado, ["-G", "Unix Makefiles", "-DVELTO_ANDARES_LEITURA=OFF"]))
    falhas = []
    for build, opcoes in builds:
        codigo, saida = rodar(["cmake", "-S", fontes, "-B", build] + opcoes)
        if codigo == 0:
            codigo, saida = rodar(["cmake", "--build", build])
        if codigo != 0:
            falhas.append("the clean tree did not build (%s):\n%s" % (opcoes, saida))
    # Built, nothing changed: the checks cost a build with nothing to do nothing.
    codigo, saida = rodar(["ninja", "-C", com, "-n"])
    if not falhas and "no work to do" not in saida:
        falhas.append("a build with nothing changed has work to do:\n" + saida)
    for arquivo, linha, mensagem in CASOS if not falhas else []:
        caminho = os.path.join(fontes, arquivo)
        with open(caminho, encoding="utf-8") as f:
            original = f.read()
        escrever(fontes, arquivo, original + linha)
        codigo, saida = rodar(["cmake", "--build", sem])
        if codigo != 0:
            falhas.append("%s: without the checks the case does not build, so it proves "
                          "nothing:\n%s" % (arquivo, saida))
        for build in (com, compilado):
            codigo, saida = rodar(["cmake", "--build", build])
            # The reading of the sources names the file from the include root.
            faltam = [m for m in [os.path.relpath(arquivo, "src")] + mensagem if m not in saida]
            if codigo == 0 or faltam:
                falhas.append("%s (%s): the build took %r (exit %d; missing %s):\n%s"
                              % (arquivo, os.path.basename(build), linha.splitlines()[-1],
                                 codigo, faltam, saida))
        escrever(fontes, arquivo, original)
        for build in (com, compilado):
            codigo, saida = rodar(["cmake", "--build", build])
            if codigo != 0:
                falhas.append("%s (%s): the line removed, the build still fails:\n%s"
                              % (arquivo, os.path.basename(build), saida))
    shutil.rmtree(tmp)
    for falha in falhas:
        print("FAIL:", falha)
    print("floors kept by the build: %d cases, %d failures" % (len(CASOS), len(falhas)))
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
