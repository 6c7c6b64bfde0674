#!/usr/bin/env bash
# Kills the whole process group with SIGKILL at random moments of play, with the saves of all earlier rounds, and
# checks that the store opens without damage and holds everything that had been finished before the kill:
#   shooter  every cleared level and every purchase
#   run      the run of party games: every finished pass (its round and gold)
#   editor   the level editor: every saved level file, whole, and the editor opens on them
# Usage: tools/kill_test.sh [shooter|run|editor] [ROUNDS] [PRESET]    PRESET: release (the default) or sanitize
# A kill comes within 4 seconds of the start (45 in the run); KILL_WITHIN=SECONDS lets play go on longer.
set -euo pipefail
subject=shooter
[[ ${1:-} =~ ^[a-z]+$ ]] && subject=$1 && shift
rounds=${1:-200} preset=${2:-release}
drive=$(dirname "$(readlink -f "$0")")/../build/$preset/bin/dawdle-drive
work=$(mktemp -d)
trap '[[ -n ${KEEP:-} ]] && echo "kept $work" || rm -rf "$work"' EXIT
options=()
longest=${KILL_WITHIN:-4}

case $subject in
shooter)
    # Each turn buys 700 coins with a video and three bombs for 300 of them, then clears a level. A line is printed
    # once the change is in the saves.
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
    ;;
run)
    # Each pass wins its levels at once with the quick-clear key, takes the gold as it is at the card throw and is
    # saved as it starts the next round.
    options=(--set OpenQuickClearance_youYuGame=true --set loadAssestMode=1)
    longest=${KILL_WITHIN:-45}
    cat >"$work/play.play" <<'SCRIPT'
if not stored(savekey)
  store savekey "{\"m_GameDifficulty\":0,\"m_GameProessIndex\":0,\"m_PlayerHaveGoldCount\":0,\"m_IsReadlyUseFreeTimesUI\":false}"
end
open squid_run
wait 0.5
repeat 400
  if @BtNoRestart and @BtNoRestart.active
    tap @BtNoRestart
    wait 2 frames
    print stored(savekey)
  end
  if @BtNextLevel and @BtNextLevel.active
    tap @BtNextLevel
  end
  if @won and @won.active
    tap @won/again
  end
  if @lost and @lost.active
    tap @lost/again
  end
  if @Bt_StartGame and @Bt_StartGame.active
    tap @Bt_StartGame
    tap 540,900
    wait 2
  end
  key space
  wait 0.3
end
SCRIPT
    cat >"$work/check.play" <<'SCRIPT'
open squid_run
wait 0.5
print stored(savekey)
SCRIPT
    ;;
editor)
    # Each turn makes a new level after the last, paints three green bubbles on it and saves it.
    options=(--edition editor)
    cat >"$work/play.play" <<'SCRIPT'
open shooter/EditScene
wait 0.3
repeat 40
  tap @New*
  tap @OnClickGreen
  tap @board~-2.05,-1.77,0
  tap @board~-1.02,-1.77,0
  tap @board~0,-1.77,0
  tap @SaveLevel*
  wait 2 frames
  print EditLevelConditions.levelNumber
end
SCRIPT
    cat >"$work/check.play" <<'SCRIPT'
open shooter/EditScene
wait 0.3
print EditLevelConditions.levelNumber
SCRIPT
    ;;
*)
    sed -n '2,/^set/p' "$0" | sed '$d'
    exit 2
    ;;
esac

# count NAME WALLET: how many of the item the stored wallet holds.
count() {
    grep -o "\"$1\",[0-9]*" <<<"$2" | cut -d, -f2 | head -1 || true
}
# field NAME RECORD: a number of the run's saved record.
field() {
    grep -o "\"$1\":[0-9]*" <<<"$2" | cut -d: -f2 | head -1 || true
}
# bubbles: a line "N COUNT" for each of the editor's level files, COUNT "damaged" for one that is no whole level.
bubbles() {
    python3 - "$work/saves/editor" <<'PYTHON'
import glob, json, os, sys
for path in glob.glob(sys.argv[1] + "/**/split/*.txt", recursive=True):
    try:
        count = len(json.load(open(path))["bubbles"])
    except (ValueError, KeyError, TypeError):
        count = "damaged"
    print(os.path.basename(path)[:-4], count)
PYTHON
}

