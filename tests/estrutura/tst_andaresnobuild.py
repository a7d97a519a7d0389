#!/usr/bin/env python3
"""The build refuses what the floors forbid: a small project of two shared libraries, the lower
one linked with its symbols left unresolved as the instrumented build links it, takes the
floors' check as the project does (cmake/andares.cmake), builds clean, and runs nothing when
built again with nothing changed. Then, its sources holding every forbidden case at once, it
fails, each case named by its file and both floors, where a build without the check (the
control) compiles and links them all, so that the refusal is the check's; and once they are gone
it builds again. The cases: an include upward however it is spelled (quoted, in angle brackets,
through another folder or the project's root, beside the file, after a comment, through a
macro, behind __has_include, through a link to a higher header or folder), a widget template or
a qualified widget header below the widgets, a function or a class of a higher floor declared by
hand and called without any include, weakly declared or weakly defined below, an inline function
of a lower header calling upward that only a higher floor uses, a header no unit of its floor
reads including upward, a call from the lower library into the higher one, a window folder
reaching one it opens no window of or the main window. What the floors allow builds with the
check (a window opened, a widget header at the widgets, includes in comments, "#if 0" and raw
strings, a lone __has_include probe). Each build kind is a share: Ninja, whose record of what
each unit read is its own (.ninja_deps), beside the control; Make, whose compiles leave their
dependency files beside the objects.

Usage: tst_andaresnobuild.py [--parte K/N]
"""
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
# As the project: a change to a shared library relinks that library alone.
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
# The system's interpreter first, as the project's root takes it.
find_program(VELTO_PYTHON python3 PATHS /usr/bin /bin NO_DEFAULT_PATH)
if(NOT VELTO_PYTHON)
    find_program(VELTO_PYTHON python3 REQUIRED)
endif()
option(COM_ANDARES "The floors' check as a step of the build" ON)
add_library(nucleo SHARED)
add_library(janelas SHARED)
# Qt's include root stands in qt/; the project's root is an include root for quoted names, as
# the project's batches have it.
target_include_directories(nucleo PUBLIC src qt)
target_compile_options(nucleo PUBLIC "SHELL:-iquote ${CMAKE_SOURCE_DIR}")
target_link_libraries(janelas PRIVATE nucleo)
add_subdirectory(src)
if(COM_ANDARES)
    include(%s)
    velto_andares(${CMAKE_CURRENT_SOURCE_DIR}/src nucleo janelas)
