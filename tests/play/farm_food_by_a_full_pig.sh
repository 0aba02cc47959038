#!/usr/bin/env bash
# A full pig rests by the fence and a food is dropped onto it. A hungry pig of its size, a few steps away, comes for the
# food and eats it within 15 s of game time, as long as a player would wait: at each of twenty seeds in the corner and
# six along a side fence, at 60 drawings a second and at 12. The owner is made once; each game starts on a copy.
set -euo pipefail
. "$(dirname "$0")/setup/farmer_games.sh" "$1"

# Pig 4 is full, pig 1 hungry and fond of sweet potatoes; the piglet stands out of the way.
meal() {
  local full=$1 hungry=$2
  cat <<PLAY
sql "update pig_data set lastEat = '2030-03-04 09:00:00' where no = 4"
scene FarmScene
park-pig 4 $full
park-pig 1 $hungry
park-pig 10 1.5 -1
tap Btn_Food
wait 0.6
spot-held OnFullPig Pig_4
drag Image_Food3 OnFullPig
expect-at SweetPotato(Clone) Pig_4 0.5
expect-sql "select count(*) from food_data" "0" 15
expect-sql "select food like '% 3' from pig_data where no = 1" "1"
PLAY
}

# Each hungry pig stands 2 to 4 from the full one.
corner=("-6 3" "-6.5 4.8" "-7.5 2" "-5.5 4")
side=("-6.5 1.5" "-7 -0.5" "-6.5 3")
play() {
  local seed=$1 full=$2 hungry=$3
  for rate in 60 12; do
    if ! meal "$full" "$hungry" | game "$seed" "$rate"; then
      echo "the food was not eaten: seed $seed, $rate a second, full pig at $full, hungry pig at $hungry"
      exit 1
    fi
  done
}
for seed in $(seq 1 20); do play "$seed" "-8.8 4.5" "${corner[seed % 4]}"; done
for seed in $(seq 21 26); do play "$seed" "-9 1.5" "${side[seed % 3]}"; done
