#!/usr/bin/env bash
# Frames per second of the first gameplay scene in a window under Xvfb (software OpenGL), and the
# milliseconds per frame spent in game logic outside rendering. Run after a build:
#   bash bench/window_fps.sh [build-dir]
set -euo pipefail
build="${1:-build}"
script=$(mktemp)
save=$(mktemp -d)
trap 'rm -rf "$script" "$save"' EXIT
cat > "$script" <<'PLAY'
at 2.0 down 270 854
at 2.1 up 270 854
at 9.0 quit
PLAY
TARVIX_UNCAPPED=1 xvfb-run -a "$build/bin/tarvix" play --script "$script" --save-dir "$save" 2>&1 \
  | grep -E "frames in" | sed 's/.*\[Desktop\] /window: /'
