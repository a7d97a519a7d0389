#!/usr/bin/env bash
# Takes the screenshot set of scripts/captura_tela.sh in every language of the client (pt_BR,
# es_AR, en_GB) on screens of 1280x800 and 1024x768, and saves it in FOLDER, each file's name
# ending in its language and screen size (principal_es_AR_1024x768.png).
#   scripts/capturas_idiomas.sh FOLDER
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
source "$raiz/scripts/ajuda.sh"
if [ $# -ne 1 ]; then
    echo "usage: $0 FOLDER" >&2
    exit 2
fi
destino="$(realpath -m "$1")"
mkdir -p "$destino"
rodada="$(mktemp -d)"
trap 'rm -rf "$rodada"' EXIT
for tela in 1280x800 1024x768; do
    for idioma in pt_BR es_AR en_GB; do
        rm -f "$rodada"/*.png
        VELTO_CAPTURA_IDIOMA="$idioma" "$raiz/scripts/captura_tela.sh" "$rodada" "$tela"
        for arquivo in "$rodada"/*.png; do
            mv "$arquivo" "$destino/$(basename "$arquivo" .png)_$tela.png"
        done
    done
done
ls "$destino"
