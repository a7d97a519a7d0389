#!/usr/bin/env bash
# Runs the libFuzzer targets of the instrumented build (scripts/compilar.sh --instrumentado,
# in build-fuzz/: the whole library under AddressSanitizer and UndefinedBehaviorSanitizer).
#   scripts/fuzz.sh          regression: every input of the seed corpus, once
#   scripts/fuzz.sh 600      fuzzes for 600 s from the seeds; new inputs go to build-fuzz/
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
dir="${VELTO_BUILD_FUZZ:-$raiz/build-fuzz}"
"$raiz/scripts/compilar.sh" --instrumentado fuzz_leitor

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
semente="$raiz/fuzz/corpus/leitor"
alvo="$dir/fuzz/fuzz_leitor"

if [ $# -eq 0 ]; then
    "$alvo" -rss_limit_mb=4096 "$semente"/*
else
    novo="$dir/corpus-leitor"
    mkdir -p "$novo"
    "$alvo" -rss_limit_mb=4096 -max_len=8192 -timeout=10 -max_total_time="$1" "$novo" "$semente"
fi
