#!/usr/bin/env bash
# A full pig rests by the fence and a food is dropped onto it. A hungry pig a few steps away comes for the food and eats
# it within 15 s of game time, as long as a player would wait: in each corner of the farm and the pasture and along
# each of their fences; the full pig of the hungry one's size, 6 heavier, or a level bigger; awake or asleep, with its
# next thought to come or none; at 60 drawings a second and at 12. Each place and kind of pig is played at a seed of
# its own, the full pig's state taken in turn. The owner is made once; each game starts on a copy.
set -euo pipefail
. "$(dirname "$0")/setup/games.sh" "$1"

# The full pig, 4, weighs 10 as the hungry one, 1, does; or more; or pig 1 is still a level from grown.
kinds=(
  "sql \"update pig_data set weight = 10 where no = 4\""
  "sql \"update pig_data set weight = 16 where no = 4\""
  "sql \"update pig_data set weight = 10 where no = 4\"
sql \"update pig_data set nType = 703, level = 4, arrival = '2030-03-04 08:10:00' where no = 1\""
)
kind_names=("of its size" "6 heavier" "a level bigger")
states=("" "thinking" "asleep" "asleep thinking")

# Pig 1 is fond of sweet potatoes; the piglet is not wanted. The food may roll off the full pig's back down to the
# fence, which stands some 0.6 behind it.
meal() {
  local place=$1 full=$2 hungry=$3 pan=$4 kind=$5 state=$6
  cat <<PLAY
sql "delete from pig_data where no = 10"
sql "update pig_data set lastEat = '2030-03-04 09:00:00' where no = 4"
sql "update pig_data set place = $place where no in (1, 4)"
${kinds[kind]}
scene FarmScene
park-pig 1 $hungry
park-pig 4 $full $state
${pan:+drag $pan}
${pan:+wait 1}
tap Btn_Food
wait 0.6
spot-held OnFullPig Pig_4
drag Image_Food3 OnFullPig
expect-at SweetPotato(Clone) Pig_4 1
expect-sql "select count(*) from food_data" "0" 15
expect-sql "select food like '% 3' from pig_data where no = 1" "1"
PLAY
}

# Area (0 the farm, 1 the pasture), where the full pig rests, where the hungry pig waits 2 to 4 from it, and the pan
# that brings the place into view.
pasture="700,350 300,350"
places=(
  "0|-8.8 4.5|-6 3|"
  "0|-8.8 -2.3|-6.5 -0.5|"
  "0|1.2 4.5|-1.5 3|"
  "0|1.2 -2.3|-1 -0.5|"
  "0|-9 1.1|-6.5 1.5|"
  "0|1.4 1.1|-1.5 0.5|"
  "0|-4 4.7|-4.5 2|"
  "0|-4 -2.5|-3 0|"
  "1|3.8 4.5|6.3 3|$pasture"
  "1|3.8 -0.3|6.3 1.2|$pasture"
  "1|7.7 4.5|5.2 3|$pasture"
  "1|7.7 -0.3|5.2 1.2|$pasture"
  "1|3.6 2.1|6.3 2.5|$pasture"
  "1|7.9 2.1|5.2 1.7|$pasture"
  "1|5.75 4.7|5.2 2.2|$pasture"
  "1|5.75 -0.5|6.3 2|$pasture"
)
for at in "${!places[@]}"; do
  IFS='|' read -r place full hungry pan <<<"${places[at]}"
  for kind in "${!kinds[@]}"; do
    seed=$((at * ${#kinds[@]} + kind + 1))
    state=${states[(at + kind) % ${#states[@]}]}
    what="the food by the full pig ${kind_names[kind]} at $full (${state:-awake}), the hungry pig at $hungry"
    meal "$place" "$full" "$hungry" "$pan" "$kind" "$state" | at_both_rates "$seed" "$what, seed $seed"
  done
done
