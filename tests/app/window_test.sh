#!/usr/bin/env bash
# Plays the real program in a real window: clicks the gear and the sound switch, and finds the change in the saves;
# minimised, the program draws nothing until it is restored; closed by the window manager in the middle of a game,
# after that restarted, it ends by itself and keeps what was played; accepting the bubble shooter's terms, or finding
# no sound card, puts nothing on the terminal but the one line that says so; a wrong --open name or --set key brings
# the list of right ones. Before all that, the window shows what was drawn, to the pixel, when only the changed parts
# of a frame are copied to it.
# Usage: window_test.sh BIN_FOLDER
set -euo pipefail
trap 'echo "failed at line $LINENO"; cat "$work/log"' ERR
bin=$1
work=$(mktemp -d)
# The server is asked to stop, so that it takes away its lock.
trap 'kill -9 ${game:-} ${manager:-} 2>/dev/null || true; kill ${server:-} 2>/dev/null || true; rm -rf "$work"' EXIT

# A desktop of its own, on a display that no one else's test is using.
source "$(dirname "$(readlink -f "$0")")/../../tools/desktop.sh"
start_desktop

# Nothing else is on this desktop yet to cover the window that the test reads back.
DAWDLE_OWN_DESKTOP=1 "$bin/dawdle-tests" --gtest_filter='WindowCopy.*' >"$work/log" 2>&1

# TEXT COUNT COMMAND...: runs the command every five seconds until the log holds the text COUNT times, which it checks
# every half second. More often, a second minimise that a slow program had not yet answered would come after the
# restore and pause it once more. The limit only keeps a broken program from hanging the test: a busy machine may take
# long to start or to draw again.
until_logged() {
    for tries in $(seq 240); do
        (($(grep -c "$1" "$work/log") >= $2)) && return 0
        ((tries % 10 != 1)) || "${@:3}"
        sleep 0.5
    done
    return 1
}

drive() { printf '%s\n' "$@" >"$work/script.play" && "$bin/dawdle-drive" run "$work/script.play" "${options[@]}"; }

# The scripted app says where things are.
options=()
mapfile -t points < <(drive 'open menu' 'print @gear.screen' 'tap @gear' 'wait 1' 'print @btnSound.screen' | grep -o '\[.*\]' | tr -d '[],')
mapfile -t bubbles < <(drive 'open ab1_enterGame_paoMo' 'wait 1.2' 'repeat 27' 'print @bubble#$(i + 1).screen' 'end' |
    grep -o '\[.*\]' | tr -d '[],')
