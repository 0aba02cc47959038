#!/usr/bin/env bash
# Two owners on one server: Hazel exhibits a piglet, Bramble wins it, both collect, and the points add up.
source "$(dirname "$0")/setup/separate_server.sh"
echo "server_neighbours = 0" >"$work/alone.ini"
rm -rf "$work/server"
travel_to "2030-03-04 09:00:00" --settings "$work/alone.ini"
points="select keyvalue from user_default where keyname = 'point'"
come_back=$'tap Start_Button\nwait-scene MapScene\nscene AuctionScene'

play hazel <<END
include setup/hunter.play
include steps/exhibit_piglet.play
expect-sql "$points" "49900"
END

play bramble <<END
$(sed s/Hazel/Bramble/ setup/register.play)
establish
wait-scene MapScene
sql "delete from pig_data where no > 2"
scene AuctionScene
tap Btn_Search
tap Lot
expect Seller "Hazel"
tap BidInput
type "1234"
tap Btn_Bid
tap Btn_Yes
tap OKPopup/Btn_OK
expect BidCount "1/1"
expect-sql "$points" "48766"
END

play hazel <<END
$come_back
tap Tabs/Tab2
expect Lot "1,234"
tap Lot
expect Bidder "Bramble"
expect CanNotCancel
expect-no Btn_Withdraw
END

travel_to "2030-03-04 21:30:00" --settings "$work/alone.ini"
play bramble <<END
$come_back
tap Btn_GetPiglet
tap OKPopup/Btn_OK
expect-sql "select count(*) from pig_data where isAlive = 1 and place = 0 and arrival_place = 3" "1"
expect-sql "$points" "48766"
END

play hazel <<END
$come_back
tap Btn_GetMoney
expect Points "51,134"
expect-sql "select count(*) from pig_data" "2"
END
