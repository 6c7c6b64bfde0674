#!/usr/bin/env bash
# Fills the saves by playing every script of content/, then stores garbage under every key there is and visits every
# name with taps and a stroke, in a new process for each kind of garbage, in each edition that starts from its own
# content. Then it puts garbage of each kind into every file of the data folder (the store itself, the level editor's
# level, package and report files, the crash log and whatever else the box wrote there) and visits the names that
# read them again: the box's screens, and in the editor edition the editor, which loads, checks, swaps, copies and
# plays its levels. What is unreadable may be reported, but nothing may throw, crash or log any other error.
# Usage: tools/spoil_test.sh [PRESET] [OPTION...]    PRESET: release (the default) or sanitize; e.g. --lang zh
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/..
drive=$root/build/${1:-release}/bin/dawdle-drive
shift || true
work=$(mktemp -d)
# A failure keeps the saves as they were before the failing script, for playing it again on a copy of them.
trap '(($? == 0)) && rm -rf "$work" || echo "The saves and logs are kept in $work." >&2' EXIT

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

# What the spoiled files are visited with: the box's screens and what reads the data folder.
readers=$("$drive" list | grep -E '^(menu|shelf|squid_run|shooter/.*)$' | grep -vx shooter/EditScene | tr '\n' ' ')
cat >"$work/files.steps" <<STEPS
allow error "is damaged and starts afresh"
allow error "JsonDeserializationException"
allow error "zone_is_null_or_empty"
allow error "out of range set to default"
allow error "is refused"
allow error "is no level"
allow error "cannot be swapped"
allow error "cannot be copied"
each game $readers
  open \$game
  wait 0.5
  repeat 4
    tap \$(150 + 200 * i),\$(400 + 300 * i)
    wait 0.2
  end
  open menu
end
STEPS
cat >"$work/editor.steps" <<'STEPS'
open shooter/EditScene
wait 0.5
each button Load LevelUp Load Swap CopyFromOther LevelUp Load StarCheck MakeLevelInfo NextPackage Load OnClickPlay
  tap @$button*
  wait 0.5
end
open menu
STEPS

# spoil KIND FILE ORIGINAL: writes garbage of one kind over a file.
spoil() {
    case $1 in
    empty) : >"$2" ;;
    half) head -c "$(($(stat -c %s "$3") / 2))" "$3" >"$2" ;;
    noise) python3 -c 'import random,sys; random.seed(sys.argv[1]); sys.stdout.buffer.write(random.randbytes(4096))' "$2" >"$2" ;;
    json) printf '{"bubbles":[{"r":-5,"c":1e99,"t":"?"}],"num":"one","boardCondition":null,"levelNumber":[]}' >"$2" ;;
    huge) head -c $((40 << 20)) /dev/zero | tr '\0' '[' >"$2" ;;
    esac
}
kinds="empty half noise json huge"

for edition in desktop android-home android-overseas editor; do
    saves=$work/saves-$edition
    # Scripts are written for empty saves, so here they may fail: they only have to leave their keys behind.
    while read -r script; do
        "$drive" run "$script" --data "$saves" --edition $edition "$@" >/dev/null 2>&1 || true
    done < <(find "$root/content" -name '*.play' | sort)
    for script in tour.steps spoiled.play; do
        # As they were before the script, to play it again on.
        rm -rf "$saves-before" && cp -r "$saves" "$saves-before"
        if ! "$drive" run "$work/$script" --data "$saves" --edition $edition "$@" >"$work/log" 2>&1; then
            echo "In the $edition edition, $script failed:"
            grep -v '^warning' "$work/log" | tail -20
            exit 1
        fi
    done
    echo "$edition: every name played on under 8 kinds of garbage."

    # The files that the scripts left behind, the store with its garbage among them.
    steps=files.steps
    if [[ $edition == editor ]]; then
        cat "$work/files.steps" "$work/editor.steps" >"$work/editor-files.steps"
        steps=editor-files.steps
    fi
    files=$(cd "$saves" && find . -type f ! -name '*.part' | sed 's#^\./##' | sort)
    for kind in $kinds; do
        rm -rf "$work/spoiled" && cp -r "$saves" "$work/spoiled"
        while read -r file; do
            spoil $kind "$work/spoiled/$file" "$saves/$file"
        done <<<"$files"
        if ! "$drive" run "$work/$steps" --data "$work/spoiled" --edition $edition "$@" >"$work/log" 2>&1; then
            echo "In the $edition edition, with $kind garbage in every file, $steps failed:"
            grep -v '^warning' "$work/log" | tail -20
            exit 1
        fi
    done
    echo "$edition: the readers played on with $(wc -l <<<"$files") files spoiled by $kinds."
done
