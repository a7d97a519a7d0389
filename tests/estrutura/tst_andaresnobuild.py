#!/usr/bin/env python3
"""The build refuses what the floors forbid: a small project whose library takes the floors'
check as the project does (cmake/andares.cmake) builds clean, then fails, naming the line,
once one of its sources holds an include the floors forbid, and builds again once the line is
gone. Each forbidden include compiles and links without the check (the control build), so the
refusal is the check's: a store file calling the session model, a session file calling the
protocol's client, a header-only widget template reached from the protocol, and a qualified
widget header used for an enum alone. Usage: tst_andaresnobuild.py"""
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
option(COM_ANDARES "The floors' check as a step of the build" ON)
add_library(nucleo STATIC)
target_include_directories(nucleo PRIVATE src qt)
add_subdirectory(src)
if(COM_ANDARES)
    include(%s)
    velto_andares(${CMAKE_CURRENT_SOURCE_DIR}/src nucleo)
endif()
""" % modulo

# The small tree: one file a floor, each calling the floor below; a widget template above them;
# a stand-in for Qt's qualified widget header, which the compiler would find.
ARQUIVOS = {
    "src/CMakeLists.txt": "target_sources(nucleo PRIVATE %s)\n",
    "src/comum/registro.h": "#pragma once\ninline int registro() { return 1; }\n",
    "src/dados/loja.h": "#pragma once\nint loja();\n",
    "src/dados/loja.cpp": '#include "dados/loja.h"\n#include "comum/registro.h"\n'
                          "int loja() { return registro(); }\n",
    "src/sessao/cliconf.h": "#pragma once\nint cliconf();\n",
    "src/sessao/cliconf.cpp": '#include "sessao/cliconf.h"\n#include "dados/loja.h"\n'
                              "int cliconf() { return loja(); }\n",
    "src/protocolo/tcpclient.h": "#pragma once\nint tcpclient();\n",
    "src/protocolo/tcpclient.cpp": '#include "protocolo/tcpclient.h"\n'
                                   '#include "sessao/cliconf.h"\n'
                                   "int tcpclient() { return cliconf(); }\n",
    "src/widgets/janelaguardada.h": "#pragma once\ntemplate <typename T> T guardada(T t) "
                                    "{ return t; }\n",
    "qt/QtWidgets/QMessageBox": "#pragma once\nstruct QMessageBox { enum { Yes = 0x4000 }; };\n",
}
FONTES = ["comum/registro.h", "dados/loja.h", "dados/loja.cpp", "sessao/cliconf.h",
          "sessao/cliconf.cpp", "protocolo/tcpclient.h", "protocolo/tcpclient.cpp",
          "widgets/janelaguardada.h"]

# (file, line added at its end, what the check says)
CASOS = [
    ("src/dados/loja.cpp", '#include "sessao/cliconf.h"\nint sobe() { return cliconf(); }\n',
     'dados includes "sessao/cliconf.h" from a higher floor'),
    ("src/sessao/cliconf.cpp",
     '#include "protocolo/tcpclient.h"\nint sobe() { return tcpclient(); }\n',
     'sessao includes "protocolo/tcpclient.h" from a higher floor'),
    ("src/protocolo/tcpclient.cpp",
     '#include "widgets/janelaguardada.h"\nint sobe() { return guardada(2); }\n',
     'protocolo includes "widgets/janelaguardada.h" from a higher floor'),
    ("src/protocolo/tcpclient.cpp",
     "#include <QtWidgets/QMessageBox>\nint sobe() { return QMessageBox::Yes; }\n",
     "protocolo includes the widget header <QtWidgets/QMessageBox>"),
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
    com = os.path.join(fontes, "build")
    sem = os.path.join(tmp, "sem")
    falhas = []
    for build, opcao in ((com, "ON"), (sem, "OFF")):
        codigo, saida = rodar(["cmake", "-G", "Ninja", "-S", fontes, "-B", build,
                               "-DCOM_ANDARES=" + opcao])
        if codigo == 0:
            codigo, saida = rodar(["cmake", "--build", build])
        if codigo != 0:
            falhas.append("the clean tree did not build (check %s):\n%s" % (opcao, saida))
    for arquivo, linha, mensagem in CASOS if not falhas else []:
        caminho = os.path.join(fontes, arquivo)
        with open(caminho, encoding="utf-8") as f:
            original = f.read()
        escrever(fontes, arquivo, original + linha)
        codigo, saida = rodar(["cmake", "--build", sem])
        if codigo != 0:
            falhas.append("%s: without the check the case does not build, so it proves "
                          "nothing:\n%s" % (arquivo, saida))
        codigo, saida = rodar(["cmake", "--build", com])
        if codigo == 0 or mensagem not in saida:
            falhas.append("%s: the build took %r (exit %d):\n%s"
                          % (arquivo, linha.splitlines()[0], codigo, saida))
        escrever(fontes, arquivo, original)
        codigo, saida = rodar(["cmake", "--build", com])
        if codigo != 0:
            falhas.append("%s: the line removed, the build still fails:\n%s" % (arquivo, saida))
    shutil.rmtree(tmp)
    for falha in falhas:
        print("FAIL:", falha)
    print("floors kept by the build: %d cases, %d failures" % (len(CASOS), len(falhas)))
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
