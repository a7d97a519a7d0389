#!/usr/bin/env bash
# Runs the libFuzzer targets of the instrumented build (scripts/compilar.sh --instrumentado,
# in build-fuzz/: the whole library under AddressSanitizer and UndefinedBehaviorSanitizer).
# Each target fuzz/fuzz_<name>.cpp has its seeds in fuzz/corpus/<name>.
#   scripts/fuzz.sh                    regression: every seed of every target, once
#   scripts/fuzz.sh 600 [NAME...]      fuzzes each named target (all when none) for 600 s from
#                                      its seeds; new inputs go to build-fuzz/corpus-<name>
# Each input has a time limit of one second, in the regression too, so that an input the bounds
# let through slow (a rich-text page, a picture, a list) is a finding, as a crash is. The
# rich-text target measures its own time instead, which a loaded machine does not stretch
# (prazo, below).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
source "$raiz/scripts/ajuda.sh"
dir="${VELTO_BUILD_FUZZ:-$raiz/build-fuzz}"

nomes=()
for fonte in "$raiz"/fuzz/fuzz_*.cpp; do
    nome="$(basename "$fonte" .cpp)"
    nomes+=("${nome#fuzz_}")
done
segundos=""
if [ $# -gt 0 ]; then
    segundos="$1"
    shift
    [ $# -eq 0 ] || nomes=("$@")
fi
alvos=()
for nome in "${nomes[@]}"; do
    alvos+=("fuzz_$nome")
done
"$raiz/scripts/compilar.sh" --instrumentado "${alvos[@]}"

export QT_QPA_PLATFORM=offscreen
# Qt is built without frame pointers: the slow unwinder lets a leak inside Qt show the Qt call
# that made it, which the suppressions name (tests/lsan-supressoes.txt). The rich-text targets
# take the fast one, as the test run does: their leaks' stacks stop at Qt's first frame, which
# the suppressions name too, and the slow one walked the whole stack on every allocation and
# doubled a page's time (2.3 s against 0.4 s). Elsewhere the fast one loses the Qt call that
# leaked (the MCX target's seeds stopped on a block of QtCore's the suppressions name).
# The sanitizer's own housekeeping, not the code under test, held three inputs of 30-80 ms
# (optimised) past their second on a loaded machine: recycling a quarantine of 256 MB of freed
# blocks a tenth at a time, and handing freed memory back to the system. A quarantine of 64 MB
# still keeps every block freed by many inputs back, and nothing is handed back.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:quarantine_size_mb=64:allocator_release_to_os_interval_ms=-1"
desenrolar() {
    case "$1" in
        relatorio|htmlservidor) echo 1 ;;
        *) echo 0 ;;
    esac
}
export LSAN_OPTIONS="suppressions=$raiz/tests/lsan-supressoes.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# Seconds per input, under the sanitizers and without optimisation, for every target: the
# initialisation loads what a first input would (Qt's fonts and styles, a first report, pages at
# the bounds), and no input keeps memory past it, so libFuzzer's scan of the whole heap for
# leaks, which follows any input that ends with more blocks than it began with, does not follow
# every input. A rich-text page within the bounds takes up to 0.7 s here on a loaded machine
# (100 ms optimised), an unbounded one minutes; a picture's decode stops at its own deadline
# (two seconds of the processor), so one that runs past a second was let through by the
# pre-check.
# fuzz_htmlservidor stops on an input that takes more than a second of the processor time of
# the thread that does all its work, however busy the machine; libFuzzer's wall time is only
# its limit for an input that never returns, with room for a loaded machine: its inputs of
# 1-57 ms optimised took 0.42-1.62 s of wall time here on a loaded machine, and four of them
# stopped runs on a one-second limit of wall time.
prazo() {
    case "$1" in
        htmlservidor) echo 10 ;;
        *) echo 1 ;;
    esac
}

for nome in "${nomes[@]}"; do
    semente="$raiz/fuzz/corpus/$nome"
    alvo="$dir/fuzz/fuzz_$nome"
    if [ -z "$segundos" ]; then
        echo "== fuzz_$nome: $(ls "$semente" | wc -l) sementes"
        ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=$(desenrolar "$nome")" \
            "$alvo" -rss_limit_mb=4096 -timeout="$(prazo "$nome")" "$semente"/*
    else
        novo="$dir/corpus-$nome"
        mkdir -p "$novo"
        ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=$(desenrolar "$nome")" \
            "$alvo" -rss_limit_mb=4096 -max_len=8192 -timeout="$(prazo "$nome")" \
            -max_total_time="$segundos" "$novo" "$semente"
    fi
done
