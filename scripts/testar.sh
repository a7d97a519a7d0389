#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh"
"$raiz/scripts/compilar.sh" --verificar-pacotes

# The instrumented build (clang, Debug, AddressSanitizer, UndefinedBehaviorSanitizer): the
# fuzz targets over their seed corpora, then the whole suite. It runs first so
# that the normal suite's summary closes the output; a failure of its suite fails the run after
# the normal suite. VELTO_SEM_SANITIZADORES=1 skips it all, VELTO_SEM_FUZZ=1 the fuzz regression.
falhaInstrumentada=0
if [ -z "${VELTO_SEM_SANITIZADORES:-}" ]; then
    instrumentado="${VELTO_BUILD_FUZZ:-$raiz/build-fuzz}"
    "$raiz/scripts/compilar.sh" --instrumentado
    [ -n "${VELTO_SEM_FUZZ:-}" ] || "$raiz/scripts/fuzz.sh" > "$instrumentado/fuzz-regressao.log" 2>&1 \
        || { tail -n 50 "$instrumentado/fuzz-regressao.log"; exit 1; }
    (cd "$instrumentado" && ctest --output-on-failure --parallel "${VELTO_JOBS:-$(nproc)}" "$@") || falhaInstrumentada=$?
fi

cd "${VELTO_BUILD:-$raiz/build}"
ctest --output-on-failure --parallel "${VELTO_JOBS:-$(nproc)}" "$@"
if [ "$falhaInstrumentada" -ne 0 ]; then
    echo "The instrumented build's suite failed (ASan/UBSan): see its output above." >&2
    exit "$falhaInstrumentada"
fi
