#!/usr/bin/env bash
# Installs what is missing, builds, starts the simulated server with a demo fleet on
# 127.0.0.1 and the client pointed at it; the server stops when the client exits.
#
#   VELTO_PORTA_DEMO   port of the simulated server (8515; 0 picks a free one)
#   VELTO_FROTA_DEMO   vehicles of the demo fleet (50)
#   VELTO_OPCOES_SIMULADOR  further options of the simulated server (--oferecer-fuso, ...)
#   VELTO_SEM_SIMULADOR=1  start the client alone, with the user's own settings
#   scripts/executar.sh [OPTION...]  the options go to the client; --help prints this text
#
# The demo keeps its settings (scripts/perfil_demo.py) and its private files (disconnection log,
# Google Earth feed and link, event-video page, under build/demo/dados/) under build/demo/, so
# the user's own settings are never pointed at the simulator. The spoken route guide's preview
# files (scripts/audios_demo.py) go where an installation brings them: beside the program.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
source "$raiz/scripts/ajuda.sh"
"$raiz/scripts/dependencias.sh"
# The client alone (the demo's server and helpers are Python): the tests and benchmarks are the
# test command's, so a first run waits for the client's build only. The compiler cache is the
# test command's too, so either run warms the other.
"$raiz/scripts/compilar.sh" --alvos velto
build="${VELTO_BUILD:-$raiz/build}"
cliente="$build/src/velto"

if [ "${VELTO_SEM_SIMULADOR:-0}" = 1 ]; then
    exec "$cliente" "$@"
fi

demo="$build/demo"
mkdir -p "$demo/config/Vondreli"
porta_lida="$demo/servidor.saida"
: >"$porta_lida"

python3 "$raiz/tests/peers/servidor_simulado.py" "${VELTO_PORTA_DEMO:-8515}" \
    --frota "${VELTO_FROTA_DEMO:-50}" --taxa 5 --preferencias "$demo/preferencias.json" \
    ${VELTO_OPCOES_SIMULADOR:-} \
    >"$porta_lida" 2>"$demo/servidor.log" &
simulador=$!
parar_simulador() {
    kill "$simulador" 2>/dev/null || true
    wait "$simulador" 2>/dev/null || true
}
trap parar_simulador EXIT

# The server's first line is the port it listens on.
porta=""
for _ in $(seq 100); do
    porta="$(head -n 1 "$porta_lida" 2>/dev/null || true)"
    [ -n "$porta" ] && break
    if ! kill -0 "$simulador" 2>/dev/null; then
        echo "O servidor simulado não iniciou (veja $demo/servidor.log)." >&2
        echo "Porta ocupada? Tente VELTO_PORTA_DEMO=0 $0" >&2
        exit 1
    fi
    sleep 0.1
done
if [ -z "$porta" ]; then
    echo "O servidor simulado não informou sua porta." >&2
    exit 1
fi

# The demo profile: the simulator on the loopback, the login "demo" already typed.
python3 "$raiz/scripts/perfil_demo.py" "$demo/config/Vondreli/rutaplena.conf" "$porta"
# The spoken route guide's preview files, which an installation brings: made on the first run.
python3 "$raiz/scripts/audios_demo.py" "$(dirname "$cliente")/audios"

echo "Servidor simulado em 127.0.0.1:$porta — digite a senha demo e Enter."
cd "$demo"
set +e
XDG_CONFIG_HOME="$demo/config" XDG_DATA_HOME="$demo/dados" "$cliente" "$@"
codigo=$?
set -e
exit "$codigo"
