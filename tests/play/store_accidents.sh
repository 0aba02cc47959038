#!/usr/bin/env bash
# store_accidents.sh BIN [KILLS [FULL_DISKS [SEED [EPISODE...]]]]
# Each episode of play is cut short KILLS times by SIGKILL and FULL_DISKS times by a full disk, at seeded ones of its
# writes, flushes, renames and deletions, the built-in server's included. Every time the databases must be sound, the
# next start must reach the farm, and the episode must have happened whole (always, if the screen had confirmed it) or
# else be playable again. The long round is `store_accidents.sh build/dev/bin 34 8`.
set -euo pipefail
bin=$(realpath "$1") kills=${2:-1} full_disks=${3:-1} seed=${4:-1}
episodes=("${@:5}")
((${#episodes[@]})) || episodes=(shipment birth purchase advertisement backup download migration)
cd "$(dirname "$0")"
work=$(realpath "$(mktemp -d)")
trap 'rm -rf "$work"' EXIT

# play FOLDER TIME [OPTION...]
play() { LD_PRELOAD=$bin/libdisk_faults.so "$bin/marl-drive" --data "$work/$1" "${@:3}" --now "2030-03-$2:00" -; }
copy() { rm -rf "${work:?}/$2" && cp -a "$work/$1" "$work/$2"; }
setting() { echo "(select keyvalue from user_default where keyname = '$1')"; }
to_map=$'tap Start_Button\ntap-if Btn_Download 4\nwait-scene MapScene'
confirmed="sql \"select 'confirmed'\""
living="(select count(*) from pig_data where isAlive = 1 and (place != 6 or no in (select pigNo from wait_piglet)))"

# An episode arranges its folder, and sets: `lead`, the way from the title; `steps`; `state`, a query; its results
# `before` and `after`; and perhaps the `day` and what is left to `finish` after a start.
shipment() {
  play "$1" "04 09:05" <<<'sql "delete from pig_data where no > 1"'
  lead=$to_map$'\ntap Buildings/Farm\nwait-scene FarmScene\nwait 1'
  steps=$'spot-held AtTruck Truck\ndrag Pig_1 AtTruck 0.8\ntap Btn_Shipment\ntap ShipmentMessage\nexpect Btn_ShipmentOk\n'$confirmed$'\ntap Btn_ShipmentOk'
  state="$living, $(setting point) - 50000 = (select sum(price) from pig_data where isAlive = 0)"
  before="1|" after="0|1"
}
birth() {
  play "$1" "04 09:05" <<END
sql "delete from pig_data where no > 2; update pig_data set place = 2, placeIn = '2030-03-04 08:00:00'"
$to_map
scene SquareScene
include steps/pair_pigs.play
tap Btn_Pair
expect PairPlace0/Pig_1
END
  lead=$to_map$'\ntap Buildings/Square\nwait-scene SquareScene\nwait 1'
  steps=$'tap Pig_1\nexpect BirthBanner\n'$confirmed$'\ntap Btn_TakeHome\ntap Btn_NameOk\nwait-scene FarmScene'
  state="$living, (select count(*) from pig_data where isAlive = 1), (select count(*) from bleeding_now)"
  before="2|2|1" after="3|3|0"
}
purchase() {
  play "$1" "04 09:05" <<<'sql "delete from pig_data where no > 1"'
  lead=$to_map$'\ntap Buildings/Shop\ntap RankC_Item'
  steps=$'tap Btn_Purchase\nexpect Btn_TakeHome\n'$confirmed$'\ntap Btn_TakeHome\ntap Btn_NameOk'
  state="$living, $(setting point)"
  before="1|50000" after="2|49900"
}
# An advertisement ripens a crop and starts its plot's wait.
advertisement() {
  play "$1" "04 09:05" <<<"sql \"insert into plant_data (type, land_no, plant_date, isHarv, is_ad_movie) values (6, 3, '2030-03-04 10:50:00', 0, 0)\""
  lead=$to_map$'\ntap Plot3/land'
  steps=$'tap Btn_CropAd\nexpect GrowthView/Time "00:00:00"\n'$confirmed
  state="(select plant_date || ',' || is_ad_movie from plant_data), (select count(*) from plant_land_ad_data)"
  before="2030-03-04 10:50:00,0|0" after="2030-03-04 08:50:00,1|1"
}
# A new day brings its backups and its gift, a fourth bottle of drops.
backup() {
  play "$1" "05 09:05" <<<"$to_map"$'\ninclude steps/greet_new_day.play'
  day=06 lead="expect Start_Button" finish=$'tap-if Btn_RewardOk 8\ntap-if Poster/Btn_Close 3'
  steps=$to_map$'\nexpect Btn_RewardOk\n'$confirmed$'\ninclude steps/greet_new_day.play'
  state="$(setting login_count), (select sum(itemNum) from item_data where itemNo = 20), $living"
  after="7|4|10"
}
download() {
  play "$1" "04 09:05" <<<$'tap Btn_Data\ntap Btn_DeleteContent\ntap YesNoPopup/Btn_Yes\nwait 1\ndelete-file AppData/data.db'
  lead="expect Start_Button" steps=$'tap Start_Button\ntap Btn_Download\nwait-scene MapScene\n'$confirmed
  state="$living, $(setting point)" after="10|50000"
}
# The folder then becomes another device, with a small farm of its own.
migration() {
  local id password=$'/Password\ntype "truffle_99"'
  id=$(play "$1" "04 09:05" <<END
tap Btn_Data
tap Btn_Migration
tap Btn_Register
tap Warning/Btn_Ok
tap Register$password
tap Btn_Send
expect-text loading 45
sql "select printf('%x', 1000000000 - $(setting ownerNo))"
END
  )
  rm "$work/$1"/{appv2.db,device_id,preferences.json}
  play "$1" "04 09:10" <<END
include setup/new_owner.play
sql "with recursive n(i) as (select 1 union all select i + 1 from n where i < 221) insert into tutorial_data (tutorial_no, isCheck) select i, 1 from n"
END
  lead=$'tap Btn_Data\ntap Btn_Migration\ntap Btn_Fetch\ntap Fetch/Id\ntype "'$id$'"\ntap Fetch'$password
  steps=$'tap Btn_Load\nexpect-text loading 65\n'$confirmed$'\ntap Result/Btn_Ok'
  state="$living, $(setting point)"
  before="0|3000" after="10|50000"
}

# run_episode kill|full CALL TIME
run_episode() { play farm "$day $3" <<<"$lead"$'\n'"with-fault $1 $2 $work/steps.play"; }

state_after_start() {
  if [[ -e $work/arranged/app_backup.bin ]]; then
    copy farm spare && play spare "$day $1" --restore-backup </dev/null >/dev/null || return
  fi
  play farm "$day $1" <<END
expect-sql "pragma integrity_check" "ok"
expect-server-sql "pragma integrity_check" "ok"
$to_map
$finish
tap Buildings/Farm
wait-scene FarmScene
sql "select $state"
END
}

# accident kill|full CALL
accident() {
  local status=0 found
  copy arranged farm
  run_episode "$1" "$2" 11:00 >"$work/out" || status=$?
  [[ $status = 0 || $1-$status = kill-137 ]] || return
  found=$(state_after_start 11:05) || return
  if [[ $found = "$before" ]] && ! grep -qx confirmed "$work/out"; then
    run_episode kill 0 11:10 >/dev/null && found=$(state_after_start 11:15) || return
  fi
  echo "found $found" >&2
  [[ $found = "$after" ]]
}

play established "04 09:00" <<<"include setup/established.play"
failures=0
for episode in "${episodes[@]}"; do
  day=04 finish="" before=none
  copy established arranged
  "$episode" arranged
  echo "$steps" | sed "s|^include |&$PWD/|" >"$work/steps.play"
  copy arranged farm
  calls=$(run_episode kill 0 11:00 | sed -n 's/^disk calls //p')
  echo "$episode: $calls disk calls"

  for fault in "kill $kills" "full $full_disks"; do
    read -r kind count <<<"$fault"
    # One call from each of `count` equal stretches.
    for ((i = 0; i < count; ++i)); do
      seed=$(((seed * 1103515245 + 12345) % 2147483648))
      call=$((1 + (i * calls + seed / 256 % calls) / count))
      accident "$kind" "$call" 2>"$work/log" && continue
      echo "FAILED: $episode, $kind at call $call"
      cat "$work/out" "$work/log"
      ((++failures))
    done
  done
done
((failures == 0))
