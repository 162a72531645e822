#!/usr/bin/env bash
# Window figures of one or more builds of vesk, measured alike in one session:
#   - launch to the window being shown, and to the first picture presented after that
#     (first_frame_probe);
#   - CPU while the demo waits at its first click wait: 10 s of /proc/PID/stat (user + system
#     ticks) and of /proc/PID/task/*/schedstat (nanoseconds on a CPU), and the wake-ups per
#     second (context switches of all threads).
# Usage: measure.sh PROBE.so GAME_DIR RUNS VESK [VESK ...]
# Runs under its own virtual X server with openbox when DISPLAY is unset. The builds take turns,
# so that a change in the machine's load touches them alike; the first launch of each only warms
# the caches.
set -euo pipefail

if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
probe=$(realpath "$1") game=$(realpath "$2") runs=$3
shift 3
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
sleep 1

work=$(mktemp -d)
trap 'kill $wm 2>/dev/null || true; rm -rf "$work"' EXIT
# The title's first button starts the story; its first page then waits for a click.
echo "click 290 190" >"$work/start.input"

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f\n", s}'; }
switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/ctxt_switches/ {s += $2} END {printf "%.0f\n", s}'
}

# One launch: prints "shown-ms first-frame-ms cpu%-by-ticks cpu%-by-ns wakeups/s".
measure() {
  local vesk=$1 err="$work/err" pid
  (cd "$work" && VESK_PROBE_T0=$EPOCHREALTIME LD_PRELOAD="$probe" \
    exec "$vesk" --input "$work/start.input" "$game" 2>"$err" >/dev/null) &
  pid=$!
  local frame="" shown=""
  for _ in $(seq 200); do
    frame=$(awk '/^first-frame-ms/ {print $2; exit}' "$err")
    [[ -n "$frame" ]] && break
    sleep 0.05
  done
  shown=$(awk '/^window-shown-ms/ {print $2; exit}' "$err")
  sleep 5  # the title, the click, the story's fade and the first page's typing
  local t0 n0 s0 t1 n1 s1
  t0=$(cpu_ticks $pid) n0=$(cpu_ns $pid) s0=$(switches $pid)
  sleep 10
  t1=$(cpu_ticks $pid) n1=$(cpu_ns $pid) s1=$(switches $pid)
  if [[ -n "${VESK_MEASURE_SHOT:-}" ]]; then import -window root "$VESK_MEASURE_SHOT"; fi
  kill -TERM $pid
  wait $pid || true
  local hz
  hz=$(getconf CLK_TCK)
  awk -v w="${shown:-none}" -v f="${frame:-none}" -v t=$((t1 - t0)) -v n=$((n1 - n0)) -v s=$((s1 - s0)) -v hz="$hz" \
    'BEGIN {printf "%s %s %.2f %.2f %.1f\n", w, f, 100 * t / hz / 10, n / 1e8, s / 10}'
}

for vesk in "$@"; do measure "$(realpath "$vesk")" >/dev/null; done
printf "%-28s %9s %15s %11s %9s %10s\n" build shown-ms first-frame-ms cpu%-ticks cpu%-ns wakeups/s
for ((run = 1; run <= runs; ++run)); do
  for vesk in "$@"; do
    printf "%-28s %9s %15s %11s %9s %10s\n" "$vesk" $(measure "$(realpath "$vesk")")
  done
done
