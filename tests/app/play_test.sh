#!/usr/bin/env bash
# ./play --help on a fresh clone prints the program's own help at once: nothing built, no build tool or package
# manager on the path.
# Usage: play_test.sh BIN_FOLDER
set -euo pipefail
bin=$(readlink -f "$1")
root=$(dirname "$(readlink -f "$0")")/../..
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/clone/src/app" "$work/clone/tools" "$work/tools"
cp "$root/play" "$work/clone/"
cp "$root/tools/prepare.sh" "$work/clone/tools/"
cp "$root/src/app/help.txt" "$work/clone/src/app/"
for tool in cat dirname readlink; do ln -s "$(command -v $tool)" "$work/tools/$tool"; done
for words in --help "-h" "--lang zh --help"; do
    # shellcheck disable=SC2086
    env PATH="$work/tools" "$(command -v bash)" "$work/clone/play" $words >"$work/out"
    diff "$work/out" <("$bin/dawdle" --help)
done
[[ ! -e $work/clone/build ]]
