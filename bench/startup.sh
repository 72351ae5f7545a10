#!/usr/bin/env bash
# Start-up: milliseconds from launch to the first line of `tarvix sim --levels 1` (one level played
# headless, on a save from an earlier run, as a returning player has), beside `tarvix --help`, the
# median of each over repeated runs, and their ratio (goal at most 3). Run after a build:
#   bash bench/startup.sh [build-dir] [runs]
set -euo pipefail
build="${1:-build}"
runs="${2:-21}"
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
now() { date +%s%N; }
# Milliseconds until the command prints its first line.
first_line_ms() {
  local start line
  start=$(now)
  { IFS= read -r line || true; } < <("$@" 2>/dev/null)
  echo $((($(now) - start) / 1000000))
}
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
"$build/bin/tarvix" sim --levels 1 --save-dir "$save" >/dev/null 2>&1 # the save exists from now on
help=$(for _ in $(seq "$runs"); do first_line_ms "$build/bin/tarvix" --help; done | median)
sim=$(for _ in $(seq "$runs"); do first_line_ms "$build/bin/tarvix" sim --levels 1 --save-dir "$save"; done | median)
echo "start-up: sim --levels 1 first line ${sim} ms, --help ${help} ms, ratio $(awk "BEGIN {printf \"%.2f\", $sim / ($help > 0 ? $help : 1)}") (median of $runs)"
