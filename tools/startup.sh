#!/usr/bin/env bash
# From the start of the process to its first picture in a real window, and its peak memory, for Dawdle's menu beside
# the floor's bare window and two other programs on the same desktop, in the same run. The first picture is the first
# moment the desktop's pixels differ from blank in more than one colour, sampled as fast as the desktop gives them
# (tools/first_picture.cpp), beside the CPU time that the program's main thread took to it, which a busy machine
# disturbs far less; the peak memory is the process's VmHWM a few seconds later. Each program runs RUNS
# times in turn with the others, on a fresh desktop (Xvfb) with no window manager; the medians are printed.
# Installs the packages of the [measure] group of packages.txt where they are missing. Never a timed test: the figures go to
# docs/performance.md.
# Usage: tools/startup.sh [--runs N] [--settle SECONDS] [--size WxH] [--only dawdle,floor,...]
# DAWDLE_ROOT=DIR measures the build of another checkout, for before and after.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
root=${DAWDLE_ROOT:-$here/..}
runs=5 settle=3 size=540x960 only=floor,dawdle,sgt-fifteen,gcompris
while (($#)); do
    case $1 in
        --runs) runs=$2 && shift ;;
        --settle) settle=$2 && shift ;;
        --size) size=$2 && shift ;;
        --only) only=$2 && shift ;;
        *) echo "startup.sh: cannot use $1" >&2 && exit 2 ;;
    esac
    shift
done
(cd "$here/.." && source tools/prepare.sh && install_packages measure)
work=$(mktemp -d)
source "$here/desktop.sh"
trap 'kill ${server:-} 2>/dev/null || true; rm -rf "$work"' EXIT
clang++-19 -std=c++20 -O2 -o "$work/first_picture" "$here/first_picture.cpp" -lX11 -lXext

bin=$root/build/release/bin
command_of() {
    case $1 in
        floor) echo "$bin/dawdle-drive floor --size $size" ;;
        dawdle) echo "$bin/dawdle --size $size --data $work/saves" ;;
        sgt-fifteen) echo "/usr/games/sgt-fifteen" ;;
        gcompris) echo "/usr/games/gcompris-qt" ;;
        *) echo "startup.sh: no program $1" >&2 && exit 2 ;;
    esac
}

export ALSOFT_DRIVERS=null HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache
mkdir -p "$HOME"
start_desktop
# A first start of each, not counted, so that every counted one finds its files in the page cache and its caches made.
for name in ${only//,/ }; do
    # shellcheck disable=SC2046
    "$work/first_picture" 1 $(command_of "$name") >/dev/null || true
done
for run in $(seq "$runs"); do
    for name in ${only//,/ }; do
        # shellcheck disable=SC2046
        if ! line=$("$work/first_picture" "$settle" $(command_of "$name")); then
            echo "run $run: $name showed nothing, left out" >&2
            continue
        fi
        echo "$name $line" >>"$work/lines"
        echo "run $run: $name $line" >&2
    done
done
awk '{ gsub(/[{},"]/, ""); name = $1; ms[name] = ms[name] " " $3; cpu[name] = cpu[name] " " $5; peak[name] = peak[name] " " $7; order[name] = order[name] ? order[name] : ++n; names[n] = name }
     function median(list,   values, count, i, j, t) {
         count = split(substr(list, 2), values, " ")
         for (i = 1; i <= count; ++i) for (j = i + 1; j <= count; ++j) if (values[j] + 0 < values[i] + 0) { t = values[i]; values[i] = values[j]; values[j] = t }
         return count % 2 ? values[(count + 1) / 2] : (values[count / 2] + values[count / 2 + 1]) / 2
     }
     END { for (i = 1; i <= n; ++i) printf "{\"name\": \"%s\", \"first_picture_ms\": %s, \"main_cpu_ms\": %s, \"peak_mib\": %s, \"runs\": %d}\n", names[i], median(ms[names[i]]), median(cpu[names[i]]), median(peak[names[i]]), split(substr(ms[names[i]], 2), x, " ") }' "$work/lines"
