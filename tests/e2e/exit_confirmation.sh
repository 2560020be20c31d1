#!/usr/bin/env bash
# The real program under X: the close glyph opens the exit confirmation, and its OK ends with exit code 0.
source "$(dirname "$0")/run_program.sh"

start_program
skip_update
main=$(wait_for_window_sized 525x491) || fail "main window"
sleep 1
# The close glyph lies at 497,5 (22 x 22) of the main window; the confirmation is the window of 284 x 121.
confirm=$(click_until_shown "$main" 508 16 284x121) || fail "no exit confirmation appeared"
# OK lies at 72,80 (65 x 25) of the confirmation.
xdotool mousemove --window "$confirm" 104 92 click 1
wait_for_exit || fail "OK did not end the program"
[ "$exit_code" = 0 ] || fail "exit code $exit_code"
echo "exit confirmation checks passed"
