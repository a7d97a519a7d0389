#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh"
"$raiz/scripts/compilar.sh"
(cd "${VELTO_BUILD:-$raiz/build}" && ctest --output-on-failure --parallel "$(nproc)" "$@")
# The protocol reader's fuzz target over its seed corpus (VELTO_SEM_FUZZ=1 skips it).
[ -n "${VELTO_SEM_FUZZ:-}" ] || "$raiz/scripts/fuzz.sh"
