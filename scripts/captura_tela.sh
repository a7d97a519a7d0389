#!/usr/bin/env bash
# Saves docs/principal.png: the main window logged in to the simulated server's demo fleet at
# 1280x800, drawn by the main window's test program (TesteCapturaDemo) on a virtual X screen of
# that size with a window manager, as an operator's desktop shows it; beside it the rest of the
# set as the whole screen shows it (login, tela, mapa, filtro_colunas, grade_retida, aberta_<action>,
# menu_cadastro, menu_cadastro_submenu,
# relatorios_gerados, icones_veiculo_filtrados, aberta_veiculo, relatorio,
# relatorio_html_carregando, relatorio_html, relatorio_posicoes,
# relatorio_pdf_exportando, embarque_motoristas_carregando, embarque_motoristas,
# motorista_editor, motorista_filiais, login_detalhe, rotina_opcionais, mapa_recusa,
# configuracoes_reaberta).
#   scripts/captura_tela.sh [FOLDER [WIDTHxHEIGHT]]   another folder than docs/, another screen
#   VELTO_CAPTURA_IDIOMA=pt_BR|es_AR|en_GB            the client's and the demo server's language
#                                                     (the files' names end in it)
# The virtual screen and the window manager are scripts/tela_virtual.py's, as for the suite that
# runs under a real window manager.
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
"$raiz/scripts/compilar.sh" --alvos velto testes_principal
build="${VELTO_BUILD:-$raiz/build}"
QT_QPA_PLATFORM=xcb TZ=UTC LC_ALL=C.UTF-8 LANG=C.UTF-8 VELTO_CAPTURAS="$destino" \
    python3 "$raiz/scripts/tela_virtual.py" --tela "$tela" -- \
    "$build/tests/principal/testes_principal" TesteCapturaDemo
echo "$destino/principal${VELTO_CAPTURA_IDIOMA:+_$VELTO_CAPTURA_IDIOMA}.png"
