#!/usr/bin/env bash
# Fuzzes every reader of outside data (save file, stored settings, data assets, level pieces and
# lists, play scripts) with libFuzzer, ASan and UBSan. Self-contained: configures and builds its own
# folder (build-fuzz/, clang) and needs only the packages of scripts/setup.
#
#   bash fuzz/run.sh                 replay the seed corpus, then fuzz each target for a few seconds
#                                    (FUZZ_SECONDS, default 4; FUZZ_SEED, default 1, so CI repeats
#                                    itself); exits 1 on any crash, leak or hang
#   bash fuzz/run.sh bench [RUNS]    run RUNS inputs per target (default 10000000) and print the
#                                    crashes and executions per second of each
#   FUZZ_JOBS targets run at once (default: the number of cores); build-fuzz/ (-O0) for the short
#   run, build-fuzz-bench/ (-O1) for the long one, or FUZZ_BUILD_DIR
#   FUZZ_TARGETS="fuzz_save_store fuzz_play_script" picks targets (default: all of them)
#
# Crashing inputs are kept in build-fuzz/fuzz/artifacts/<target>/; replay one with
#   build-fuzz/fuzz/<target> <file>
# The committed corpus (fuzz/corpus/<target>/) is only read: new inputs go to a scratch copy.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
MODE="${1:-quick}"
# The short run builds unoptimised (its build is most of its time); the long one optimised.
if [ "$MODE" = bench ]; then OPT=-O1; DEFAULT_BUILD="$ROOT/build-fuzz-bench"; else OPT=-O0; DEFAULT_BUILD="$ROOT/build-fuzz"; fi
BUILD="${FUZZ_BUILD_DIR:-$DEFAULT_BUILD}"
RUNS="${2:-10000000}"
SECONDS_PER_TARGET="${FUZZ_SECONDS:-4}"
JOBS="${FUZZ_JOBS:-$(nproc)}"
ALL_TARGETS="fuzz_save_store fuzz_stored_settings fuzz_time_configs fuzz_particle_set fuzz_pool_set
             fuzz_state_config fuzz_slash_piece fuzz_slash_level_list fuzz_play_script"
read -r -a TARGETS <<< "$(echo ${FUZZ_TARGETS:-$ALL_TARGETS})"

case "$MODE" in
  quick | bench) ;;
  *) echo "usage: bash fuzz/run.sh [quick | bench [RUNS]]" >&2; exit 2 ;;
esac
command -v clang++ > /dev/null || { echo "fuzz: clang++ is missing (bash scripts/setup installs it)" >&2; exit 2; }

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DTARVIX_FUZZ=ON -DTARVIX_FUZZ_OPT="$OPT" -DTARVIX_BUILD_TESTS=OFF \
  -DTARVIX_BUILD_BENCH=OFF > /dev/null
cmake --build "$BUILD" -j"$(nproc)" --target fuzz_targets

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
COMMON=(-rss_limit_mb=2048 -timeout=10 -dict="$ROOT/fuzz/json.dict" -print_final_stats=1)
WORK="$(mktemp -d "${TMPDIR:-/tmp}/tarvix-fuzz-run-XXXXXX")"
trap 'rm -rf "$WORK"' EXIT

# One target: replay its seeds, then mutate them. Prints one summary line; returns 1 on a crash.
quick_target() {
  local t="$1" bin="$BUILD/fuzz/$1" artifacts="$BUILD/fuzz/artifacts/$1/" log="$WORK/$1.log"
  mkdir -p "$artifacts" "$WORK/$t"
  cp "$ROOT/fuzz/corpus/$t/"* "$WORK/$t/"
  if ! "$bin" "${COMMON[@]}" -artifact_prefix="$artifacts" -runs=0 "$ROOT/fuzz/corpus/$t" > "$log" 2>&1 ||
     ! "$bin" "${COMMON[@]}" -artifact_prefix="$artifacts" -seed="${FUZZ_SEED:-1}" \
         -max_total_time="$SECONDS_PER_TARGET" "$WORK/$t" >> "$log" 2>&1; then
    echo "fuzz: $t CRASHED; its report:"
    grep -E "ERROR|runtime error|SUMMARY|Test unit written|#[0-9]+ +in " "$log" | head -30
    return 1
  fi
  local runs
  runs="$(grep -oE 'stat::number_of_executed_units: [0-9]+' "$log" | tail -1 | grep -oE '[0-9]+$')"
  echo "fuzz: $t ok (${runs:-?} inputs in ${SECONDS_PER_TARGET} s after the seeds)"
}

# One target for RUNS inputs. A crash is counted and the run goes on with the inputs left, so the
# figure is the number of crashing inputs met (at most 20 restarts).
bench_target() {
  local t="$1" bin="$BUILD/fuzz/$1" artifacts="$BUILD/fuzz/artifacts/$1/" log="$WORK/$1.log"
  mkdir -p "$artifacts" "$WORK/$t"
  cp "$ROOT/fuzz/corpus/$t/"* "$WORK/$t/"
  local done_runs=0 crashes=0 start end
  start="$(date +%s.%N)"
  while [ "$done_runs" -lt "$RUNS" ] && [ "$crashes" -le 20 ]; do
    if "$bin" "${COMMON[@]}" -artifact_prefix="$artifacts" -runs=$((RUNS - done_runs)) "$WORK/$t" > "$log" 2>&1; then
      done_runs=$((done_runs + $(grep -oE 'stat::number_of_executed_units: [0-9]+' "$log" | tail -1 | grep -oE '[0-9]+$')))
    else
      crashes=$((crashes + 1))
      local last
      last="$(grep -oE '^#[0-9]+' "$log" | tail -1 | tr -d '#')"
      done_runs=$((done_runs + ${last:-0} + 1))
      grep -E "ERROR|runtime error|SUMMARY" "$log" | head -3 | sed "s/^/fuzz: $t: /"
    fi
  done
  end="$(date +%s.%N)"
  awk -v t="$t" -v r="$done_runs" -v c="$crashes" -v s="$start" -v e="$end" \
    'BEGIN { d = e - s; printf "fuzz: %-22s %10d inputs  %2d crashes  %8.0f exec/s  %6.0f s\n", t, r, c, r / d, d }'
  [ "$crashes" -eq 0 ]
}

status=0
[ "$MODE" = bench ] && echo "fuzz: $RUNS inputs per target, $JOBS at a time"
pids=()
for t in "${TARGETS[@]}"; do
  if [ "$MODE" = quick ]; then quick_target "$t" & else bench_target "$t" & fi
  pids+=($!)
  # A slot frees when any target ends, not only the oldest.
  if [ "${#pids[@]}" -ge "$JOBS" ]; then
    wait -n "${pids[@]}" || status=1
    alive=()
    for p in "${pids[@]}"; do kill -0 "$p" 2> /dev/null && alive+=("$p"); done
    pids=("${alive[@]}")
  fi
done
for p in "${pids[@]}"; do wait "$p" || status=1; done
exit "$status"
