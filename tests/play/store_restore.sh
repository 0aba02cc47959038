#!/usr/bin/env bash
# A save is damaged, and later lost, between two starts. Neither it nor its backup is overwritten, and the backup leads
# back to the farm.
set -euo pipefail
bin=$(realpath "$1")
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
play() { "$bin/marl-drive" --data "$work" "${@:2}" --now "2030-03-$1 12:00:00" -; }
next_day=$'clock +1d\nscene MapScene\nexpect Btn_RewardOk\nwait 1'
farm_is_back=$'tap Start_Button\nwait-scene MapScene\nexpect UserStatus/Points "50,000"'

play 04 <<<$'include setup/established.play\n'"$next_day"

# Its first page stays, so that it still opens as a database.
dd if=/dev/zero of="$work/appv2.db" bs=1024 seek=8 count=40 conv=notrunc status=none
cp "$work/appv2.db" "$work/as_damaged"
play 05 <<<$'tap-if Start_Button 5\nexpect-text common 184'
cmp "$work/appv2.db.damaged" "$work/as_damaged"
play 05 --restore-backup <<<"$farm_is_back"

# With no save at all a new farm begins, and makes backups of its own.
rm "$work/appv2.db"
cp "$work/app_backup.bin" "$work/as_backed_up"
play 06 <<<$'include setup/new_owner.play\n'"$next_day"
cmp -s "$work/app_backup.bin" "$work/as_backed_up" && exit 1
play 07 "--restore-backup=$work/app_backup.bin.kept1" <<<"$farm_is_back"$'\nexpect-sql "select count(*) from pig_data" "10"'
[[ -e $work/appv2.db.kept2 ]]

# What is no backup changes nothing.
cp "$work/appv2.db" "$work/as_played"
play 07 "--restore-backup=$work/device_id" </dev/null && exit 1
cmp "$work/appv2.db" "$work/as_played"
