#!/usr/bin/env bash
# A book notice opened while its pigs cannot come, and the game closed while it waits: the next start finds the gift
# still waiting, and the fetch then brings the pigs.
set -euo pipefail
bin=$(realpath "$1")
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$bin/marl-drive" --data "$work" - <<'PLAY'
include setup/established.play
sql "delete from notice_info"
sql "insert into notice_info (date, notice_type, checkno, isCheck, title, comment, value) values ('2030-01-02 08:00:00', 903, 2, 0, 'Old book', 'Your pigs.', 7)"
scene MapScene
expect NoticeCount "1"
tap Btn_Info
tap Btn_Notices
fail /getshipmentpigs.php stall
tap "Old book"
expect Loading
wait 1
expect Loading
PLAY

"$bin/marl-drive" --data "$work" --now "2030-03-04 10:00:00" - <<'PLAY'
tap Start_Button
wait-scene MapScene
expect-sql "select isCheck from notice_info where notice_type = 903" "0"
let shipped "select count(*) + 2 from pig_data where isAlive = 0"
tap Btn_Info
tap Btn_Notices
reply /getshipmentpigs.php "1,60,x,61"
tap "Old book"
expect-request /getshipmentpigs.php
tap NoticeDetail/Btn_OK
expect-sql "select count(*) from pig_data where isAlive = 0" "${shipped}"
expect-sql "select isCheck from notice_info where notice_type = 903" "1"
PLAY
