#!/usr/bin/env bash
# The real program under X: its main window is borderless, sized and titled as designed, and Esc ends it
# with exit code 0. A screenshot of the window is kept under the build tree.
source "$(dirname "$0")/run_program.sh"
: "${SCREENSHOT_DIR:?}"

start_program
skip_update
id=$(wait_for_window_sized 525x491) || fail "main window"
sleep 1.5  # let the skin and the web views paint before the picture is taken

read -r width height < <(xwininfo -id "$id" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
[ "$width" = 525 ] && [ "$height" = 491 ] || fail "window is ${width}x${height}, not 525x491"

name=$(xprop -id "$id" _NET_WM_NAME)
[[ "$name" == *'"Tavilo网络电视Ⅲ"'* ]] || fail "_NET_WM_NAME is $name"

# Motif hints: flags, functions, decorations (0: none drawn by the window manager).
hints=$(xprop -id "$id" _MOTIF_WM_HINTS)
decorations=$(echo "$hints" | sed -E 's/.*= *//' | awk -F', *' '{print $3}')
[ -n "$decorations" ] && [ "$((decorations))" -eq 0 ] || fail "window asks for decorations: $hints"

mkdir -p "$SCREENSHOT_DIR"
import -window "$id" "$SCREENSHOT_DIR/main_window.png" || fail "screenshot"

esc_ends_program "$id"
echo "main window checks passed"
