#!/usr/bin/env bash
# Installs the Debian packages of scripts/pacotes.txt that are missing, then checks that the
# project's CMake files ask for nothing the list leaves out (scripts/verificar_pacotes.py).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
source "$raiz/scripts/ajuda.sh"

mapfile -t PACOTES < <(sed -e 's/#.*//' "$raiz/scripts/pacotes.txt" | tr -s ' \t' '\n' | sed '/^$/d')

faltam=()
for p in "${PACOTES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltam+=("$p")
done
if [ ${#faltam[@]} -gt 0 ]; then
    echo "Instalando: ${faltam[*]}"
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${faltam[@]}"
fi

python3 "$raiz/scripts/verificar_pacotes.py" lista
