#!/usr/bin/env bash
# Plays the glass bridge and the run of party levels in a real window on a desktop of its own, with xdotool as the
# finger, and keeps a shot every half second around each moment that a headless script does not see as a window
# does: a fall and the revival's countdown, a clock running out, a win.
#
#   tools/squid_window.sh bridge DIR   # from the menu: a fall, its revival, a win; then a clock left to run out
#   tools/squid_window.sh red DIR      # red light from the menu: caught, revived, then its clock runs out
#   tools/squid_window.sh run DIR      # the run: red light's clock runs out and its racer is caught; the marbles
#                                      # and the runner are played a little; the bridge's clock runs out; a fall; a win
#   tools/squid_window.sh all DIR      # both (about eleven minutes); add --lang zh to play in Chinese
#
# Look at the shots in DIR afterwards: the tool checks only what it can read from pixels (the panes that hold, as
# the answer display lights them), and fails when a moment it waits for never shows.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
bin=${DAWDLE_BIN:-$root/build/release/bin}
what=${1:?bridge, red, run or all}
out=${2:?a folder for the shots}
lang=en
[[ ${3:-} == --lang ]] && lang=${4:?en or zh}
mkdir -p "$out"
work=$(mktemp -d)
app=""
converting=()
twm_pid=""
server=""

finish() {
    local status=$?
    local pid
    for pid in $app $twm_pid $server; do kill "$pid" 2>/dev/null || true; done
    for pid in "${converting[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
    exit "$status"
}
trap finish EXIT

# shellcheck source=tools/desktop.sh
source "$root/tools/desktop.sh"
start_desktop
twm >/dev/null 2>&1 &
twm_pid=$!

say() { printf '%6.1f s  %s\n' "$SECONDS" "$*" | tee -a "$out/log.txt"; }

# launch ARGS...: the app in a 540 x 960 window, with the saves in $work/saves.
launch() {
    "$bin/dawdle" --size 540x960 --lang "$lang" --data "$work/saves" "$@" >>"$out/app.log" 2>&1 &
    app=$!
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | head -1) && [[ -n $window ]] && break
        sleep 0.1
    done
    [[ -n $window ]] || { say "no window"; exit 1; }
    xdotool windowmove "$window" 0 0
    sleep 1
}

quit() {
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null || true
    app=""
}

# tap X Y: a click at window pixels from the top left.
tap() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# swipe X Y X Y: a quick stroke of the finger.
swipe() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1
    local i
    for i in 1 2 3 4 5; do
        xdotool mousemove --window "$window" $(($1 + ($3 - $1) * i / 5)) $(($2 + ($4 - $2) * i / 5))
        sleep 0.03
    done
    xdotool mouseup 1
}
# shot NAME: the window as it stands, read raw at once (checks read that) and made a PNG beside the play.
shot() {
    import -window "$window" -depth 8 "rgb:$work/$1.rgb"
    convert -size 540x960 -depth 8 "rgb:$work/$1.rgb" "$out/$1.png" &
    converting+=($!)
}
now_ms() { echo $(($(date +%s%N) / 1000000)); }
# shots NAME SECONDS: a shot every half second (or as often as a loaded machine allows) for that long.
shots() {
    local i=0 end=$(($(now_ms) + $2 * 1000))
    while (($(now_ms) < end)); do
        shot "$(printf '%s_%02d' "$1" "$i")"
        i=$((i + 1))
        sleep 0.4
    done
}
# pixel PICTURE X Y: its red, green and blue, 0 to 255. A picture in .rgb is read straight, which is far cheaper.
pixel() {
    if [[ $1 == *.rgb ]]; then
        od -An -tu1 -j $((($3 * 540 + $2) * 3)) -N3 "$1"
    else
        convert "$1" -format '%[fx:int(255*p{'"$2,$3"'}.r)] %[fx:int(255*p{'"$2,$3"'}.g)] %[fx:int(255*p{'"$2,$3"'}.b)]' info:
    fi
}
# green PNG X Y: whether the pixel is a lit pane's green.
green() {
    local r g b
    read -r r g b < <(pixel "$@")
    ((g > 150 && g > r + 60))
}
# white PNG X Y: whether the pixel is the near white of a panel.
white() {
    local r g b
    read -r r g b < <(pixel "$@")
    ((r > 235 && g > 235 && b > 235))
}

