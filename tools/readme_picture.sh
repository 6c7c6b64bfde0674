#!/usr/bin/env bash
# Makes the README's picture, docs/dawdle.jpg, with the real renderer: plays the demos of the games it shows and joins
# one shot of each, five across and two down. Usage: tools/readme_picture.sh [BIN_FOLDER]
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/..
bin=${1:-$root/build/release/bin}
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

# Each game and the shot of its demo that is shown; a name without a demo is opened and taken after two seconds.
pictures=(menu/open shelf/open enterGame_dorIriZidu/aiming squid_enterGame_muTouRen/start ab2_enterGame_linPian/heart
    enterGame_maoFa/stroked ab1_enterGame_tuAn/finished ab2_enterGame_liangPian/pair enterGame_moKuai/buttons
    ab1_enterGame_taoYi/vase)
cd "$root"
"$bin/dawdle-drive" sheet "$shots" "${pictures[@]%/*}" --lang en >/dev/null
files=()
for picture in "${pictures[@]}"; do files+=("$shots/$picture.png"); done
montage "${files[@]}" -tile 5x2 -geometry 270x480+2+2 -quality 85 docs/dawdle.jpg
echo "docs/dawdle.jpg"
