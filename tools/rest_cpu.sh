#!/usr/bin/env bash
# The share of one core that the program takes while nobody touches it: its CPU time (all threads) over a span,
# once it has settled. Offscreen by default; --window opens a real window on a desktop of its own (Xvfb).
# Usage: tools/rest_cpu.sh [--window [--tap X,Y]] [--settle SECONDS] [--seconds SECONDS] [--threads] [PROGRAM OPTIONS...]
#        tools/rest_cpu.sh --sweep [--jobs N] [--settle SECONDS] [--seconds SECONDS] [NAME...]
# --tap clicks once at those pixels of the window after it opens, as a player does who then leaves it alone.
# --threads adds the shares of the program's own thread, the rasteriser's workers and the others (the mixer's).
# --sweep opens every toy and game of `dawdle-drive list` (or the names given) in turn, each in a window of its own
# at 540x960, and lists its share twice: untouched, with its hint moving, and after a tap in the middle has ended the
# hint and it has settled again. It ends with the names over 1 % still and over 15 % with the hint moving. --jobs
# plays that many at once, each on a desktop of its own (default 3).
# DAWDLE_ROOT=DIR measures the build of another checkout, for before and after.
#   tools/rest_cpu.sh --window --size 540x960                            # the menu, its first-visit hint moving
#   tools/rest_cpu.sh --window --tap 270,500 --open enterGame_paoMo      # a toy touched once, then left still
#   tools/rest_cpu.sh --sweep --jobs 4 > rest.txt                        # every toy, hint moving and still
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
root=${DAWDLE_ROOT:-$here/..}
window=false settle=8 seconds=10 tap= threads=false sweep=false jobs=3
while (($#)); do
    case $1 in
        --window) window=true ;;
        --tap) tap=$2 && shift ;;
        --settle) settle=$2 && shift ;;
        --seconds) seconds=$2 && shift ;;
        --threads) threads=true ;;
        --sweep) sweep=true ;;
        --jobs) jobs=$2 && shift ;;
        *) break ;;
    esac
    shift
done

# CPU nanoseconds of each thread of process $1: "thread nanoseconds kind", kind main, llvmpipe or other.
thread_times() {
    local task
    for task in /proc/"$1"/task/*; do
        local kind=other
        [[ ${task##*/} == "$1" ]] && kind=main
        [[ $(cat "$task/comm" 2>/dev/null) == llvmpipe* ]] && kind=llvmpipe
        echo "${task##*/} $(cut -d' ' -f1 "$task/schedstat" 2>/dev/null || echo 0) $kind"
    done | sort
}

# share PID SECONDS [--threads]: the process's share of one core over that span, from the threads' own clocks.
share() {
    local before after
    before=$(thread_times "$1")
    sleep "$2"
    after=$(thread_times "$1")
    kill -0 "$1" 2>/dev/null || return 1
    join <(echo "$before") <(echo "$after") | awk -v s="$2" -v each="${3:-}" '
        { d = ($4 - $2) / 1e7 / s; all += d; by[$3] += d }
        END {
            printf "%.2f %%", all
            if (each != "") printf " (main %.2f, llvmpipe %.2f, other %.2f)", by["main"], by["llvmpipe"], by["other"]
            printf "\n" }'
}

if $sweep; then
    bin=$root/build/release/bin
    if (($#)); then names=("$@"); else mapfile -t names < <("$bin/dawdle-drive" list | grep '^Games/'); fi
    out=$(mktemp -d)
    trap 'rm -rf "$out"' EXIT
    # One name on the desktop already running: "name  hint-moving  still".
    sweep_one() {
        local name=$1 work game id moving still
        work=$(mktemp -d)
        ALSOFT_DRIVERS=null "$bin/dawdle" --size 540x960 --data "$work/saves" --open "$name" 2>"$work/log" &
        game=$!
        id=$(timeout 60 xdotool search --sync --onlyvisible --pid $game 2>/dev/null | head -1) || true
        if [[ -z $id ]]; then
            printf '%-44s no window\n' "$name"
        else
            sleep "$settle"
            moving=$(share $game "$seconds" --threads) || moving="closed"
            xdotool mousemove --window "$id" 270 480 click 1
            sleep "$settle"
            still=$(share $game "$seconds" --threads) || still="closed"
            printf '%-44s moving %-46s still %s\n' "$name" "$moving" "$still"
        fi
        kill $game 2>/dev/null || true
        wait $game 2>/dev/null || true
        rm -rf "$work"
    }
    # Each job takes every jobs-th name, on a desktop of its own.
    for ((job = 0; job < jobs; ++job)); do
        (
            source "$here/desktop.sh"
            start_desktop
            trap 'kill $server 2>/dev/null || true' EXIT
            for ((i = job; i < ${#names[@]}; i += jobs)); do sweep_one "${names[i]}"; done >"$out/$job"
        ) &
    done
    wait
    sort "$out"/* | tee "$out/all"
    echo
    echo "over 15 % with the hint moving:"
    awk '$2 == "moving" && $3 > 15 { print "  " $1, $3 " %" }' "$out/all"
    echo "over 1 % still:"
    awk '{ for (i = 1; i <= NF; ++i) if ($i == "still" && $(i + 1) > 1) print "  " $1, $(i + 1) " %" }' "$out/all"
    exit 0
fi

work=$(mktemp -d)
source "$here/desktop.sh"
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
result=$(share $game "$seconds" "$($threads && echo --threads)") || { cat "$work/log"; exit 1; }
echo "$result of one core over $seconds s"
