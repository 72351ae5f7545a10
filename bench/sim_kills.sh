#!/usr/bin/env bash
# The sim killed with SIGKILL at random moments, 1,000 times on one save folder (or as many as given),
# checking after every kill that no printed level was lost and that coins and level agree. Prints the
# kills, the levels printed and the levels lost (goal 0). Run after a build:
#   bash bench/sim_kills.sh [build-dir] [kills]
set -euo pipefail
build="${1:-build}"
kills="${2:-1000}"
TARVIX_KILLS="$kills" "$build/tests/e2e_tests" --gtest_filter='SimKillTest.*' --gtest_brief=1 2>/dev/null \
  | grep -E "^\[ kills|FAILED|Failure|Expected|Which is" || true
