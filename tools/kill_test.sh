#!/usr/bin/env bash
# Kills the app at random moments of play, with the saves of all earlier rounds, and checks that they open with every
# level that had been cleared and every purchase that had been made.
# Usage: tools/kill_test.sh [ROUNDS]
set -euo pipefail
drive=$(dirname "$(readlink -f "$0")")/../build/release/bin/dawdle-drive
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each turn buys 700 coins with a video and three bombs for 300 of them, then clears a level. A line is printed once
# the change is in the saves.
cat >"$work/play.play" <<'SCRIPT'
open LevelScene
call ShooterStage.ClearUpTo 31
repeat 18
  open StorePopup
  let coins = @purseText.text
  tap @row1/Price
  wait until @purseText.text != "$coins" within 8
  print stored(wallet_inventory)
  open ItemStorePopup
  tap @ItemStorePopup/panel/buy
  wait until not @ItemStorePopup within 2
  print stored(wallet_inventory)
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

cat >"$work/check.play" <<'SCRIPT'
open LevelScene
print Director.GetLastLevelNumber stored(wallet_inventory)
SCRIPT

# count NAME WALLET: how many of the item the stored wallet holds.
count() {
    grep -o "\"$1\",[0-9]*" <<<"$2" | cut -d, -f2 | head -1 || true
}

level=1 coins=0 bombs=0 purchases=0 kills=0
for ((round = 1; round <= ${1:-200}; round++)); do
    # The subshell keeps the shell's own report of the kill out of the output.
    (timeout -s KILL "$((RANDOM % 4)).$((RANDOM % 900 + 100))" stdbuf -oL "$drive" run "$work/play.play" \
        --data "$work/saves" --seed $round >"$work/log" 2>/dev/null || true) 2>/dev/null
    kills=$((kills + 1))
    while read -r subject _ value; do
        if [[ $subject == Director.GetLastLevelNumber ]]; then
            level=$value
        else
            purchases=$((purchases + 1))
            coins=$(count coin "$value") bombs=$(count bomb "$value")
        fi
    done < <(grep ' = ' "$work/log" || true)

    "$drive" run "$work/check.play" --data "$work/saves" >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
    reached=$(grep -o 'GetLastLevelNumber = .*' "$work/log" | cut -d' ' -f3)
    wallet=$(grep 'stored(wallet_inventory) = ' "$work/log" || true)
    held_coins=$(count coin "$wallet") held_bombs=$(count bomb "$wallet")
    # Buying bombs turns 100 coins into each, and nothing else spends them.
    if ((reached < level || ${held_bombs:-0} < bombs || ${held_coins:-0} + 100 * ${held_bombs:-0} < coins + 100 * bombs)); then
        echo "After kill $kills the saves hold level $reached and $wallet, short of level $level, $coins coins and $bombs bombs."
        exit 1
    fi
done
echo "The saves survived $kills kills with level $level cleared and all $purchases purchases ($coins coins, $bombs bombs)."