((${#bubbles[@]} == 27))

# The program says when the menu is up; the gear's panel then takes a third of a second to open, a good deal longer
# on a busy machine.
ALSOFT_DRIVERS=null "$bin/dawdle" --data "$work/saves" --size 540x960 --lang en --open menu --verbose 2>"$work/log" &
game=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --pid $game | head -1)
until_logged "Opened menu" 1 true
for point in "${points[@]}"; do
    sleep 5
    read -r x y <<<"$point"
    xdotool mousemove --window "$window" $((${x%.*} / 2)) $((960 - ${y%.*} / 2)) sleep 0.3 click 1
done

# Minimising takes a window manager, and so does closing as a player does; Alt+F4 asks the window to close.
# The program logs how many frames it has drawn when it pauses and goes on.
for font in Title Resize Menu Icon IconManager; do echo "${font}Font \"fixed\""; done >"$work/twmrc"
echo '"F4" = m : window|title|frame : f.delete' >>"$work/twmrc"
twm -f "$work/twmrc" >/dev/null 2>&1 &
manager=$!
# A slow program may hear a minimise twice, so each round waits for one more of each line than the log held before it.
for round in 1 2; do
    pauses=$(grep -c "Paused after" "$work/log" || true)
    restores=$(grep -c "Going on after" "$work/log" || true)
    draws=$(grep -c "Drawing from frame" "$work/log" || true)
    until_logged "Paused after" $((pauses + 1)) xdotool windowminimize "$window"
    sleep 2 # two seconds' worth of frames that must not be drawn
    until_logged "Going on after" $((restores + 1)) xdotool windowmap "$window"
    # The window manager may put the window back on the screen a while after the program hears of it.
    until_logged "Drawing from frame" $((draws + 1)) xdotool windowmap "$window"
done
mapfile -t drawn < <(grep -oE '(Paused|Going on) after [0-9]+ frames' "$work/log" | grep -oE '[0-9]+')
echo "frames drawn at each pause and restore: ${drawn[*]}"
# Nothing while minimised: each pause is followed by its restore with the same count. Drawing again once restored:
# the log said so after each restore, and the last pause comes after more frames than the first.
((${#drawn[@]} >= 4 && ${#drawn[@]} % 2 == 0 && drawn[-1] > drawn[0]))
for ((i = 0; i < ${#drawn[@]}; i += 2)); do ((drawn[i] == drawn[i + 1])); done

kill -TERM $game
wait $game
if grep -E '^(error|exception|assertion)' "$work/log"; then exit 1; fi

options=(--data "$work/saves")
drive 'expect stored(IsOpenSound) == "off"'

# Closed by the window manager while a game is up, once a picture is popped and the window manager has restarted: the
# program ends by itself, well and soon, and the next start finds the next picture.
ALSOFT_DRIVERS=null "$bin/dawdle" --data "$work/saves" --size 540x960 --open ab1_enterGame_paoMo --verbose \
    2>"$work/log" &
game=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --pid $game | head -1)
until_logged "Opened .*ab1_enterGame_paoMo" 1 true
sleep 3 # the positions were taken once the sheet had settled
for point in "${bubbles[@]}"; do
    read -r x y <<<"$point"
    xdotool mousemove --window "$window" $((${x%.*} / 2)) $((960 - ${y%.*} / 2)) sleep 0.1 click 1 sleep 0.2
done
sleep 2 # the last pop is taken in
# The window manager restarts round the open window; SDL may then ask X about the frame that it took away.
kill $manager
wait $manager || true
twm -f "$work/twmrc" >/dev/null 2>&1 &
manager=$!
sleep 3
xdotool key alt+F4 # twm gives it to the window under the pointer
closed=$(date +%s%N)
for _ in $(seq 600); do
    kill -0 $game 2>/dev/null || break
    sleep 0.1
done
echo "closed by the window manager, the program ended after $((($(date +%s%N) - closed) / 1000000)) ms"
! kill -0 $game 2>/dev/null
wait $game
drive 'expect stored(paoMo_curPaint) == 2'

# A player who accepts the bubble shooter's terms sees nothing on the terminal: the platform library's own warnings
# go to the log alone.
options=(--data "$work/shooter")
mapfile -t accept < <(drive 'open enterGame_dorIriZidu' 'wait until @TOSWorld/accept' 'print @TOSWorld/accept.screen' |
    grep -o '\[.*\]' | tr -d '[],')
rm -rf "$work/shooter"
ALSOFT_DRIVERS=null "$bin/dawdle" --data "$work/shooter" --size 540x960 --open enterGame_dorIriZidu 2>"$work/log" &
game=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --pid $game | head -1)
sleep 5
read -r x y <<<"${accept[0]}"
xdotool mousemove --window "$window" $((${x%.*} / 2)) $((960 - ${y%.*} / 2)) sleep 0.3 click 1
sleep 5
kill -TERM $game
wait $game
drive 'expect stored(GDPR_Agreed) == 1'
if grep . "$work/log"; then exit 1; fi

# Where ALSA finds no sound card, the terminal says so in one line of ours rather than in a dozen of the libraries'.
ALSOFT_DRIVERS=alsa "$bin/dawdle" --data "$work/saves" --size 540x960 2>"$work/log" &
game=$!
timeout 120 xdotool search --sync --onlyvisible --pid $game >/dev/null
sleep 3
kill -TERM $game
wait $game
if grep -v "^warning: No sound device was found; playing without sound$" "$work/log"; then exit 1; fi

# A window taller than the desktop (this one is 1024 pixels high) shrinks to fit and keeps its shape.
ALSOFT_DRIVERS=null "$bin/dawdle" --data "$work/saves" --size 540x1200 2>"$work/log" &
game=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --pid $game | head -1)
eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
kill -TERM $game
wait $game
echo "a window asked for at 540x1200 opened at ${WIDTH}x${HEIGHT}"
((HEIGHT <= 1024 && WIDTH * 1200 / HEIGHT >= 538 && WIDTH * 1200 / HEIGHT <= 542))

# A name that cannot be opened brings the list of those that can, before any window.
if "$bin/dawdle" --data "$work/saves" --open nothing 2>"$work/log"; then exit 1; fi
grep -q "^  Games/enterGame_paoMo$" "$work/log"
if "$bin/dawdle" --data "$work/saves" --set contentServer=x 2>"$work/log"; then exit 1; fi
grep -q "^  shell.contentServer$" "$work/log"

# Without a display the program says so, rather than crashing.
if env -u DISPLAY -u WAYLAND_DISPLAY "$bin/dawdle" --data "$work/saves" 2>"$work/log"; then exit 1; fi
grep -q "no desktop" "$work/log"
