#!/usr/bin/env bash
# Saves docs/principal.png: the main window logged in to the simulated server's demo fleet at
# 1280x800, drawn offscreen by the main window's test program (TesteCapturaDemo).
#   scripts/captura_tela.sh [FOLDER]   another folder than docs/
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
destino="$(realpath -m "${1:-$raiz/docs}")"
"$raiz/scripts/dependencias.sh"
"$raiz/scripts/compilar.sh" --alvos velto testes_principal
build="${VELTO_BUILD:-$raiz/build}"
QT_QPA_PLATFORM=offscreen TZ=UTC LC_ALL=C.UTF-8 LANG=C.UTF-8 VELTO_CAPTURAS="$destino" \
    "$build/tests/principal/testes_principal" TesteCapturaDemo
echo "$destino/principal.png"
