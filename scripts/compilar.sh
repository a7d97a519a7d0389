#!/usr/bin/env bash
# Configures and builds the project.
#   scripts/compilar.sh                             the normal build, into build/
#   scripts/compilar.sh --verificar-pacotes         the same, checking once configured and again
#       once built that everything the build uses comes from scripts/pacotes.txt
#       (scripts/verificar_pacotes.py)
#   scripts/compilar.sh --alvos TARGET...            the normal build of the targets named only
#       (the run command builds the client alone, without the tests and benchmarks)
#   scripts/compilar.sh --instrumentado [TARGET...]  the instrumented build, into build-fuzz/:
#       clang; the library, the program and the fuzz targets unoptimised with Q_ASSERT on,
#       AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer's coverage; the tests as in
#       the normal build (the compiler cache serves them), linked with the sanitizers; no
#       benchmarks
# VELTO_BUILD and VELTO_BUILD_FUZZ name other folders; VELTO_JOBS caps the parallel jobs (nproc).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
source "$raiz/scripts/ajuda.sh"
# The cache lives outside the clone, and paths inside it are taken relative to the clone, so a
# fresh clone (CI) hits what earlier builds left.
export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/velto-ccache}"
export CCACHE_BASEDIR="$raiz"
export CCACHE_NOHASHDIR=true
# Precompiled headers are cached only when ccache trusts their defines; its guard against a
# header saved while a unit compiles stays (CMakeLists.txt, docs/building.md).
export CCACHE_SLOPPINESS=pch_defines,time_macros

# Builds folder $1 with the targets that follow (all when none).
construir() {
    local pasta="$1" alvo
    shift
    local alvos=()
    for alvo in "$@"; do
        alvos+=(--target "$alvo")
    done
    cmake --build "$pasta" --parallel "${VELTO_JOBS:-$(nproc)}" "${alvos[@]}"
}

if [ "${1:-}" = --instrumentado ]; then
    shift
    build="${VELTO_BUILD_FUZZ:-$raiz/build-fuzz}"
    # Configured every time: a folder left by an older instrumented build takes these options.
    # The normal build's type, so that the tests' compile commands are the same in both.
    cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVELTO_INSTRUMENTADO=ON \
        -DCMAKE_C_FLAGS= -DCMAKE_CXX_FLAGS= -DCMAKE_EXE_LINKER_FLAGS= \
        -DCMAKE_SHARED_LINKER_FLAGS= >/dev/null
    construir "$build" "$@"
    exit
fi

build="${VELTO_BUILD:-$raiz/build}"
verificar=""
case "${1:-}" in
    --verificar-pacotes) verificar="$raiz/scripts/verificar_pacotes.py"; shift ;;
    --alvos) shift ;;
esac
# clang for the normal build too: GCC took three times as long over the same sources, most of it
# loading its precompiled Qt header into every unit. A folder configured with another compiler
# is configured afresh (CMake cannot change the compiler of a configured folder).
if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++$' "$build/CMakeCache.txt"; then
    rm -f "$build/build.ninja"
    fresco=--fresh
fi
if [ ! -f "$build/build.ninja" ]; then
    cmake ${fresco:-} -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
fi
[ -z "$verificar" ] || python3 "$verificar" configuracao "$build"
construir "$build" "$@"
[ -z "$verificar" ] || python3 "$verificar" compilacao "$build"
