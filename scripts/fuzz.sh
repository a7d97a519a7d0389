#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# into build-fuzz/ (the whole library instrumented) and runs them.
#   scripts/fuzz.sh          regression: every input of the seed corpus, once
#   scripts/fuzz.sh 600      fuzzes for 600 s from the seeds; new inputs go to build-fuzz/
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
dir="${VELTO_BUILD_FUZZ:-$raiz/build-fuzz}"
# The cache lives outside the clone, and paths inside it are taken relative to the clone, so a
# fresh clone (CI) hits what earlier builds left.
export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/velto-ccache}"
export CCACHE_BASEDIR="$raiz"
export CCACHE_NOHASHDIR=true
sanit="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

cmake -S "$raiz" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVELTO_FUZZ=ON \
    -DCMAKE_C_FLAGS="$sanit" -DCMAKE_CXX_FLAGS="$sanit" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$dir" --target fuzz_leitor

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