level=1 coins=0 bombs=0 purchases=0 round=0 gold=0 passes=0 saved=0 kills=0
levels=() # the numbers of the editor's saved levels
for ((turn = 1; turn <= rounds; turn++)); do
    # In a session of its own, so that the kill takes the whole group; the subshell keeps the shell's own report of
    # the kill out of the output.
    (
        setsid stdbuf -oL "$drive" run "$work/play.play" --data "$work/saves" --seed $turn "${options[@]}" \
            >"$work/log" 2>/dev/null &
        leader=$!
        sleep "$((RANDOM % longest)).$((RANDOM % 900 + 100))"
        kill -KILL -- -$leader 2>/dev/null || true
        wait $leader || true
    ) 2>/dev/null
    kills=$((kills + 1))
    while read -r subject_ _ value; do
        case $subject in
        shooter)
            if [[ $subject_ == Director.GetLastLevelNumber ]]; then
                level=$value
            else
                purchases=$((purchases + 1))
                coins=$(count coin "$value") bombs=$(count bomb "$value")
            fi
            ;;
        run)
            passes=$((passes + 1))
            round=$(field m_GameDifficulty "$value") gold=$(field m_PlayerHaveGoldCount "$value")
            ;;
        editor) saved=$((saved + 1)) levels[$value]=1 ;;
        esac
    done < <(grep ' = ' "$work/log" || true)

    if ! "$drive" run "$work/check.play" --data "$work/saves" "${options[@]}" >"$work/log" 2>&1 ||
        grep -q 'damaged' "$work/log"; then
        echo "After kill $kills the saves do not open cleanly:"
        cat "$work/log"
        exit 1
    fi
    short=
    case $subject in
    shooter)
        reached=$(grep -o 'GetLastLevelNumber = .*' "$work/log" | cut -d' ' -f3)
        wallet=$(grep 'stored(wallet_inventory) = ' "$work/log" || true)
        held_coins=$(count coin "$wallet") held_bombs=$(count bomb "$wallet")
        # Buying bombs turns 100 coins into each, and nothing else spends them.
        if ((reached < level || ${held_bombs:-0} < bombs ||
            ${held_coins:-0} + 100 * ${held_bombs:-0} < coins + 100 * bombs)); then
            short="level $reached and $wallet, short of level $level, $coins coins and $bombs bombs"
        fi
        ;;
    run)
        record=$(grep 'stored(savekey) = ' "$work/log" || true)
        held_round=$(field m_GameDifficulty "$record") held_gold=$(field m_PlayerHaveGoldCount "$record")
        if ((${held_round:-0} < round || ${held_gold:-0} < gold)); then
            short="$record, short of round $round with $gold gold"
        fi
        ;;
    editor)
        # The editor needs the files 1 to N and no others, each a whole level.
        declare -A held=()
        while read -r number count; do held[$number]=$count; done < <(bubbles)
        for ((number = 1; number <= ${#held[@]}; number++)); do
            [[ ${held[$number]:-damaged} != damaged ]] ||
                short="${#held[@]} level files, of which $number is missing or no whole level"
        done
        for number in "${!levels[@]}"; do
            [[ ${held[$number]:-} == 3 ]] || short="level file $number without its three bubbles"
        done
        ;;
    esac
    if [[ -n $short ]]; then
        echo "After kill $kills the saves hold $short."
        exit 1
    fi
done
case $subject in
shooter) echo "The saves survived $kills kills with level $level cleared and all $purchases purchases ($coins coins, $bombs bombs)." ;;
run) echo "The saves survived $kills kills with all $passes passes of the run (round $round, $gold gold)." ;;
editor) echo "The level files survived $kills kills with all $saved saves of ${#levels[@]} levels whole." ;;
esac
