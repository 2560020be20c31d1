#!/usr/bin/env bash
# The real program under X: the close glyph opens the exit confirmation, and its OK ends with exit code 0.
source "$(dirname "$0")/run_program.sh"

start_program
main=$(wait_for_window "Tavilo网络电视Ⅲ") || fail "main window"
sleep 0.5
# The close glyph lies at 497,5 (22 x 22) of the main window.
xdotool mousemove --window "$main" 508 16 click 1
# The confirmation has no title; it is the program's other visible window, 284 x 121.
confirm=""
for _ in $(seq 1 100); do
  for id in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
    size=$(xwininfo -id "$id" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
    [ "$size" = 284x121 ] && confirm=$id
  done
  [ -n "$confirm" ] && break
  sleep 0.1
done
[ -n "$confirm" ] || fail "no exit confirmation appeared"
# OK lies at 72,80 (65 x 25) of the confirmation.
xdotool mousemove --window "$confirm" 104 92 click 1
wait_for_exit || fail "OK did not end the program"
[ "$exit_code" = 0 ] || fail "exit code $exit_code"
echo "exit confirmation checks passed"
