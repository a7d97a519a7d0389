#!/usr/bin/env bash
# Installs what is missing, builds, starts the simulated server with a demo fleet on
# 127.0.0.1 and the client pointed at it; the server stops when the client exits.
#
#   VELTO_PORTA_DEMO   port of the simulated server (8515; 0 picks a free one)
#   VELTO_FROTA_DEMO   vehicles of the demo fleet (50)
#   VELTO_SEM_SIMULADOR=1  start the client alone, with the user's own settings
#
# The demo keeps its settings, disconnection log and Google Earth link under build/demo/, so
# the user's own settings are never pointed at the simulator.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh"
"$raiz/scripts/compilar.sh"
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
    --frota "${VELTO_FROTA_DEMO:-50}" --taxa 5 >"$porta_lida" 2>"$demo/servidor.log" &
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

# The demo profile's server: the simulator on the loopback, whatever else it keeps.
python3 - "$demo/config/Vondreli/rutaplena.conf" "$porta" <<'PY'
import sys

caminho, porta = sys.argv[1], sys.argv[2]
valores = {"servidor": "127.0.0.1", "porta": porta}
try:
    with open(caminho, encoding="utf-8") as arquivo:
        linhas = arquivo.read().splitlines()
except FileNotFoundError:
    linhas = []

saida, grupo, vistos = [], None, set()
def completar():
    for chave, valor in valores.items():
        if chave not in vistos:
            saida.append("%s=%s" % (chave, valor))

for linha in linhas:
    texto = linha.strip()
    if texto.startswith("[") and texto.endswith("]"):
        if grupo == "janConfig":
            completar()
        grupo = texto[1:-1]
    elif grupo == "janConfig" and "=" in texto:
        chave = texto.split("=", 1)[0].strip()
        if chave in valores:
            saida.append("%s=%s" % (chave, valores[chave]))
            vistos.add(chave)
            continue
    saida.append(linha)
if grupo == "janConfig":
    completar()
elif "janConfig" not in {l.strip()[1:-1] for l in linhas if l.strip().startswith("[")}:
    saida.append("[janConfig]")
    completar()
with open(caminho, "w", encoding="utf-8") as arquivo:
    arquivo.write("\n".join(saida) + "\n")
PY

echo "Servidor simulado em 127.0.0.1:$porta — entre com o login demo e a senha demo."
cd "$demo"
set +e
XDG_CONFIG_HOME="$demo/config" "$cliente" "$@"
codigo=$?
set -e
exit "$codigo"
