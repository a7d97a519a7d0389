#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: first the instrumented build's (clang,
# AddressSanitizer, UndefinedBehaviorSanitizer, the fuzz targets over their seeds), then the
# normal build's.
#   scripts/testar.sh [CTEST OPTION...]   the options go to both ctest runs (-R REGEX, -L ...;
#                                         -LE tela leaves out the suite under a real window
#                                         manager, -L tela runs it alone)
#   scripts/testar.sh --help              this text
#   VELTO_SEM_SANITIZADORES=1             skips the instrumented build and its run
#   VELTO_SEM_FUZZ=1                      skips the fuzz targets' regression over their seeds
#   VELTO_JOBS                            caps the parallel jobs of the builds and tests (nproc)
#   VELTO_JOBS_TESTES                     test classes run at once (VELTO_JOBS, or two per core
#                                         in the instrumented suite and three in the normal one:
#                                         a class spends a third to half of its time waiting)
#   VELTO_BUILD, VELTO_BUILD_FUZZ         other folders than build/ and build-fuzz/
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
source "$raiz/scripts/ajuda.sh"
"$raiz/scripts/dependencias.sh"
"$raiz/scripts/compilar.sh" --verificar-pacotes
nucleos="$(nproc)"
# Classes wait on their peers, timers and the window system for a third (instrumented) to half
# (normal) of their time: two a core kept two cores 94 % busy through the instrumented suite, one
# and a half 85 %; the normal suite took 204 s at three classes on two cores, 170 at four, 150 at
# six.
paralelo="${VELTO_JOBS_TESTES:-${VELTO_JOBS:-}}"
paraleloInstrumentado="${paralelo:-$(( 2 * nucleos ))}"
paraleloNormal="${paralelo:-$(( 3 * nucleos ))}"

# The instrumented build runs first so that the normal suite's summary closes the output; a
# failure of its suite fails the run after the normal suite.
falhaInstrumentada=0
if [ -z "${VELTO_SEM_SANITIZADORES:-}" ]; then
    instrumentado="${VELTO_BUILD_FUZZ:-$raiz/build-fuzz}"
    "$raiz/scripts/compilar.sh" --instrumentado
    [ -n "${VELTO_SEM_FUZZ:-}" ] || "$raiz/scripts/fuzz.sh" > "$instrumentado/fuzz-regressao.log" 2>&1 \
        || { tail -n 50 "$instrumentado/fuzz-regressao.log"; exit 1; }
    (cd "$instrumentado" && ctest --output-on-failure --parallel "$paraleloInstrumentado" "$@") \
        || falhaInstrumentada=$?
fi

cd "${VELTO_BUILD:-$raiz/build}"
ctest --output-on-failure --parallel "$paraleloNormal" "$@"
if [ "$falhaInstrumentada" -ne 0 ]; then
    echo "The instrumented build's suite failed (ASan/UBSan): see its output above." >&2
    exit "$falhaInstrumentada"
fi
