#!/usr/bin/env bash
# The real program under X: the update window comes first, borderless and sized as designed, and deletes
# the catalogue; its close cross asks for confirmation, whose OK ends the program with exit code 0 before
# the main window is ever shown. A screenshot of the update window is kept under the build tree.
source "$(dirname "$0")/run_program.sh"
: "${SCREENSHOT_DIR:?}"

mkdir -p "$work/data"
echo "an old catalogue" >"$work/data/list.mdb"
start_program
update=$(wait_for_window_sized "$update_window_size") || fail "update window"
sleep 1  # let the skin paint before the picture is taken
[ ! -e "$work/data/list.mdb" ] || fail "the catalogue was not deleted"

hints=$(xprop -id "$update" _MOTIF_WM_HINTS)
decorations=$(echo "$hints" | sed -E 's/.*= *//' | awk -F', *' '{print $3}')
[ -n "$decorations" ] && [ "$((decorations))" -eq 0 ] || fail "window asks for decorations: $hints"
mkdir -p "$SCREENSHOT_DIR"
import -window "$update" "$SCREENSHOT_DIR/update_window.png" || fail "screenshot"

# The close cross lies at 260,7 (15 x 15); the confirmation is the window of 284 x 121.
confirm=$(click_until_shown "$update" 267 14 284x121) || fail "no exit confirmation appeared"
find_window_sized 525x491 >/dev/null && fail "the main window is shown before the update window has closed"
# OK lies at 72,80 (65 x 25) of the confirmation.
xdotool mousemove --window "$confirm" 104 92 click 1
wait_for_exit || fail "OK did not end the program"
[ "$exit_code" = 0 ] || fail "exit code $exit_code"
[ ! -e "$work/data/list.mdb" ] || fail "a catalogue was written although the program ended in the update window"
echo "update window checks passed"
