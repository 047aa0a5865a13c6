#!/usr/bin/env bash
# The window on a virtual display without a graphics card: the start from launch to the first frame shown
# and out again, with the run's peak memory (goals: under 0.1 s and 40 MiB), and the start screen left
# alone for ten seconds: the share of one core the program takes, and the display server beside it
# (goal: under 3% for the program).
# Usage: bench/window_idle.sh [path/to/partygames] [runs]   (needs Xvfb: apt-get install xvfb)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-$root/build/rel/partygames}"
runs="${2:-5}"
work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

run() {
  DISPLAY=":$display" SDL_AUDIODRIVER=dummy /usr/bin/time -f "%e %M %U %S" -o "$work/time.txt" \
    "$program" --data-dir "$work/data" "$@" >"$work/run.log" 2>&1
  cat "$work/time.txt"
}

# Seconds and peak KiB of launch, first frame, out, and the processor time it took (what a busy machine
# cannot stretch); the median run of several.
for _ in $(seq "$runs"); do run --frames 1; done | sort -n | awk -v n="$runs" '
  { s[NR] = $1; m[NR] = $2; c[NR] = $3 + $4 }
  END { i = int((n + 1) / 2); printf "window start to first frame and out: median %.3f s (%.3f s of processor time), peak %.1f MiB (goals: 0.1 s, 40 MiB)\n", s[i], c[i], m[i] / 1024 }'

# Ten seconds of the untouched start screen (600 frames at 60 a second).
ticks() { awk '{ print $14 + $15 }' "/proc/$xvfb_pid/stat"; }
before="$(ticks)"
read -r elapsed _ user system < <(run --frames 600)
after="$(ticks)"
hz="$(getconf CLK_TCK)"
awk -v e="$elapsed" -v u="$user" -v s="$system" -v x="$((after - before))" -v hz="$hz" 'BEGIN {
  printf "idle start screen for %.1f s: the program %.1f%% of a core (goal: under 3%%), the display server %.1f%%\n",
         e, 100 * (u + s) / e, 100 * x / hz / e }'
