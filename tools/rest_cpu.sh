#!/usr/bin/env bash
# The share of one core that the program takes while nobody touches it: its CPU time (all threads) over a span,
# once it has settled. Offscreen by default; --window opens a real window on a desktop of its own (Xvfb).
# Usage: tools/rest_cpu.sh [--window [--tap X,Y]] [--settle SECONDS] [--seconds SECONDS] [PROGRAM OPTIONS...]
# --tap clicks once at those pixels of the window after it opens, as a player does who then leaves it alone.
# DAWDLE_ROOT=DIR measures the build of another checkout, for before and after.
#   tools/rest_cpu.sh --window --size 540x960                            # the menu, its first-visit hint moving
#   tools/rest_cpu.sh --window --tap 270,500 --open enterGame_paoMo      # a toy touched once, then left still
set -euo pipefail
root=${DAWDLE_ROOT:-$(dirname "$(readlink -f "$0")")/..}
window=false settle=8 seconds=10 tap=
while (($#)); do
    case $1 in
        --window) window=true ;;
        --tap) tap=$2 && shift ;;
        --settle) settle=$2 && shift ;;
        --seconds) seconds=$2 && shift ;;
        *) break ;;
    esac
    shift
done
work=$(mktemp -d)
source "$(dirname "$(readlink -f "$0")")/desktop.sh"
trap 'kill ${game:-} 2>/dev/null || true; kill ${server:-} 2>/dev/null || true; rm -rf "$work"' EXIT

if $window; then
    start_desktop
else
    export SDL_VIDEODRIVER=offscreen
fi

data=()
[[ " $* " == *" --data "* ]] || data=(--data "$work/saves")
ALSOFT_DRIVERS=null "$root/build/release/bin/dawdle" "${data[@]}" "$@" 2>"$work/log" &
game=$!
if [[ -n $tap ]]; then
    id=$(timeout 60 xdotool search --sync --onlyvisible --pid $game | head -1)
    sleep 4
    xdotool mousemove --window "$id" "${tap%,*}" "${tap#*,}" click 1
fi
sleep "$settle"
ticks() { awk '{ print $14 + $15 }' /proc/$game/stat; }
before=$(ticks)
sleep "$seconds"
after=$(ticks)
kill -0 $game 2>/dev/null || { cat "$work/log"; exit 1; }
awk -v ticks=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
    'BEGIN { printf "%.1f %% of one core over %s s\n", 100 * ticks / hz / s, s }'
