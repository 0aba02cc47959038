#!/usr/bin/env bash
# The content over several starts of the game: an update, then a cut-off transfer, a bad bundle and a lost server.
source "$(dirname "$0")/setup/separate_server.sh"
served=$work/content/ab/v17
device=$work/a/AppData/CompressAddressablesAB

# Gives the bundle of the foods a new name, $bundle, in a catalog of a new version.
publish() {
  local old
  old=$(basename "$served"/android/foods_*.bundle)
  bundle=foods_v$1.bundle
  mv "$served/android/$old" "$served/android/$bundle"
  sed "s/$old/$bundle/" "$served/catalog_$(cat "$served/DataVersion.txt").json" >"$served/catalog_$1.json"
  printf %s "$1" >"$served/DataVersion.txt"
}
expect_device_like_server() { diff -r -x 'catalog_*' "$served/android" "$device" && [[ $(ls "$device"/catalog_* | wc -l) == 1 ]]; }

play a <<<"include setup/established.play"
expect_device_like_server

echo "An update is noticed on resuming, and fetches only what changed (one size query, one transfer)."
current=$(cat "$served/DataVersion.txt")
publish 2
play a <<END
reply /ab/v17/DataVersion.txt "$current"
tap Start_Button
wait-scene MapScene
count-requests .bundle 0
pause
resume
expect-text downloadfile 9
wait 4
shot resume_new_content.png
tap OKPopup/Btn_OK
tap Start_Button
expect Quantity "1/1"
tap Btn_Download
wait-scene MapScene
count-requests .bundle 2
END
expect_device_like_server

echo "A transfer whose connection fails gives error 106; the next start fetches everything."
publish 3
play a <<END
tap Start_Button
expect Btn_Download
fail /ab/v17/android/$bundle drop
tap Btn_Download
expect-text error 106
END
play a <<<$'tap Start_Button\ntap Btn_Download\nwait-scene MapScene'
expect_device_like_server
echo "A connection that breaks in mid-file, with other bundles already fetched, gives error 108."
echo "So does a connection that breaks in mid-file, with other bundles already fetched."
rm "$device"/*.bundle
play a <<END
tap Start_Button
expect Btn_Download
fail /ab/v17/android/$(basename "$served"/android/pigs_a_*) cut
tap Btn_Download
confirm-error 108
tap Btn_Download
wait-scene MapScene
END
expect_device_like_server

echo "A damaged bundle is thrown away with the rest, and the download is offered again."
publish 4
cp "$served/android/$bundle" "$work/sound"
truncate -s -100 "$served/android/$bundle"
play a <<END
tap Start_Button
expect Quantity "1/1"
tap Btn_Download
expect-text downloadfile 14
expect Quantity "1/$(ls "$served/android" | wc -l)"
END
cp "$work/sound" "$served/android/$bundle"
play a <<<$'tap Start_Button\ntap Btn_Download\nwait-scene MapScene'
expect_device_like_server

echo "Without a server the start ends in error 100, and nothing is lost."
stop_server
play a <<<$'tap Start_Button\nconfirm-error 100\nexpect Start_Button'
start_server
play a <<END
tap Start_Button
wait-scene MapScene
count-requests .bundle 0
expect-sql "select count(*) from pig_data" "10"
END
