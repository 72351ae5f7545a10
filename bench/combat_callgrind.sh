#!/usr/bin/env bash
# Instructions per dash frame of the 50-enemy combat area under callgrind, the engine's frame beside
# Bullet alone stepping the same bodies, and their ratio: unlike wall time, the same on a busy machine.
# Needs valgrind. Run after a build:
#   bash bench/combat_callgrind.sh [build-dir] [frames]
set -euo pipefail
build="${1:-build}"
frames="${2:-300}"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Instructions inside `function` over the timed frames.
per_frame() {
  local filter="$1" function="$2"
  TARVIX_DASH_FRAMES="$frames" valgrind --tool=callgrind --collect-atstart=no \
    --toggle-collect="*${function}*" --callgrind-out-file="$out/$function" \
    "$build/bench/tarvix_bench" --benchmark_filter="$filter" >/dev/null 2>&1
  local total
  total=$(grep -m1 '^summary:' "$out/$function" | awk '{print $2}')
  echo $((total / frames))
}
dash=$(per_frame BM_CombatArea50Enemies_DashFrame TimedDashFrame)
raw=$(per_frame BM_CombatArea50Enemies_RawBulletStep TimedRawSteps)
echo "dash frame: $dash instructions, raw Bullet: $raw instructions, ratio $(awk "BEGIN {printf \"%.2f\", $dash / $raw}")"
