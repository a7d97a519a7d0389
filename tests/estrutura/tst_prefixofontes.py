#!/usr/bin/env python3
"""Log lines name their source from the project's root whatever the build folder and the
generator: a small project that maps its sources' paths as the project does
(cmake/prefixofontes.cmake, under ccache as scripts/compilar.sh runs it) is built with Ninja
and with the Makefile generator, in a folder inside its tree and in one outside it, and its
program prints the __FILE__ of a source in a subfolder. Usage: tst_prefixofontes.py"""
import os
import shutil
import subprocess
import sys
import tempfile

raiz = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
modulo = os.path.join(raiz, "cmake", "prefixofontes.cmake")

RAIZ_CMAKE = """cmake_minimum_required(VERSION 3.16)
project(p C)
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
        CCACHE_NOHASHDIR=true ${CCACHE_PROGRAM})
endif()
file(RELATIVE_PATH VELTO_FONTES_RELATIVAS ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
string(REGEX REPLACE "/$" "" VELTO_FONTES_RELATIVAS "${VELTO_FONTES_RELATIVAS}")
include(%s)
velto_prefixo_fontes()
add_subdirectory(pasta/sub)
""" % modulo.replace("\\", "/")

tmp = tempfile.mkdtemp()
fontes = os.path.join(tmp, "clone")
os.makedirs(os.path.join(fontes, "pasta", "sub"))
with open(os.path.join(fontes, "CMakeLists.txt"), "w", encoding="utf-8") as f:
    f.write(RAIZ_CMAKE)
with open(os.path.join(fontes, "pasta", "sub", "CMakeLists.txt"), "w", encoding="utf-8") as f:
    f.write("add_executable(p p.c)\n")
with open(os.path.join(fontes, "pasta", "sub", "p.c"), "w", encoding="utf-8") as f:
    f.write('#include <stdio.h>\nint main(void) { puts(__FILE__); return 0; }\n')

ambiente = dict(os.environ, CCACHE_DIR=os.path.join(tmp, "cache"))
falhas = []
casos = 0
for gerador in ("Ninja", "Unix Makefiles"):
    for lugar, build in (("inside", os.path.join(fontes, "build")),
                         ("outside", os.path.join(tmp, "fora", "b"))):
        casos += 1
        descricao = "%s, build folder %s the tree" % (gerador, lugar)
        shutil.rmtree(build, ignore_errors=True)
        for comando in (["cmake", "-G", gerador, "-S", fontes, "-B", build],
                        ["cmake", "--build", build]):
            r = subprocess.run(comando, capture_output=True, text=True, env=ambiente)
            if r.returncode != 0:
                falhas.append("%s: %s failed:\n%s%s" % (descricao, " ".join(comando), r.stdout,
                                                         r.stderr))
                break
        else:
            programa = os.path.join(build, "pasta", "sub", "p")
            saida = subprocess.run([programa], capture_output=True, text=True).stdout.strip()
            if saida != "pasta/sub/p.c":
                falhas.append("%s: __FILE__ is %r, expected 'pasta/sub/p.c'" % (descricao, saida))

shutil.rmtree(tmp)
for falha in falhas:
    print("FAIL:", falha)
print("source prefixes: %d cases, %d failures" % (casos, len(falhas)))
sys.exit(1 if falhas else 0)