endif()
""" % modulo

NUCLEO = ("comum", "dados", "sessao", "protocolo")

# The small tree: one file a floor, each calling the floor below; a widget template and a widget
# function above them; the main window and three window folders, the map opening the points'
# windows and the vehicle none; stand-ins for Qt's qualified headers, which the compiler finds.
ARQUIVOS = {
    "src/comum/registro.h": "#pragma once\ninline int registro() { return 1; }\n",
    "src/comum/dia.h": "#pragma once\ninline int dia() { return 2; }\n",
    "src/comum/registro.cpp": '#include "comum/registro.h"\n'
                              "int registrado() { return registro(); }\n",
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
    "src/widgets/barra.h": "#pragma once\nint barra();\n",
    "src/widgets/barra.cpp": '#include "widgets/barra.h"\nint barra() { return 5; }\n',
    "src/principal/frmmain.h": "#pragma once\ninline int frmmain() { return 6; }\n",
    "src/mapa/smapa.h": "#pragma once\nint smapa();\n",
    "src/mapa/smapa.cpp": '#include "mapa/smapa.h"\nint smapa() { return 4; }\n',
    "src/pontos/frmcadrota.h": "#pragma once\nint frmcadrota();\n",
    "src/pontos/frmcadrota.cpp": '#include "pontos/frmcadrota.h"\n'
                                 "int frmcadrota() { return 7; }\n",
    "src/veiculo/frmveiculo.cpp": '#include "protocolo/tcpclient.h"\n'
                                  "int frmveiculo() { return tcpclient(); }\n",
    "qt/QtWidgets/QMessageBox": "#pragma once\nstruct QMessageBox { enum { Yes = 0x4000 }; };\n",
    "qt/QtGui/QPixmap": "#pragma once\nstruct QPixmap { int largura = 0; };\n",
    "qt/QtGui/QRasterWindow": "#pragma once\nstruct QRasterWindow\n{\n    QRasterWindow();\n"
                              "    void show();\n};\n",
}

SOBE = "int sobe{n}() {{ return cliconf(); }}\n"
PARA_CIMA = ["dados", "sessao/cliconf.h", "from a higher floor"]
JANELA = "int sobe{n}() {{ return guardada(2); }}\n"
CAIXA = "int sobe{n}() {{ return QMessageBox::Yes; }}\n"
WIDGET = ["protocolo includes the widget header <QtWidgets/QMessageBox>"]

# Each case: the files it writes ({n} its number, so that cases built together do not clash;
# caso.cpp becomes caso<n>.cpp), the links it makes, and what the line that names its first
# file says besides.
CASOS = [
    ({"src/dados/caso.cpp": '#include "sessao/cliconf.h"\n' + SOBE}, {}, PARA_CIMA),
    ({"src/sessao/caso.cpp": '#include "protocolo/tcpclient.h"\n'
                             "int sobe{n}() {{ return tcpclient(); }}\n"}, {},
     ["sessao", "protocolo/tcpclient.h", "from a higher floor"]),
    ({"src/protocolo/caso.cpp": '#include "widgets/janelaguardada.h"\n' + JANELA}, {},
     ["protocolo", "widgets/janelaguardada.h", "from a higher floor"]),
    ({"src/protocolo/caso.cpp": "#include <QtWidgets/QMessageBox>\n" + CAIXA}, {}, WIDGET),
    # However the include is spelled.
    ({"src/dados/caso.cpp": "#include <sessao/cliconf.h>\n" + SOBE}, {}, PARA_CIMA),
    ({"src/dados/caso.cpp": '#include "comum/../sessao/cliconf.h"\n' + SOBE}, {}, PARA_CIMA),
    ({"src/dados/caso.cpp": '#include "../sessao/cliconf.h"\n' + SOBE}, {}, PARA_CIMA),
    ({"src/dados/caso.cpp": '#include "src/sessao/cliconf.h"\n' + SOBE}, {}, PARA_CIMA),
    ({"src/dados/caso.cpp": '#include /* o cliente */ "sessao/cliconf.h"\n' + SOBE}, {},
     PARA_CIMA),
    ({"src/dados/caso.cpp": '#include /* o\n cliente */ \\\n "sessao/cliconf.h"\n' + SOBE}, {},
     PARA_CIMA),
    ({"src/dados/caso.cpp": '#define CLIENTE "sessao/cliconf.h"\n#include CLIENTE\n' + SOBE},
     {}, PARA_CIMA),
    ({"src/dados/caso.cpp": '#if __has_include("sessao/cliconf.h")\n'
                            '#include "sessao/cliconf.h"\n#endif\n' + SOBE}, {}, PARA_CIMA),
    ({"src/protocolo/caso.cpp": "#include <widgets/janelaguardada.h>\n" + JANELA}, {},
     ["protocolo", "widgets/janelaguardada.h", "from a higher floor"]),
    ({"src/protocolo/caso.cpp": "#define CAIXA <QtWidgets/QMessageBox>\n#include CAIXA\n" + CAIXA},
     {}, WIDGET),
    ({"src/protocolo/caso.cpp": "#include /* enum */ <QtWidgets/QMessageBox>\n" + CAIXA}, {},
     WIDGET),
    ({"src/protocolo/caso.cpp": "  #  include <QtWidgets/QMessageBox>\n" + CAIXA}, {}, WIDGET),
    # A link in a lower folder to a higher header, or to a higher folder.
    ({"src/protocolo/caso.cpp": '#include "protocolo/guarda_atalho{n}.h"\n' + JANELA},
     {"src/protocolo/guarda_atalho{n}.h": "../widgets/janelaguardada.h"},
     ["protocolo", '"widgets/janelaguardada.h" (through "protocolo/guarda_atalho',
      "from a higher floor"]),
    ({"src/protocolo/caso.cpp": '#include "protocolo/atalhos{n}/janelaguardada.h"\n' + JANELA},
     {"src/protocolo/atalhos{n}": "../widgets"},
     ["protocolo", '"widgets/janelaguardada.h" (through "protocolo/atalhos', "higher floor"]),
    # A header below the windows including a window's, the main window's or a session header.
    ({"src/protocolo/caso.h": '#pragma once\n#include "mapa/smapa.h"\n'}, {},
     ["protocolo", "mapa/smapa.h", "from a higher floor"]),
    ({"src/sessao/caso.h": '#pragma once\n#include "protocolo/tcpclient.h"\n'}, {},
     ["sessao", "protocolo/tcpclient.h", "from a higher floor"]),
    ({"src/comum/caso.h": '#pragma once\n#include "widgets/barra.h"\n'}, {},
     ["comum", "widgets/barra.h", "from a higher floor"]),
    ({"src/dados/caso.cpp": '#include "principal/frmmain.h"\n'
                            "int sobe{n}() {{ return frmmain(); }}\n"}, {},
     ["dados", "principal/frmmain.h", "from a higher floor"]),
    # Without any include: a higher floor's function and class declared by hand, weakly too.
    ({"src/dados/caso.cpp": "int cliconf();\n" + SOBE}, {},
     ["dados uses", "cliconf()", "of sessao from a higher floor"]),
    ({"src/dados/caso.cpp": "class Sessao\n{{\npublic:\n    int fuso() const;\n}};\n"
                            "int sobe{n}() {{ return Sessao().fuso(); }}\n"}, {},
     ["dados uses", "Sessao::fuso() const", "of sessao from a higher floor"]),
    ({"src/dados/caso.cpp": "__attribute__((weak)) int cliconf();\n" + SOBE}, {},
     ["dados uses", "cliconf()", "of sessao from a higher floor"]),
    # A weak definition below gives way to the higher floor's: its calls end there.
    ({"src/dados/caso.cpp": "__attribute__((weak)) int cliconf() {{ return 0; }}\n" + SOBE}, {},
     ["dados defines weakly", "cliconf()", "of sessao from a higher floor"]),
    # An inline function of a lower header calling upward, used by a higher floor alone.
    ({"src/dados/caso.h": "#pragma once\nint cliconf();\n"
                          "inline int lojaSobe{n}() {{ return cliconf(); }}\n",
      "src/protocolo/caso.cpp": '#include "dados/caso{n}.h"\n'
                                "int usa{n}() {{ return lojaSobe{n}(); }}\n"}, {},
     ["dados uses", "cliconf()", "of sessao from a higher floor"]),
    ({"src/dados/caso.h": "#pragma once\nclass Sessao\n{{\npublic:\n    int fuso() const;\n}};\n"
                          "struct Loja{n}\n{{\n    int fuso() const {{ return Sessao().fuso(); }}\n"
                          "}};\n",
      "src/protocolo/caso.cpp": '#include "dados/caso{n}.h"\n'
                                "int usa{n}() {{ return Loja{n}().fuso(); }}\n"}, {},
     ["dados uses", "Sessao::fuso() const", "of sessao from a higher floor"]),
    # A header no unit of its floor reads, included from a floor it may include.
    ({"src/comum/caso.h": '#pragma once\n#define LOJA "dados/loja.h"\n#include LOJA\n',
      "src/dados/caso.cpp": '#include "comum/caso{n}.h"\nint le{n}() {{ return loja(); }}\n'},
     {}, ["comum includes", "dados/loja.h", "from a higher floor"]),
    # A call from the lower library into the higher one, from a unit and from a header.
    ({"src/dados/caso.cpp": "int barra();\nint sobe{n}() {{ return barra(); }}\n"}, {},
     ["dados uses", "barra()", "of widgets from a higher floor"]),
    ({"src/sessao/caso.h": "#pragma once\nint barra();\n"
                           "inline int sobe{n}() {{ return barra(); }}\n"}, {},
     ["sessao uses", "barra()", "of widgets from a higher floor"]),
    # A window folder reaching one it opens no window of, through a macro or by hand, and the
    # main window.
    ({"src/veiculo/caso.cpp": '#define MAPA "mapa/smapa.h"\n#include MAPA\n'
                              "int abre{n}() {{ return smapa(); }}\n"}, {},
     ["veiculo", "mapa/smapa.h", "opens no window of mapa"]),
    ({"src/veiculo/caso.cpp": "int smapa();\nint abre{n}() {{ return smapa(); }}\n"}, {},
     ["veiculo uses", "smapa()", "opens no window of mapa"]),
    ({"src/pontos/caso.h": '#pragma once\n#include "mapa/smapa.h"\n'}, {},
     ["pontos", "mapa/smapa.h", "opens no window of mapa"]),
    # A read no line places: an -include option of a folder's CMake file, a #line directive
    # before an include a macro names.
    ({"src/dados/caso.cpp": SOBE,
      "src/opcoes/caso.cmake": "set_source_files_properties(dados/caso{n}.cpp DIRECTORY "
                               "${{CMAKE_SOURCE_DIR}} PROPERTIES COMPILE_OPTIONS \"-include;"
                               "${{CMAKE_CURRENT_SOURCE_DIR}}/sessao/cliconf.h\")\n"}, {},
     ["dados read", "sessao/cliconf.h", "from no line"]),
    ({"src/dados/caso.cpp": '#define CLIENTE "sessao/cliconf.h"\n#line 1 "outro.cpp"\n'
                            "#include CLIENTE\n" + SOBE}, {},
     ["dados read", "sessao/cliconf.h", "from no line"]),
    # A higher header in the lower library's precompiled header, used without an include.
    ({"src/dados/caso.cpp": "int sobe{n}() {{ return tcpclient(); }}\n",
      "src/opcoes/caso.cmake": "target_precompile_headers(nucleo PRIVATE "
                               "${{CMAKE_CURRENT_SOURCE_DIR}}/protocolo/tcpclient.h)\n"}, {},
     ["dados includes", "protocolo/tcpclient.h", "precompiled header"]),
    # A unit of the lower library in no folder, at the include root, calling upward.
    ({"src/caso.cpp": "int barra();\nint sobe{n}() {{ return barra(); }}\n"}, {},
     ["uses", "barra()", "of widgets from a higher floor"]),
    # A window of QtGui's shown below the widgets.
    ({"src/plataforma/caso.cpp": "#include <QtGui/QRasterWindow>\n"
                                 "void mostra{n}() {{ QRasterWindow().show(); }}\n"}, {},
     ["plataforma uses", "QRasterWindow::show()", "to show a window"]),
    ({"src/veiculo/caso.cpp": '#include "principal/frmmain.h"\n'
                              "int abre{n}() {{ return frmmain(); }}\n"}, {},
     ["veiculo", "principal/frmmain.h", "from a higher floor"]),
]

# What the floors allow, built with the check.
ACEITOS = [
    {"src/principal/caso.cpp": '#include "veiculo/caso{n}.h"\n#include "mapa/smapa.h"\n'
                               "int abre{n}() {{ return smapa(); }}\n",
     "src/veiculo/caso.h": "#pragma once\n"},
    {"src/mapa/caso.cpp": '#include "pontos/frmcadrota.h"\n#include "dados/loja.h"\n'
                          "int abre{n}() {{ return frmcadrota() + loja(); }}\n"},
    {"src/widgets/caso.h": "#pragma once\n#include <QtWidgets/QMessageBox>\n"},
    {"src/protocolo/caso.h": "#pragma once\n#include <QtGui/QPixmap>\n"},
    {"src/dados/caso.cpp": '// #include "sessao/cliconf.h"\n/* #include "sessao/cliconf.h"\n*/\n'
                           '#if 0\n#include "sessao/cliconf.h"\n#endif\n'
                           'const char *texto{n} = R"(\n#include "sessao/cliconf.h"\n)";\n'},
    # A name only probed: nothing of the session is read.
    {"src/dados/caso.cpp": '#if __has_include("sessao/cliconf.h")\n'
                           "int sondado{n}() {{ return 1; }}\n#endif\n"},
]


def nomeados(escritos, n):
    """A case's files under their own names (caso.cpp becomes caso<n>.cpp) and their text."""
    return {nome.replace("caso.", "caso%d." % n): texto.format(n=n)
            for nome, texto in escritos.items()}


