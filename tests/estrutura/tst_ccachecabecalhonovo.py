#!/usr/bin/env python3
"""The compiler cache keeps its guard against a header saved while a unit compiles: a unit
compiled, under the environment the build hands ccache, while its header is newer than the
start of the compile (a save in the middle of it, stood for by a time ahead) gets no entry of
ccache's direct mode, so compiling it again runs the preprocessor over the header as it is
rather than trusting a record of it. The environment is read from the launcher of a unit of the
lower library in the build folder given (its CCACHE_* assignments), made by Ninja or by make.

    tst_ccachecabecalhonovo.py BUILD
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile


def linhas_de_compilacao(build):
    """The commands that compile velto_nucleo's units, from Ninja or from the Makefiles."""
    if os.path.exists(os.path.join(build, "build.ninja")):
        return subprocess.run(["ninja", "-C", build, "-t", "commands", "src/libvelto_nucleo.so"],
                              capture_output=True, text=True, check=True).stdout.splitlines()
    regras = os.path.join(build, "src", "CMakeFiles", "velto_nucleo.dir", "build.make")
    with open(regras, encoding="utf-8") as f:
        return f.read().splitlines()


def ambiente_do_lancador(build):
    """The CCACHE_* assignments of the launcher of a unit of velto_nucleo."""
    for linha in linhas_de_compilacao(build):
        if "ccache" in linha and "velto_nucleo.dir" in linha and " -c " in linha:
            return dict(re.findall(r"\b(CCACHE_[A-Z_]+)=(\S*)", linha.split("ccache", 1)[0]))
    raise SystemExit("no unit of velto_nucleo compiled through ccache in " + build)


def main():
    build = os.path.abspath(sys.argv[1])
    if not shutil.which("ccache"):
        raise SystemExit("ccache is not installed")
    tmp = tempfile.mkdtemp()
    ambiente = dict(os.environ, **ambiente_do_lancador(build))
    ambiente.update(CCACHE_DIR=os.path.join(tmp, "cache"), CCACHE_BASEDIR=tmp)
    ambiente.pop("CCACHE_DISABLE", None)
    with open(os.path.join(tmp, "h.h"), "w", encoding="utf-8") as f:
        f.write("inline int h() { return 1; }\n")
    with open(os.path.join(tmp, "a.cpp"), "w", encoding="utf-8") as f:
        f.write('#include "h.h"\nint a() { return h(); }\n')
    # Saved a minute after the compile starts, as far as the cache can tell.
    futuro = os.stat(os.path.join(tmp, "h.h")).st_mtime + 60
    os.utime(os.path.join(tmp, "h.h"), (futuro, futuro))
    compilar = ["ccache", "clang++", "-c", "a.cpp", "-o", "a.o"]
    for _ in range(2):
        subprocess.run(compilar, cwd=tmp, env=ambiente, check=True)
    estatisticas = subprocess.run(["ccache", "--print-stats"], env=ambiente, capture_output=True,
                                  text=True, check=True).stdout
    diretos = int(re.search(r"^direct_cache_hit\s+(\d+)", estatisticas, re.M).group(1))
    shutil.rmtree(tmp)
    print("sloppiness %r: %d direct hits on a unit whose header changed during its compile"
          % (ambiente.get("CCACHE_SLOPPINESS", ""), diretos))
    if diretos:
        print("FAIL: ccache trusted a header saved while the unit compiled")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
