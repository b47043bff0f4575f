#!/usr/bin/env bash
# Starts the real game on the current display, which has no sound, and wins level 1 with the mouse.
# Usage: xvfb-run real_window_test.sh FOLDER_OF_THE_PROGRAMS
set -euo pipefail

QUILLO_DATA_DIR=$(mktemp -d)
export QUILLO_DATA_DIR QUILLO_REGION=US
trap 'kill "${game:-}" 2>/dev/null; wait; rm -rf "$QUILLO_DATA_DIR"' EXIT
log=$QUILLO_DATA_DIR/log

# The driver gets past the terms and the first purchase, and says where the three Play buttons are.
screens=$("$1/quillo-drive" --data-dir "$QUILLO_DATA_DIR" 2>/dev/null <<'SCRIPT' | grep -E '"(OnPlayButtonClick|OnLevelPlayClick|OnPlay)"'
start
settle
tap Accept
wait 1
state
tap Play
settle
wait 2
tap Selector
wait 1
tap "Price Tag"
settle
wait 1
tap OnSecondItemClick
wait 1
tap OnOK
wait 2
state
tap OnLevelPlayClick
settle
state
SCRIPT
)
buttons=$(sed -E 's/.*"(OnPlayButtonClick|OnLevelPlayClick|OnPlay)","text":"[^"]*","x":([0-9]+),"y":([0-9]+).*/\2 \3/' <<<"$screens")

"$1/quillo" 2>"$log" &
game=$!

# Whether a preference has that value yet. Gives up if the game has gone or far too much time has passed.
reached() {
    if ! kill -0 "$game" || ((SECONDS > 600)); then
        echo "Never reached $1 = $2" && cat "$log" && exit 1
    fi
    [ "$(sqlite3 -readonly "$QUILLO_DATA_DIR/prefs.sqlite" "select value from prefs where key = '$1'")" = "$2" ]
}
window=$(timeout 120 xdotool search --sync --name '^Quillo$')

until reached TutorialViewed_1 1; do
    while read -r x y; do xdotool mousemove --window "$window" "$x" "$y" click 1 sleep 0.5; done <<<"$buttons"
done

# Then it plays as a player would, from what the window shows.
if ! python3 "$(dirname "$0")/real_window_player.py" "$window" "$game" "$QUILLO_DATA_DIR/prefs.sqlite" $((600 - SECONDS)); then
    cat "$log" && exit 1
fi

! grep -E '^[0-9:.]+ (warning|error): ' "$log"
