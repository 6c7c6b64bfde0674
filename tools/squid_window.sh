#!/usr/bin/env bash
# Plays the glass bridge and the run of party levels in a real window on a desktop of its own, with xdotool as the
# finger, and keeps a shot every half second around each moment that a headless script does not see as a window
# does: a fall and the revival's countdown, a clock running out, a win.
#
#   tools/squid_window.sh bridge DIR   # from the menu: a fall, its revival, a win; then a clock left to run out
#   tools/squid_window.sh red DIR      # red light from the menu: caught, revived, then its clock runs out
#   tools/squid_window.sh clocks DIR   # inside the run: red light's clock runs out and its racer is caught; the
#                                      # marbles and the runner are played a little; the bridge's clock runs out; a
#                                      # fall; a win
#   tools/squid_window.sh run DIR      # the whole run from its start, every level won in turn, the account, the card
#                                      # throw and the next pass; home, and the run opened again where it stands
#   tools/squid_window.sh lose DIR     # the whole run from its start to the runner, who takes what comes, comes to
#                                      # the boss too weak and loses; again, and home
#   tools/squid_window.sh all DIR      # all of them (about twenty-five minutes); add --lang zh to play in Chinese
#
# Look at the shots in DIR afterwards: the tool checks only what it can read from pixels (the light over red light's
# field, the panes that hold as the answer display lights them, the road and what lies on it, the swinging card: see
# tools/squid_window_look.py), and fails when a moment it waits for never shows.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
bin=${DAWDLE_BIN:-$root/build/release/bin}
what=${1:?bridge, red, clocks, run, lose or all}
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
# A level's result screen: either button beside the white home button (the arguments are not used).
result_screen() { end_button "$1" 440 845 && white "$1" 80 845; }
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
    wait_clock 30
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

