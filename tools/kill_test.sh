#!/usr/bin/env bash
# Kills the app at random moments of play, and checks that the saves open with every level that had been cleared.
# Usage: tools/kill_test.sh [ROUNDS]
set -euo pipefail
drive=$(dirname "$(readlink -f "$0")")/../build/release/bin/dawdle-drive
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/play.play" <<'SCRIPT'
open LevelScene
call ShooterStage.ClearUpTo 31
repeat 18
  call ShooterStage.Play $(32 + i)
  wait 5
  until PuzzleCtrl.CanShoot and not @*Popup
    key escape
    wait 1
  end
  autoplay
  wait until @ClearPopup within 30
  print Director.GetLastLevelNumber
  open LevelScene
end
SCRIPT

cleared=0
for ((round = 1; round <= ${1:-200}; round++)); do
    rm -rf "$work/saves"
    # The subshell keeps the shell's own report of the kill out of the output.
    (timeout -s KILL "0.$((RANDOM % 900 + 100))" stdbuf -oL "$drive" run "$work/play.play" --data "$work/saves" \
        --seed $round >"$work/log" || true) 2>/dev/null
    reached=$(tail -1 "$work/log" | cut -d' ' -f3)
    cleared=$((cleared + $(wc -l <"$work/log")))
    printf 'open LevelScene\nexpect Director.GetLastLevelNumber >= %s\n' "${reached:-1}" >"$work/check.play"
    "$drive" run "$work/check.play" --data "$work/saves" 2>"$work/log" || { cat "$work/log"; exit 1; }
done
echo "The saves survived $((round - 1)) kills with all $cleared cleared levels."