# wait_clock SECONDS: until the bridge's clock shows at the top, as play begins.
wait_clock() {
    local end=$(($(now_ms) + $1 * 1000))
    while (($(now_ms) < end)); do
        import -window "$window" -depth 8 "rgb:$work/clock.rgb"
        white "$work/clock.rgb" 196 150 && { sleep 0.3; return 0; }
    done
    say "no clock after $1 s"
    shot no_clock
    exit 1
}

# shots_until NAME SECONDS TEST X Y: a shot every half second until the test holds for a pixel of the last one.
shots_until() {
    local i=0 name end=$(($(now_ms) + $2 * 1000))
    while (($(now_ms) < end)); do
        name=$(printf '%s_%02d' "$1" "$i")
        shot "$name"
        "$3" "$work/$name.rgb" "$4" "$5" && return 0
        i=$((i + 1))
        sleep 0.4
    done
    say "$1: nothing after $2 s"
    exit 1
}
# showing TEST X Y: whether the test holds for the window as it stands.
showing() {
    import -window "$window" -depth 8 "rgb:$work/now.rgb"
    "$1" "$work/now.rgb" "$2" "$3"
}
# The yellow "again" of the run's loss and win and of the box's loss.
again_button() {
    local r g b
    read -r r g b < <(pixel "$@")
    ((r > 240 && g > 190 && g < 230 && b < 130))
}
# The green "continue" of a win.
continue_button() {
    local r g b
    read -r r g b < <(pixel "$@")
    ((g > 200 && r > 120 && r < 170 && b > 120 && b < 170))
}
# Either button of a level's end.
end_button() { again_button "$@" || continue_button "$@"; }
# The revival's button, a paler green than a pane's.
revive_button() {
    local r g b
    read -r r g b < <(pixel "$@")
    ((g > 210 && r > 140 && r < 200 && b > 140 && b < 200))
}

# The four-row stage as the answer display shows it from above, and as play shows each row from behind the player.
shown_y=(688 585 500 428)
shown_left=(249 251 252 254)
shown_right=(297 294 292 290)
play_y=(421 410 397 384)
play_left=205
play_right=353
end_x=270
end_y=388

# watch_answers: taps to start, then reads which pane of each row lights up; sets `holds` (0 left, 1 right).
watch_answers() {
    holds=(- - - -)
    tap 270 480
    local r png=$work/display.rgb seen=0 end=$(($(now_ms) + 30000))
    while (($(now_ms) < end)); do
        import -window "$window" -depth 8 "rgb:$png"
        for r in 0 1 2 3; do
            [[ ${holds[r]} != - ]] && continue
            if green "$png" "${shown_left[r]}" "${shown_y[r]}"; then holds[r]=0; seen=$((seen + 1)); fi
            if green "$png" "${shown_right[r]}" "${shown_y[r]}"; then holds[r]=1; seen=$((seen + 1)); fi
        done
        ((seen == 4)) && break
    done
    ((seen == 4)) || { say "the answer display showed ${holds[*]}"; shot no_answers; exit 1; }
    say "panes that hold: ${holds[*]}"
    wait_clock 15
}

pane() { # pane ROW RIGHT
    if (($2)); then tap "$play_right" "${play_y[$1]}"; else tap "$play_left" "${play_y[$1]}"; fi
}
cross() { # cross ROW: the pane that holds, and the landing
    pane "$1" "${holds[$1]}"
    sleep 1.4
}
fall() { # fall ROW: the other pane
    pane "$1" $((1 - holds[$1]))
}

