#!/usr/bin/env bash
# The game and its built-in server are killed on the farm; the next start finds the piglet, points, food and dung.
set -euo pipefail
bin=$(realpath "$1")
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Its input stays open, so that it is waiting for the next line when the signal comes.
coproc game { exec "$bin/marl-drive" --data "$work" -; }
pid=$game_PID
exec {output}<&"${game[0]}"
cat >&"${game[1]}" <<'PLAY'
include setup/established.play
sql "delete from pig_data"
tap Buildings/Shop
tap RankC_Item
tap Btn_Purchase
tap Btn_TakeHome
wait 3
tap-if Btn_TakeHome 1
tap-if Btn_NameOk 1
scene FarmScene
sql "update pig_data set arrival = '2030-03-04 08:50:00', lastEat = '2030-03-04 09:00:00'"
sql "update user_default set keyvalue = '2030-02-25 09:00:00' where keyname = 'last_unchi_check_date'"
scene FarmScene
expect Unchi
tap Btn_Food
wait 0.6
spot-held Lawn -2 0
drag Image_Food3 Lawn 0.5
expect-sql "select count(*) from food_data" "1"
sql "select 'done'"
PLAY
grep -qx done <&"$output"
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true

"$bin/marl-drive" --data "$work" --now "2030-03-04 09:03:00" - <<'PLAY'
tap Start_Button
wait-scene MapScene
scene FarmScene
expect Pig_11
expect SweetPotato
expect Unchi
expect-sql "select keyvalue from user_default where keyname = 'point'" "49900"
expect-sql "select point, nowpoint from point_history" "-100|49900"
PLAY
