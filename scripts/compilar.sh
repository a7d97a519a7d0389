#!/usr/bin/env bash
# Configures (once) and builds the project into build/.
#   --verificar-pacotes   check, once configured and again once built, that everything the
#                         build uses comes from scripts/pacotes.txt (scripts/verificar_pacotes.py)
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="${VELTO_BUILD:-$raiz/build}"
# The cache lives outside the clone, and paths inside it are taken relative to the clone, so a
# fresh clone (CI) hits what earlier builds left.
export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/velto-ccache}"
export CCACHE_BASEDIR="$raiz"
export CCACHE_NOHASHDIR=true
verificar=""
[ "${1:-}" = "--verificar-pacotes" ] && verificar="$raiz/scripts/verificar_pacotes.py"
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
[ -z "$verificar" ] || python3 "$verificar" configuracao "$build"
cmake --build "$build" --parallel "$(nproc)"
[ -z "$verificar" ] || python3 "$verificar" compilacao "$build"
