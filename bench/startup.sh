#!/usr/bin/env bash
# Start-up: milliseconds from launch to the first line of `tarvix sim --levels 1` (one level played
# headless, on a save from an earlier run, as a returning player has), beside `tarvix --help`, the
# median of each over repeated runs, and their ratio (goal at most 3). Each timed run starts from a
# copy of the same save, so every run plays the same level: a save carried from run to run would
# move on a level each time, and later levels are longer. Run after a build:
#   bash bench/startup.sh [build-dir] [runs]
set -euo pipefail
build="${1:-build}"
runs="${2:-21}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Milliseconds until the command prints its first line, which is kept in $work/line; timed by bash
# itself, as a `date` process per reading would add its own start to both sides. The command is
# then let finish, untimed, so that it neither runs on beside the next run nor leaves files behind.
first_line_ms() {
  local start line ms
  start=${EPOCHREALTIME/./}
  exec 3< <("$@" 2>/dev/null)
  IFS= read -r line <&3 || true
  ms=$(((${EPOCHREALTIME/./} - start) / 1000))
  printf '%s\n' "$line" >"$work/line"
  cat <&3 >/dev/null
  exec 3<&-
  wait $! 2>/dev/null || true
  echo "$ms"
}
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
"$build/bin/tarvix" sim --levels 1 --save-dir "$work/returning" >/dev/null 2>&1 # the earlier run
sim_ms() {
  rm -rf "$work/run" && cp -a "$work/returning" "$work/run"
  first_line_ms "$build/bin/tarvix" sim --levels 1 --save-dir "$work/run"
}
help=$(for _ in $(seq "$runs"); do first_line_ms "$build/bin/tarvix" --help; done | median)
sim=$(for _ in $(seq "$runs"); do sim_ms; done | median)
level=$(sed -n 's/^{"level":\([0-9]*\).*"frames":\([0-9]*\).*/level \1, \2 frames/p' "$work/line")
echo "start-up: sim --levels 1 first line ${sim} ms (${level}), --help ${help} ms, ratio $(awk "BEGIN {printf \"%.2f\", $sim / ($help > 0 ? $help : 1)}") (median of $runs)"
