#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
set -euo pipefail

PACOTES=(
    g++ clang cmake ninja-build ccache python3 tinyproxy
    qtbase5-dev qtbase5-dev-tools libqt5sql5-sqlite qttools5-dev-tools qttranslations5-l10n
    qtmultimedia5-dev qtwebengine5-dev
    zlib1g-dev libsodium-dev libcurl4-openssl-dev libsqlite3-dev
)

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
