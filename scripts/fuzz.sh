#!/usr/bin/env bash
# Runs the libFuzzer targets of the instrumented build (scripts/compilar.sh --instrumentado,
# in build-fuzz/: the whole library under AddressSanitizer and UndefinedBehaviorSanitizer).
# Each target fuzz/fuzz_<name>.cpp has its seeds in fuzz/corpus/<name>, and may have a libFuzzer
# dictionary in fuzz/dicionarios/<name>.dict (the markup its mutations should try).
#   scripts/fuzz.sh                    regression: every seed of every target, once
#   scripts/fuzz.sh 600 [NAME...]      fuzzes each named target (all when none) for 600 s from
#                                      its seeds; new inputs go to build-fuzz/corpus-<name>
# The regression guards against crashes, leaks and hangs: each seed has a minute of wall time,
# room for the busiest machine, and no verdict of it reads a clock. Fuzzing is where a slow input
# is a finding: each target measures the processor time an input takes (fuzz/prazocpu.h) against
# its limit below, and libFuzzer's minute of wall time only catches an input that never returns.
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

# A seed's wall time in the regression, and an input's in fuzzing: the bound of an input that
# never returns, not of a slow one. A busy virtual machine stretches even a thread's processor
# time three to eight times (a page of 0.1-0.4 s alone took 1.2 s in a fuzzing run beside
# builds), so a limit of wall time near what an input takes turned runs red that no fault did.
PARADA_S=60

# The processor time, in ms, an input may take in fuzzing mode, under the sanitizers and without
# optimisation: some ten times the slowest seed of the target (but the process's first input,
# which loads what a process loads once), and a second at least, so that an input a busy
# machine stretches eightfold passes and one that does ten times a seed's work stops the run.
# The slowest seeds, with VELTO_FUZZ_CPU=1 (which prints each input's time), at commit f28a8c4
# and a load average of 17-19: fuzz_htmlservidor 392 ms, fuzz_relatorio 360, fuzz_rotakml 353,
# fuzz_leitor 182, fuzz_sequenciapontos 76, fuzz_mcx 72, the others under 60.
limiteCpu() {
    case "$1" in
        htmlservidor | relatorio | rotakml) echo 4000 ;;
        leitor) echo 2000 ;;
        *) echo 1000 ;;
    esac
}

# The longest input fuzzing makes: the target's largest seed, and 8192 bytes at least. A fixed
# cut of 8192 left a third of the rich-text seeds and every answer of a whole block unread past
# their cut, where the faults of size are.
tamanhoMaximo() {
    local maior
    maior="$(find "$1" -type f -printf '%s\n' | sort -n | tail -n 1)"
    echo $(( ${maior:-0} > 8192 ? ${maior:-0} : 8192 ))
}

for nome in "${nomes[@]}"; do
    semente="$raiz/fuzz/corpus/$nome"
    dicionario="$raiz/fuzz/dicionarios/$nome.dict"
    opcoes=(-max_len="$(tamanhoMaximo "$semente")")
    [ -f "$dicionario" ] && opcoes+=(-dict="$dicionario")
    alvo="$dir/fuzz/fuzz_$nome"
    if [ -z "$segundos" ]; then
        echo "== fuzz_$nome: $(ls "$semente" | wc -l) sementes"
        ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=$(desenrolar "$nome")" \
            "$alvo" -rss_limit_mb=4096 -timeout="$PARADA_S" "$semente"/*
    else
        novo="$dir/corpus-$nome"
        mkdir -p "$novo"
        ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=$(desenrolar "$nome")" \
            VELTO_FUZZ_LIMITE_CPU_MS="$(limiteCpu "$nome")" \
            "$alvo" -rss_limit_mb=4096 "${opcoes[@]}" -timeout="$PARADA_S" \
            -max_total_time="$segundos" "$novo" "$semente"
    fi
done
