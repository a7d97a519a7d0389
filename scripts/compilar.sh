#!/usr/bin/env bash
# Configures (once) and builds the project into build/.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="${VELTO_BUILD:-$raiz/build}"
export CCACHE_DIR="${CCACHE_DIR:-$raiz/.ccache}"
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --parallel "$(nproc)"
