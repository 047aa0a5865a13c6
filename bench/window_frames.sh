#!/usr/bin/env bash
# Whole windowed frames of the elimination race with 6 players, each seat run by the game's bot
# (reading input, the game, drawing and showing the picture), on a virtual display without a graphics
# card. Prints the median and the 99th percentile from the frame log the program writes with --frame-log.
# Usage: bench/window_frames.sh [path/to/partygames] [frames]   (needs Xvfb: apt-get install xvfb)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-$root/build/rel/partygames}"
frames="${2:-1800}"
work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display number nobody holds.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

for seat in 0 1 2 3 4 5; do echo "{\"bot\": $seat}"; done >"$work/seats.jsonl"
DISPLAY=":$display" SDL_AUDIODRIVER=dummy "$program" --scene G039_FallChicos --mode device --players 6 \
  --script "$work/seats.jsonl" --frames "$frames" --seed 39 --data-dir "$work/data" \
  --frame-log "$work/frames.txt" >"$work/run.log" 2>&1

grep -v '^#' "$work/frames.txt" | sort -n | awk '
  { t[NR] = $1 }
  END {
    n = NR; p = int(n * 0.99) + 1; if (p > n) p = n
    printf "window frame, game 39, 6 players, %d frames: median %.2f ms, p99 %.2f ms (goal: p99 <= 16.7 ms), max %.2f ms\n",
           n, t[int(n * 0.5) + 1], t[p], t[n]
  }'
