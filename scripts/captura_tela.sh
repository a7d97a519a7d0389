#!/usr/bin/env bash
# Saves docs/principal.png: the main window logged in to the simulated server's demo fleet at
# 1280x800, drawn by the main window's test program (TesteCapturaDemo) on a virtual X screen of
# that size with a window manager, as an operator's desktop shows it; beside it the rest of the
# set as the whole screen shows it (login, tela, mapa, filtro_colunas, grade_retida, aberta_<action>,
# relatorios_gerados, icones_veiculo_filtrados, aberta_veiculo, relatorio,
# relatorio_html_carregando, relatorio_html, relatorio_posicoes,
# relatorio_pdf_exportando, embarque_motoristas_carregando, embarque_motoristas,
# motorista_editor, motorista_filiais,
# configuracoes_reaberta).
#   scripts/captura_tela.sh [FOLDER [WIDTHxHEIGHT]]   another folder than docs/, another screen
#   VELTO_CAPTURA_IDIOMA=pt_BR|es_AR|en_GB            the client's and the demo server's language
#                                                     (the files' names end in it)
# The virtual screen and the window manager are this script's alone, not the build's or the
# tests': it installs them (xvfb, xauth, openbox) when they are missing.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
source "$raiz/scripts/ajuda.sh"
destino="$(realpath -m "${1:-$raiz/docs}")"
tela="${2:-1280x800}"
if ! [[ "$tela" =~ ^[0-9]+x[0-9]+$ ]]; then
    echo "screen size as WIDTHxHEIGHT, not '$tela'" >&2
    exit 2
fi
"$raiz/scripts/dependencias.sh"
faltam=()
for p in xvfb xauth openbox; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltam+=("$p")
done
if [ ${#faltam[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${faltam[@]}"
fi
"$raiz/scripts/compilar.sh" --alvos velto testes_principal
build="${VELTO_BUILD:-$raiz/build}"
xvfb-run -a -s "-screen 0 ${tela}x24" bash -c '
    openbox & gerenciador=$!
    QT_QPA_PLATFORM=xcb TZ=UTC LC_ALL=C.UTF-8 LANG=C.UTF-8 VELTO_CAPTURAS="$1" \
        "$2/tests/principal/testes_principal" TesteCapturaDemo
    codigo=$?
    kill "$gerenciador"
    exit "$codigo"' captura "$destino" "$build"
echo "$destino/principal${VELTO_CAPTURA_IDIOMA:+_$VELTO_CAPTURA_IDIOMA}.png"