def escrever(base, nome, texto):
    caminho = os.path.join(base, nome)
    os.makedirs(os.path.dirname(caminho), exist_ok=True)
    with open(caminho, "w", encoding="utf-8") as f:
        f.write(texto)


def rodar(comando):
    r = subprocess.run(comando, capture_output=True, text=True)
    return r.returncode, r.stdout + r.stderr


def listar(base, extras=()):
    """The libraries' lists of sources (src/CMakeLists.txt): the tree's and the extras'."""
    fontes = sorted(n for n in list(ARQUIVOS) + list(extras)
                    if n.startswith("src/") and n.endswith((".h", ".cpp")))
    listas = {}
    for nome in fontes:
        # A source at the include root goes to the lower library.
        pasta = nome.split("/")[1] if nome.count("/") > 1 else NUCLEO[0]
        biblioteca = "nucleo" if pasta in NUCLEO else "janelas"
        listas.setdefault(biblioteca, []).append(nome[len("src/"):])
    # A case's own lines of CMake (an option, a precompiled header).
    extras_cmake = sorted(n for n in extras if n.endswith(".cmake"))
    escrever(base, "src/CMakeLists.txt", "".join(
        "target_sources(%s PRIVATE\n    %s)\n" % (b, "\n    ".join(f)) for b, f in listas.items())
        + "".join("include(${CMAKE_CURRENT_SOURCE_DIR}/%s)\n" % n[len("src/"):]
                  for n in extras_cmake))


