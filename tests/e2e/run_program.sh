#!/usr/bin/env bash
# Shared by the end-to-end checks: a fresh copy of the program in a folder of its own, started under the
# X server the test runs in, and helpers to find its window.
set -euo pipefail

: "${TAVILO_BINARY:?}"
: "${DISPLAY:?the end-to-end checks need an X server (xvfb-run)}"
work=$(mktemp -d)
program_pid=""
cleanup() {
  if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then kill "$program_pid" 2>/dev/null || true; fi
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

# Prints the id of the program's window titled $1 once it is mapped (30 s at most).
wait_for_window() {
  local id
  for _ in $(seq 1 300); do
    id=$(xdotool search --onlyvisible --pid "$program_pid" --name "$1" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    kill -0 "$program_pid" 2>/dev/null || { echo "program exited early" >&2; cat "$work/program.log" >&2; return 1; }
    sleep 0.1
  done
  echo "no window '$1' appeared" >&2
  return 1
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
