#!/usr/bin/env bash
# A hungry pig eats a food dropped into any corner of the farm or the pasture within 15 s of game time, at 60 drawings
# a second and at 12, over several seeds. The food is let go beyond the corner, so it comes to rest in the corner
# itself, further from the pig's walk than it can step. The owner is made once; each game starts on a copy.
set -euo pipefail
. "$(dirname "$0")/setup/games.sh" "$1"

# Pigs 4 and 10 are full and out of the way; pig 1, fond of sweet potatoes, waits a few steps
# from the corner.
meal() {
  local place=$1 pig=$2 pan=$3 beyond=$4
  cat <<PLAY
sql "update pig_data set lastEat = '2030-03-04 09:00:00' where no in (4, 10)"
sql "update pig_data set place = $place where no = 1"
scene FarmScene
park-pig 4 -4.5 2
park-pig 10 -4.5 0
park-pig 1 $pig
drag $pan
wait 1
tap Btn_Food
wait 0.6
spot-held Beyond $beyond
drag Image_Food3 Beyond
expect-sql "select count(*) from food_data" "0" 15
expect-sql "select food like '% 3' from pig_data where no = 1" "1"
PLAY
}

# Place, where the pig waits, the pan that brings the corner into view, and a point beyond the corner.
corners=(
  "0|-7 -1|500,400 800,250|-10.5 -4"
  "0|-7 3|500,300 600,500|-10.5 6"
  "0|-1 -1|700,400 500,250|2.3 -4"
  "0|-1 3|700,300 500,500|2.3 6"
  "1|5 -1|700,400 300,250|2.9 -4"
  "1|5 3|700,300 300,500|2.9 6"
  "1|10 -1|900,400 200,250|14 -4"
  "1|10 3|900,300 200,500|14 6"
)
for at in "${!corners[@]}"; do
  IFS='|' read -r place pig pan beyond <<<"${corners[at]}"
  for seed in $((at * 2 + 1)) $((at * 2 + 2)); do
    meal "$place" "$pig" "$pan" "$beyond" | at_both_rates "$seed" "the food beyond $beyond, seed $seed"
  done
done
