#!/usr/bin/env bash
# Shared by the end-to-end checks: a fresh copy of the program in a folder of its own, started under the
# X server the test runs in, and helpers to find its window.
set -euo pipefail

: "${TAVILO_BINARY:?}"
: "${DISPLAY:?the end-to-end checks need an X server (xvfb-run)}"
work=$(mktemp -d)
program_pid=""
helper_pids=()  # servers a check starts; stopped at the end like the program
cleanup() {
  if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then kill "$program_pid" 2>/dev/null || true; fi
  for pid in "${helper_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
cp "$TAVILO_BINARY" "$work/tavilo"
export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:---disable-gpu}"
export no_proxy='*'

start_program() {
  "$work/tavilo" >"$work/program.log" 2>&1 &
  program_pid=$!
}

# Prints the id of the program's visible window of the size given as WxH, if there is one. Sizes tell the
# windows apart: they all carry the program's title.
find_window_sized() {
  local id size
  for id in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
    size=$(xwininfo -id "$id" 2>/dev/null | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
    if [ "$size" = "$1" ]; then echo "$id"; return 0; fi
  done
  return 1
}

# As find_window_sized, waiting for the window to be mapped (30 s at most).
wait_for_window_sized() {
  for _ in $(seq 1 300); do
    find_window_sized "$1" && return 0
    kill -0 "$program_pid" 2>/dev/null || { echo "program exited early" >&2; cat "$work/program.log" >&2; return 1; }
    sleep 0.1
  done
  echo "no window of $1 appeared" >&2
  return 1
}

# Clicks at X,Y of window $1 until a window of the size $4 (WxH) is shown, and prints its id; the first click
# may only activate the window. Three tries of 5 s at most.
click_until_shown() {
  local id
  for _ in 1 2 3; do
    xdotool mousemove --window "$1" "$2" "$3" click 1
    for _ in $(seq 1 50); do
      id=$(find_window_sized "$4") && { echo "$id"; return 0; }
      sleep 0.1
    done
  done
  return 1
}

# Esc in window $1, which must end the program with exit code 0.
esc_ends_program() {
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key --window "$1" Escape
  wait_for_exit || fail "Esc did not end the program"
  [ "$exit_code" = 0 ] || fail "exit code $exit_code"
}

# The update window (282 x 229) opens first at every start; Esc there goes on without a download.
update_window_size=282x229
skip_update() {
  local id
  id=$(wait_for_window_sized "$update_window_size") || fail "update window"
  xdotool windowfocus --sync "$id" 2>/dev/null || true
  # Typed to the focus, not sent to the window: a release sent after the window has gone would leave the
  # key held, and its repeat would reach the main window.
  xdotool key Escape
}

# Waits for the program to end (20 s at most) and sets exit_code. Not for a subshell: only this shell
# can collect its child's status.
exit_code=""
wait_for_exit() {
  for _ in $(seq 1 200); do
    if ! kill -0 "$program_pid" 2>/dev/null || [ "$(ps -o stat= -p "$program_pid" 2>/dev/null)" = Z ]; then
      exit_code=0
      wait "$program_pid" || exit_code=$?
      program_pid=""
      return 0
    fi
    sleep 0.1
  done
  echo "program did not end" >&2
  return 1
}

fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/program.log" ] && sed -n 1,40p "$work/program.log" >&2
  exit 1
}
