#!/usr/bin/env bash
# The opening with another seed, and then a second run on the same folder, which finds everything as it was.
set -euo pipefail
bin=$(realpath "$1")
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

state='sql "select no, name, bType, weight, isAlive, price from pig_data"
sql "select keyname, keyvalue from user_default where keyname in ('"'point', 'rank', 'ownerName', 'ownerNo'"') order by 1"
sql "select itemNo, itemNum from item_data order by 1"
sql "select tutorial_no from tutorial_data where isCheck = 1 order by 1"'

first=$(printf 'include opening.play\n%s\n' "$state" | "$bin/marl-drive" --data "$work" --seed 77 -)
second=$("$bin/marl-drive" --data "$work" --seed 78 --now "2030-03-04 10:20:00" - <<PLAY
tap Start_Button
wait-scene MapScene
expect UserStatus "Hazel"
count-requests .bundle 0
$state
PLAY
)
grep -q Truffle <<<"$first"
diff <(echo "$first") <(echo "$second")
