#!/usr/bin/env bash
# A save moves from one data folder to another through marl-server.
source "$(dirname "$0")/setup/separate_server.sh"

id=$(play old <<'END' | tail -n 1
include setup/established.play
sql "update user_default set keyvalue = '43210' where keyname = 'point'"
scene LoadingScene
tap Btn_Data
tap Btn_Migration
tap Btn_Register
wait 0.5
shot migration_warning.png
tap Warning/Btn_Ok
tap Register/Password
type "short"
tap Btn_Send
expect-text loading 39
tap Error/Btn_Ok
tap Register/Password
type "truffle_99"
shot migration_register.png
expect-no Register/Password "truffle"
tap Btn_Send
expect-text loading 45
wait 0.5
shot migration_registered.png
tap Result/Btn_Ok
shot migration_menu.png
tap Btn_Register
tap Warning/Btn_Ok
tap Register/Password
type "truffle_99" open
tap Btn_Send
expect-text loading 38
sql "select printf('%x', 1000000000 - keyvalue) from user_default where keyname = 'ownerNo'"
END
)
[[ ! -e $work/old/user_dump.sql ]]

# The new device has a farm of its own, which stays until the other has arrived whole.
owner_no=$((1000000000 - 16#$id))
play new <<END
include setup/new_owner.play
scene LoadingScene
tap Btn_Data
tap Btn_Migration
tap Btn_Fetch
tap Fetch/Id
type "$id" open
tap Fetch/Password
type "truffle_98"
shot migration_fetch.png
expect-no Fetch/Password "truffle"
tap Btn_Load
expect-text loading 59
wait 0.5
shot migration_error.png
tap Error/Btn_Ok
tap Fetch/Password
type "truffle_99"
$(
  # The download's refusals count only as sent: behind a byte-order mark they are a save that cannot be read.
  bom=$'\xEF\xBB\xBF'
  for answer in "-1 58" "-9999 43" "$bom-1 63" "$bom-9999 63"; do
    read -r body text <<<"$answer"
    printf 'reply /marl/migration_download.php "%s"\ntap Btn_Load\nexpect-text loading %s\ntap Error/Btn_Ok\n' "$body" "$text"
  done
)
reply /marl/migration_download.php "CREATE TABLE user_default (keyname, keyvalue);"
tap Btn_Load
expect-text loading 63
tap Error/Btn_Ok
# The owner's, but the game could not read it: nothing is replaced, and the server is not told.
reply /marl/migration_download.php "CREATE TABLE user_default (keyname, keyvalue);\nINSERT INTO user_default VALUES('ownerNo','$owner_no');"
forget-requests
tap Btn_Load
expect-text loading 63
tap Error/Btn_Ok
count-requests /migration_fetch_complete.php 0
expect-sql "select keyvalue from user_default where keyname = 'point'" "3000"
tap Btn_Load
expect-text loading 65
tap Result/Btn_Ok
expect Version "$id"
tap Start_Button
tap Btn_Download
wait-scene MapScene
expect UserStatus/Points "43,210"
expect-sql "select count(*) from pig_data" "10"
END

play old <<<$'tap Start_Button\nconfirm-error 104'
