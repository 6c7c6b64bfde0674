#!/usr/bin/env bash
# Opens every game and screen that `dawdle-drive list` names in a real window (540 x 960, on desktops of its own)
# and touches it as a newcomer would: a tap in the middle, what its hint shows if one does (a tap, a hold, a drag or
# a circle where the hand shows it), a drag across the middle, a shake. After each touch it compares the window one second later with the window just before, and
# lists the names and touches after which nothing on the screen changed, with both shots kept for a look.
#
#   tools/sweep.sh DIR [NAME...]   # every name, or only those given; DIR gets still.txt, the shots and the logs
#   SWEEP_DESKTOPS=3               # how many desktops play at once
#   SWEEP_KEEP=1                   # keeps the shots of every touch, not only of the still ones
#
# A name listed is not always dead: a touch may be meant to do nothing there. Look at its shots before mending.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
bin=${DAWDLE_BIN:-$root/build/release/bin}
out=${1:?a folder for the shots}
shift
mkdir -p "$out"
out=$(cd "$out" && pwd)
if (($#)); then names=("$@"); else mapfile -t names < <("$bin/dawdle-drive" list); fi
desktops=${SWEEP_DESKTOPS:-3}
changed_at_least=${SWEEP_PIXELS:-40} # fewer changed pixels than this is nothing seen

# sweep_one NAME: plays one name on the desktop already running; a line for each still touch goes to stdout.
sweep_one() {
    local name=$1 safe=${1//\//_} work app window="" hint="" log
    work=$(mktemp -d)
    log=$out/$safe.log
    "$bin/dawdle" --size 540x960 --lang en --data "$work/saves" --open "$name" --verbose >"$log" 2>&1 &
    app=$!
    for _ in $(seq 150); do
        window=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | head -1) && [[ -n $window ]] && break
        kill -0 "$app" 2>/dev/null || break
        sleep 0.1
    done
    if [[ -z $window ]]; then
        echo "$name	opening	no window: $(tail -n 1 "$log")"
        kill "$app" 2>/dev/null || true
        wait "$app" 2>/dev/null || true
        rm -rf "$work"
        return
    fi
    xdotool windowmove "$window" 0 0
    sleep 3 # it settles, and a hint has time to show

    # The hint's gesture, where it first lands and which way it goes, in window pixels.
    local gesture="" x=0 y=0 dx=0 dy=0 step=0.04
    read -r gesture x y dx dy step < <(grep -o 'A hint shows a .*' "$log" | tail -1 |
        awk '{printf "%s %d %d %d %d %.3f", $5, $7 * 540, $8 * 960, $10 * 540, $11 * 960, $13 / 12}') || true
    [[ -n $gesture ]] && hint="$gesture at $x $y"

    local touches=(tap_middle)
    [[ -n $hint ]] && touches+=("hint_$gesture")
    touches+=(drag shake)
    local touch pixels
    for touch in "${touches[@]}"; do
        kill -0 "$app" 2>/dev/null || { echo "$name	$touch	closed before it"; break; }
        import -window "$window" -depth 8 "$work/before.png" 2>/dev/null || true
        case $touch in
        tap_middle) xdotool mousemove --window "$window" 270 480 click 1 ;;
        hint_tap) xdotool mousemove --window "$window" "$x" "$y" click 1 ;;
        hint_hold) xdotool mousemove --window "$window" "$x" "$y" mousedown 1 ;;
        hint_drag | hint_circle)
            # A drag goes from where it lands along its way; a circle goes round the point its way starts from.
            local i px py
            xdotool mousemove --window "$window" "$x" "$y" mousedown 1
            for i in $(seq 12); do
                if [[ $touch == hint_drag ]]; then
                    px=$((x + dx * i / 12)) py=$((y + dy * i / 12))
                else
                    read -r px py < <(awk -v x="$x" -v y="$y" -v dx="$dx" -v dy="$dy" -v i="$i" 'BEGIN {
                        a = 6.2832 * i / 12; cx = x - dx; cy = y - dy
                        printf "%d %d", cx + dx * cos(a) - dy * sin(a), cy + dx * sin(a) + dy * cos(a) }')
                fi
                px=$((px < 0 ? 0 : px > 539 ? 539 : px)) py=$((py < 0 ? 0 : py > 959 ? 959 : py))
                xdotool mousemove --window "$window" "$px" "$py"
                sleep "$step" # as quick as the hint's hand
            done
            xdotool mouseup 1
            ;;
        drag)
            xdotool mousemove --window "$window" 90 480 mousedown 1
            local i
            for i in 1 2 3 4 5 6; do
                xdotool mousemove --window "$window" $((90 + 60 * i)) 480
                sleep 0.04
            done
            xdotool mouseup 1
            ;;
        shake) xdotool key --window "$window" s ;;
        esac
        sleep 1
        import -window "$window" -depth 8 "$work/after.png" 2>/dev/null || true
        [[ $touch == hint_hold ]] && xdotool mouseup 1
        pixels=$(compare -metric AE -fuzz 3% "$work/before.png" "$work/after.png" null: 2>&1 || true)
        pixels=${pixels%% *}
        if [[ ! $pixels =~ ^[0-9.e+]+$ ]] || (($(printf '%.0f' "$pixels") < changed_at_least)); then
            echo "$name	$touch	${pixels:-?} pixels changed${hint:+ (a hint shows a $hint)}"
        fi
        if [[ -n ${SWEEP_KEEP:-} ]] || [[ ! $pixels =~ ^[0-9.e+]+$ ]] || (($(printf '%.0f' "$pixels") < changed_at_least)); then
            cp "$work/before.png" "$out/${safe}_${touch}_before.png"
            cp "$work/after.png" "$out/${safe}_${touch}_after.png"
        fi
    done
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    rm -rf "$work"
}

# worker K: plays every K-th name on a desktop of its own.
worker() {
    local k=$1 i
    # shellcheck source=tools/desktop.sh
    source "$root/tools/desktop.sh"
    start_desktop || { echo "no desktop would start for a sweep" >&2; return 1; }
    twm >/dev/null 2>&1 &
    twm_pid=$!
    trap 'kill $twm_pid $server 2>/dev/null || true' EXIT
    for ((i = k; i < ${#names[@]}; i += desktops)); do
        sweep_one "${names[i]}"
    done >"$out/still.$k"
}

workers=()
for ((k = 0; k < desktops; k++)); do
    worker "$k" &
    workers+=($!)
done
trap 'kill "${workers[@]}" 2>/dev/null || true' INT TERM
for pid in "${workers[@]}"; do wait "$pid" || true; done
cat "$out"/still.[0-9]* | sort >"$out/still.txt"
rm -f "$out"/still.[0-9]*
echo "$(wc -l <"$out/still.txt") still touches over ${#names[@]} names; see $out/still.txt and the shots beside it"
