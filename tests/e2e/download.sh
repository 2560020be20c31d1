#!/usr/bin/env bash
# The real program under X against the demo site on its own addresses: the telecom line downloads the
# mirror's catalogue, the update window closes itself at 100 %, and the main window opens on that file.
source "$(dirname "$0")/run_program.sh"
: "${TAVILO_DEMO_SITE:?}" "${TAVILO_DEMO_SITE_DIR:?}" "${SCREENSHOT_DIR:?}"

# The program's addresses are built in: the site and its mirrors listen where it looks for them.
"$TAVILO_DEMO_SITE" --root "$TAVILO_DEMO_SITE_DIR" >"$work/site.log" 2>&1 &
helper_pids+=($!)
for _ in $(seq 1 100); do
  [ "$(grep -c '^mirror ' "$work/site.log")" = 3 ] && break
  if ! kill -0 "${helper_pids[0]}" 2>/dev/null; then
    cat "$work/site.log" >&2
    fail "the demo site did not start (ports taken?)"
  fi
  sleep 0.1
done
[ "$(grep -c '^mirror ' "$work/site.log")" = 3 ] || fail "the demo site's mirrors are not listening"

start_program
update=$(wait_for_window_sized "$update_window_size") || fail "update window"
sleep 1  # the site's three notices, painted
mkdir -p "$SCREENSHOT_DIR"
import -window "$update" "$SCREENSHOT_DIR/update_window_notices.png" || fail "screenshot"
# The telecom line lies at 32,192 (63 x 24).
main=$(click_until_shown "$update" 63 204 525x491) || fail "the update window did not close itself after the download"
find_window_sized "$update_window_size" >/dev/null && fail "the update window is still shown"

cmp "$work/data/list.mdb" "$TAVILO_DEMO_SITE_DIR/list.mdb" || fail "the catalogue is not the mirror's"
[ "$(ls "$work/data")" = list.mdb ] || fail "more than the catalogue in data/: $(ls "$work/data")"
sleep 1.5  # let the tree and the skin paint
import -window "$main" "$SCREENSHOT_DIR/main_window_downloaded.png" || fail "screenshot"

esc_ends_program "$main"
echo "download checks passed"
