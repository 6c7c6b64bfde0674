#!/usr/bin/env bash
# Fills the saves by playing every script of content/, then stores garbage under every key there is and visits every
# name with taps and a stroke, in a new process for each kind of garbage, in each edition that starts from its own
# content. What is unreadable may be reported, but nothing may throw, crash or log any other error.
# Usage: tools/spoil_test.sh [PRESET] [OPTION...]    PRESET: release (the default) or sanitize; e.g. --lang zh
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/..
drive=$root/build/${1:-release}/bin/dawdle-drive
shift || true
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

names=$("$drive" list | grep -vx menu | sed 's#.*/##' | tr '\n' ' ')
cat >"$work/tour.steps" <<STEPS
allow error "is damaged and starts afresh"
allow error "JsonDeserializationException"
allow error "zone_is_null_or_empty"
allow error "out of range set to default"
each game $names
  open \$game
  wait 1
  repeat 6
    tap \$(100 + 150 * i),\$(300 + 250 * i)
    wait 0.2
  end
  drag 200,400 880,1400 in 0.5
  wait 1
  open menu
end
STEPS
for garbage in '"{[garbage"' -2147483648 '"null"' 2147483647 '""' 3.5 '"-1"' '"on+off+true"'; do
    printf 'spoil %s\ninclude tour.steps\nrestart\n' "$garbage"
done | sed '$d' >"$work/spoiled.play"

for edition in desktop android-home android-overseas editor; do
    saves=$work/saves-$edition
    # Scripts are written for empty saves, so here they may fail: they only have to leave their keys behind.
    while read -r script; do
        "$drive" run "$script" --data "$saves" --edition $edition "$@" >/dev/null 2>&1 || true
    done < <(find "$root/content" -name '*.play' | sort)
    for script in tour.steps spoiled.play; do
        if ! "$drive" run "$work/$script" --data "$saves" --edition $edition "$@" >"$work/log" 2>&1; then
            echo "In the $edition edition, $script failed:"
            grep -v '^warning' "$work/log" | tail -20
            exit 1
        fi
    done
    echo "$edition: every name played on under 8 kinds of garbage."
done
