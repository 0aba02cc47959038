#!/usr/bin/env bash
# A save in the older, encrypted form is taken over: when the game starts, or else by the start button.
source "$(dirname "$0")/setup/separate_server.sh"
goes_on='tap Start_Button
wait-scene MapScene
expect UserStatus/Points "50,000"
expect-sql "select count(*) from pig_data" "10"'

play a <<<$'include setup/established.play\nwrite-old-save'
rm "$work/a/appv2.db"
play a <<<"$goes_on"

echo "Beside a new save that has no owner yet, the title converts it and comes back."
mv "$work/a/app.db" "$work/old.db"
rm "$work/a/"{appv2.db,preferences.json}
play a <<<"wait-scene LoadingScene"
mv "$work/old.db" "$work/a/app.db"
play a <<END
tap Start_Button
wait 3
expect-no GuidePopup
$goes_on
END