def arvore(base):
    escrever(base, "CMakeLists.txt", RAIZ_CMAKE)
    for nome, texto in ARQUIVOS.items():
        escrever(base, nome, texto)
    listar(base)


def construir(build, gerador, *alvos):
    """Builds the targets (all of them by default) on past a failure, so that both libraries'
    checks speak."""
    continuar = ["-k", "0"] if gerador == "Ninja" else ["-k"]
    return rodar(["cmake", "--build", build, "--parallel", "2"]
                 + [a for alvo in alvos for a in ("--target", alvo)] + ["--"] + continuar)


def aplicar(base, grupos):
    """Writes the groups' files and links, and lists their sources, in place of any other's."""
    for caminho in [os.path.join(base, "src", n) for n in os.listdir(os.path.join(base, "src"))
                    if n.startswith("caso")]:
        os.remove(caminho)
    for nome in os.listdir(os.path.join(base, "src")):
        for pasta, subpastas, arquivos in os.walk(os.path.join(base, "src", nome)):
            for outro in subpastas + arquivos:
                caminho = os.path.join(pasta, outro)
                if os.path.basename(caminho).startswith(("caso", "guarda_atalho", "atalhos")):
                    os.remove(caminho)
    escritos = {}
    for arquivos, ligacoes in grupos:
        escritos.update(arquivos)
        for nome, texto in arquivos.items():
            escrever(base, nome, texto)
        for nome, alvo in ligacoes.items():
            os.symlink(alvo, os.path.join(base, nome))
    listar(base, escritos)


