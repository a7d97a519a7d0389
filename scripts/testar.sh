#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh"
"$raiz/scripts/compilar.sh" --verificar-pacotes
# The protocol reader's fuzz target over its seed corpus (VELTO_SEM_FUZZ=1 skips it); it runs
# first so that CTest's summary closes the output.
[ -n "${VELTO_SEM_FUZZ:-}" ] || "$raiz/scripts/fuzz.sh" > "${VELTO_BUILD:-$raiz/build}/fuzz-regressao.log" 2>&1 \
    || { tail -n 50 "${VELTO_BUILD:-$raiz/build}/fuzz-regressao.log"; exit 1; }
cd "${VELTO_BUILD:-$raiz/build}"
ctest --output-on-failure --parallel "$(nproc)" "$@"