bridge() {
    say "bridge from the menu"
    launch --open squid_enterGame_boLiQiao
    shot bridge_rules
    watch_answers
    shot bridge_start
    cross 0
    shot bridge_crossed_0
    fall 1
    say "a wrong pane on the second row; a shot every half second"
    shots_until bridge_fall 12 revive_button 270 571
    say "the revival is offered; its countdown"
    shots bridge_revive 1
    tap 270 571
    say "revive"
    sleep 1.5
    shot bridge_revived
    cross 2
    cross 3
    shot bridge_at_end
    tap "$end_x" "$end_y"
    say "the end platform; a shot every half second"
    shots_until bridge_win 20 continue_button 440 845
    shots bridge_won 2
    say "home from the win"
    tap 107 845
    sleep 1.5
    shot bridge_home

    say "the bridge again, its clock left to run out"
    quit
    launch --open squid_enterGame_boLiQiao
    tap 270 480
    sleep 40
    shots_until bridge_timeout 20 again_button 440 845
    shots bridge_timeout_end 2
    quit
}

red() {
    say "red light from the menu: caught moving, revived, then its clock left to run out"
    launch --open squid_enterGame_muTouRen
    tap 270 875
    sleep 4
    xdotool mousemove --window "$window" 270 700 mousedown 1
    shots_until red_caught 20 revive_button 270 571
    xdotool mouseup 1
    shots red_revive 1
    tap 270 571
    say "revive"
    shots red_revived 2
    shots_until red_timeout 50 again_button 440 845
    shots red_lost 2
    quit
}

# keep_run LEVEL: a saved run that stands at that level (0 red light, 4 the bridge).
keep_run() {
    printf 'store savekey "{\\"m_GameDifficulty\\":0,\\"m_GameProessIndex\\":%d,\\"m_PlayerHaveGoldCount\\":40}"\n' \
        "$1" >"$work/keep.play"
    "$bin/dawdle-drive" run "$work/keep.play" --data "$work/saves" >/dev/null
}

run() {
    say "the run from its start: red light's clock left to run out"
    keep_run 0
    launch --open squid_run
    shot run_red_ready
    # The start button, then nothing: the racer stands until the clock ends.
    tap 270 875
    sleep 30
    shots_until run_red_timeout 25 again_button 440 845
    shots run_red_lost 3
    say "again, and caught moving under the red light"
    tap 325 845
    sleep 1
    tap 270 875
    sleep 4
    xdotool mousemove --window "$window" 270 700 mousedown 1
    shots_until run_red_caught 20 again_button 440 845
    xdotool mouseup 1
    quit

    say "the run at the marbles: five flicks up the screen"
    keep_run 3
    launch --open squid_run
    shot run_marbles_ready
    tap 270 810
    sleep 1
    # A flick while the last marble still rolls is not taken: flick on until the end shows.
    local flick
    for flick in 1 2 3 4 5 6 7 8; do
        swipe 270 610 270 460
        shots "run_marbles_$flick" 2
        sleep 2.5
        showing end_button 440 845 && break
    done
    shots_until run_marbles_end 10 end_button 440 845
    quit

    say "the run at the runner: down the middle"
    keep_run 5
    launch --open squid_run
    shot run_runner_ready
    tap 270 810
    sleep 0.5
    tap 270 480
    shots run_runner 12
    shots_until run_runner_end 40 end_button 440 845
    quit

    say "the run at the bridge: its clock left to run out"
    keep_run 4
    launch --open squid_run
    shot run_bridge_rules
    watch_answers
    shot run_bridge_start
    sleep 30
    shots_until run_bridge_timeout 20 again_button 440 845
    shots run_bridge_lost 2
    say "again, from the loss's own screen"
    tap 325 845
    sleep 1
    shot run_bridge_again
    watch_answers
    cross 0
    fall 1
    say "a wrong pane: the run offers no revival, its own loss"
    shots_until run_bridge_fall 12 again_button 440 845
    tap 325 845
    sleep 1
    watch_answers
    cross 0
    cross 1
    cross 2
    cross 3
    tap "$end_x" "$end_y"
    say "the end platform"
    shots_until run_bridge_win 20 continue_button 440 845
    tap 325 845
    sleep 2
    shot run_next
    quit
}

case $what in
bridge) bridge ;;
run) run ;;
red) red ;;
all) bridge && red && run ;;
*) echo "bridge, red, run or all" >&2; exit 2 ;;
esac
say "done: $(find "$out" -name '*.png' | wc -l) shots in $out"