def nomeia(saida, arquivo, mensagem):
    """Whether a line of the build's output names the file and says all of the message."""
    return any(arquivo in linha and all(m in linha for m in mensagem)
               for linha in saida.splitlines())


def parte():
    """(K, N) from "--parte K/N": the K-th of N shares of the build kinds."""
    if "--parte" not in sys.argv:
        return 1, 1
    k, n = sys.argv[sys.argv.index("--parte") + 1].split("/")
    return int(k), int(n)


def main():
    k, n = parte()
    # The build kinds: Ninja with clang, as the project builds, and Make with GCC.
    tipos = [("ninja", "Ninja", "clang++"), ("make", "Unix Makefiles", "g++")][k - 1::n]
    tmp = tempfile.mkdtemp()
    fontes = os.path.join(tmp, "clone")
    arvore(fontes)
    builds = [(os.path.join(tmp, nome), gerador) for nome, gerador, _ in tipos]
    falhas = []
    for (build, gerador), (_, _, compilador) in zip(builds, tipos):
        codigo, saida = rodar(["cmake", "-S", fontes, "-B", build, "-G", gerador,
                               "-DCMAKE_CXX_COMPILER=" + compilador,
                               # Make without a message and a progress mark per step.
                               "-DCMAKE_RULE_MESSAGES=OFF"])
        if codigo == 0:
            codigo, saida = construir(build, gerador)
        if codigo != 0:
            falhas.append("the clean tree did not build (%s):\n%s" % (build, saida))
    # Built, nothing changed: the check costs a build with nothing to do nothing.
    for build, gerador in builds:
        if gerador == "Ninja" and not falhas:
            codigo, saida = rodar(["ninja", "-C", build, "-n"])
            if "no work to do" not in saida:
                falhas.append("a build with nothing changed has work to do:\n" + saida)

    casos = [(nomeados(escritos, i), {a.format(n=i): b for a, b in ligacoes.items()}, mensagem)
             for i, (escritos, ligacoes, mensagem) in enumerate(CASOS)]
    aceitos = [nomeados(escritos, i) for i, escritos in enumerate(ACEITOS, len(CASOS))]
    if not falhas:
        aplicar(fontes, [(escritos, ligacoes) for escritos, ligacoes, _ in casos])
        for build, gerador in builds:
            # The control: both libraries compile and link with every case in them.
            codigo, saida = construir(build, gerador, "nucleo", "janelas")
            if codigo != 0:
                falhas.append("%s: without the check the cases do not build, so they prove "
                              "nothing:\n%s" % (os.path.basename(build), saida))
                continue
            codigo, saida = construir(build, gerador)
            if codigo == 0:
                falhas.append("%s: the build took every case:\n%s"
                              % (os.path.basename(build), saida))
            for escritos, ligacoes, mensagem in casos:
                arquivo = sorted(escritos)[0]
                if not nomeia(saida, arquivo, mensagem):
                    falhas.append("%s: no line names %s with %s:\n%s"
                                  % (os.path.basename(build), arquivo, mensagem, saida))
        # The cases gone, what the floors allow in their place: the build passes again.
        aplicar(fontes, [(escritos, {}) for escritos in aceitos])
        for build, gerador in builds:
            codigo, saida = construir(build, gerador)
            if codigo != 0:
                falhas.append("%s: the cases gone and what the floors allow written, the build "
                              "fails:\n%s" % (os.path.basename(build), saida))
    shutil.rmtree(tmp)
    for falha in falhas:
        print("FAIL:", falha)
    print("floors kept by the build (%s): %d cases, %d allowed, %d failures"
          % (", ".join(nome for nome, _, _ in tipos), len(CASOS), len(ACEITOS), len(falhas)))
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