clocks() {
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

# The light over red light's field, read from a few pixels of its sign at the top left: `go` while it is green
# with its ring less than nine tenths full, `stop` once it is red or nearly, `none` when no sign shows.
light() {
    import -window "$window" -depth 8 "rgb:$work/light.rgb"
    local greens=0 reds=0 r g b p
    for p in "122 50" "125 35" "155 45" "128 62" "140 30" "160 55"; do
        read -r r g b < <(pixel "$work/light.rgb" $p)
        ((g > r + 40)) && greens=$((greens + 1))
        ((r > g + 40)) && reds=$((reds + 1))
    done
    # The ring fills clockwise from the top; this pixel lies at nine tenths of it.
    read -r r g b < <(pixel "$work/light.rgb" 113 31)
    if ((greens >= 2)); then
        ((r > 200 && g < 150)) && echo stop || echo go
    elif ((reds >= 2)); then
        echo stop
    else
        echo none
    fi
}

# play_red: red light from its start button to its result: the finger drags up the field towards the owl while the
# light is green and lets go before it turns, a shot every second; fails if no result shows within a minute.
play_red() {
    tap 270 875
    local held=0 i=0 end=$(($(now_ms) + 60000)) state
    while (($(now_ms) < end)); do
        state=$(light)
        if [[ $state == go ]] && ((!held)); then
            xdotool mousemove --window "$window" 270 400
            sleep 0.1
            xdotool mousedown 1
            local y
            for y in 380 360 340 320 300 280 260; do
                xdotool mousemove --window "$window" 270 "$y"
                sleep 0.02
            done
            held=1
        elif [[ $state != go ]] && ((held)); then
            xdotool mouseup 1
            held=0
        fi
        if [[ $state != go ]] && result_screen "$work/light.rgb"; then
            say "red light: its result"
            return 0
        fi
        i=$((i + 1))
        ((i % 6 == 0)) && shot "$(printf '%s_red_%02d' "$stage" $((i / 6)))"
    done
    ((held)) && xdotool mouseup 1
    say "red light: no result after a minute"
    exit 1
}

# play_sugar: the sugar cake from its start button to a win: a cake chosen, then strokes held four and a half
# seconds each, short of the ring's filling.
play_sugar() {
    tap 270 875
    sleep 1.5
    shot "${stage}_sugar_cakes"
    # The tins take a tap once the camera has come down over them: tap one until its cake shows on its plate.
    local try
    for try in 1 2 3 4 5 6; do
        tap 420 330
        sleep 1.5
        showing white 40 450 && break
    done
    shot "${stage}_sugar_cake"
    local stroke
    for stroke in $(seq 14); do
        xdotool mousemove --window "$window" 270 450 mousedown 1
        sleep 2
        shot "$(printf '%s_sugar_%02d' "$stage" "$stroke")"
        sleep 2.5
        xdotool mouseup 1
        sleep 0.4
        showing result_screen 0 0 && { say "the sugar cake: its result after $stroke strokes"; return 0; }
    done
    say "the sugar cake: no result"
    exit 1
}

# play_tug: the tug of war from its start button and its pull button to its result: the screen tapped whenever the
# power bar's marker stands short of the middle of its gold zone.
play_tug() {
    tap 270 850
    sleep 1
    shot "${stage}_tug_ready"
    tap 405 840
    python3 "$root/tools/squid_window_look.py" tug "$window" &
    local eyes=$!
    shots "${stage}_tug" 8
    wait "$eyes" || { say "the tug of war: no power bar"; exit 1; }
    shots_until "${stage}_tug_end" 10 result_screen 0 0
    say "the tug of war: its result"
}

# play_marbles: the marbles from their start button to the result, flicked up the screen to the square. The next
# marble comes to hand some seven seconds after a throw, once the camera has followed the last and come back.
play_marbles() {
    tap 270 810
    sleep 1.5
    shot "${stage}_marbles_ready"
    local flick
    for flick in $(seq 7); do
        swipe 270 640 270 490
        shots "${stage}_marbles_$flick" 3
        sleep 4.5
        showing result_screen 0 0 && { say "the marbles: their result after $flick flicks"; return 0; }
    done
    shots_until "${stage}_marbles_end" 10 result_screen 0 0
}

# play_bridge: the glass bridge from its rules to a win, every pane chosen as the answer display showed it.
play_bridge() {
    watch_answers
    shot "${stage}_bridge_start"
    cross 0
    cross 1
    cross 2
    cross 3
    tap "$end_x" "$end_y"
    shots_until "${stage}_bridge_end" 20 result_screen 0 0
}

# play_runner [--straight]: the runner from its start button: steered by what the screen shows (or not at all) to
# the boss, then taps to box until the result.
play_runner() {
    tap 270 810
    sleep 0.7
    shot "${stage}_runner_tip"
    tap 270 480
    python3 "$root/tools/squid_window_look.py" runner "$window" "$@" --log "$out/log.txt" &
    local eyes=$!
    shots "${stage}_runner" 4
    wait "$eyes" || { say "the runner: no road"; exit 1; }
    say "the runner: at the boss"
    local punch
    for punch in $(seq 250); do
        xdotool mousemove --window "$window" 270 600 click 1
        sleep 0.12
        if ((punch % 8 == 0)); then
            ((punch % 16 == 0)) && shot "$(printf '%s_runner_fight_%02d' "$stage" $((punch / 16)))"
            showing result_screen 0 0 && { say "the runner: its result"; return 0; }
        fi
    done
    say "the runner: no result"
    exit 1
}

# level NAME STEP...: one level of the run: its ready screen, the play, its result with shots every half second,
# and the tap on its green button to the next; fails unless the result is a win.
level() {
    local name=$1
    shift
    stage=$(printf '%02d_%s' "$level_index" "$name")
    level_index=$((level_index + 1))
    shot "${stage}_ready"
    "$@"
    shots "${stage}_result" 2
    # A loss (a steering that read the road wrong) is played again, as the run offers, once.
    if showing again_button 440 845; then
        say "$name: lost; again"
        tap 325 845
        shots "${stage}_again" 2
        "$@"
        shots "${stage}_result_again" 2
    fi
    showing continue_button 440 845 || { say "$name: lost"; shot "${stage}_lost"; exit 1; }
    tap 440 845
    say "$name: won, on to the next"
    shots "${stage}_next" 2
}

# The whole run from a fresh start, every level won in turn.
play_to_runner() {
    level_index=1
    launch --open squid_run
    level red play_red
    level sugar play_sugar
    level tug play_tug
    level marbles play_marbles
    level bridge play_bridge
}

run() {
    say "the whole run from its start, to a win of the pass"
    rm -rf "$work/saves"
    play_to_runner
    level runner play_runner
    stage=07_account
    shot "${stage}"
    tap 270 823
    say "the account; the run's card throw"
    shots 08_card_offer 2
    tap 270 810
    shots 08_card_swing 1
    python3 "$root/tools/squid_window_look.py" card "$window" || { say "no card swings"; exit 1; }
    say "the card dropped"
    shots 08_card_drop 4
    shots_until 08_card_reward 10 again_button 410 805
    shots 08_card_reward_shown 1
    tap 270 805
    say "collected: the next pass"
    shots 09_next_pass 3
    say "home, and the run again"
    tap 50 50
    shots 09_home 2
    quit
    launch --open squid_run
    shots 10_again 2
    quit
}

lose() {
    say "the whole run from its start, to the runner's loss"
    rm -rf "$work/saves"
    play_to_runner
    stage=06_runner
    shot "${stage}_ready"
    play_runner --straight
    shots "${stage}_lost" 2
    showing again_button 440 845 || { say "the runner: not lost"; exit 1; }
    say "the runner lost: again"
    tap 325 845
    shots "${stage}_again" 2
    say "home from the runner's ready screen"
    tap 50 50
    shots "${stage}_home" 2
    quit
}

case $what in
bridge) bridge ;;
red) red ;;
clocks) clocks ;;
run) run ;;
lose) lose ;;
all) bridge && red && clocks && run && lose ;;
*) echo "bridge, red, clocks, run, lose or all" >&2; exit 2 ;;
esac
say "done: $(find "$out" -name '*.png' | wc -l) shots in $out"
