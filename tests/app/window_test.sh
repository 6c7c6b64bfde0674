#!/usr/bin/env bash
# Plays the real program in a real window: clicks the gear and the sound switch, and finds the change in the saves.
# Usage: xvfb-run window_test.sh BIN_FOLDER
set -euo pipefail
trap 'echo "failed at line $LINENO"; cat "$work/log"' ERR
bin=$1
work=$(mktemp -d)
trap 'kill -9 ${game:-} 2>/dev/null || true; rm -rf "$work"' EXIT

drive() { printf '%s\n' "$@" >"$work/script.play" && "$bin/dawdle-drive" run "$work/script.play" "${options[@]}"; }

# The scripted app says where things are.
options=()
mapfile -t points < <(drive 'open menu' 'print @gear.screen' 'tap @gear' 'wait 1' 'print @btnSound.screen' | grep -o '\[.*\]' | tr -d '[],')

ALSOFT_DRIVERS=null "$bin/dawdle" --data "$work/saves" --size 540x960 --lang en 2>"$work/log" &
game=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --pid $game | head -1)
for point in "${points[@]}"; do
    sleep 5
    read -r x y <<<"$point"
    xdotool mousemove --window "$window" $((${x%.*} / 2)) $((960 - ${y%.*} / 2)) sleep 0.3 click 1
done
sleep 3
kill -TERM $game
wait $game
if grep -E '^(error|exception|assertion)' "$work/log"; then exit 1; fi

options=(--data "$work/saves")
drive 'expect stored(IsOpenSound) == "off"'

# Without a display the program says so, rather than crashing.
if env -u DISPLAY -u WAYLAND_DISPLAY "$bin/dawdle" --data "$work/saves" 2>"$work/log"; then exit 1; fi
grep -q "no desktop" "$work/log"
