#!/usr/bin/env bash
# Two owners on one server: Hazel lends a male, Bramble rents him and has a piglet, and he comes home with the fee.
source "$(dirname "$0")/setup/separate_server.sh"
echo "server_neighbours = 0" >"$work/alone.ini"
rm -rf "$work/server"
travel_to "2030-03-04 09:00:00" --settings "$work/alone.ini"
points="select keyvalue from user_default where keyname = 'point'"
come_back=$'tap Start_Button\nwait-scene MapScene\nscene SquareScene'

# His kind is the one match that is known for Bramble's female.
play hazel <<END
include setup/square.play
sql "update pig_data set bType = 29, nType = 29 where no = 2"
scene SquareScene
tap Btn_PairManager
tap Tabs/Tab1
tap MaleRow
tap Btn_Lend
tap MaleDetail/Btn_Return
expect-text land 41
END

play bramble <<END
$(sed s/Hazel/Bramble/ setup/register.play)
establish
wait-scene MapScene
sql "update pig_data set place = 2 where no = 1"
scene SquareScene
tap Pig_1
tap Btn_Function
tap Btn_PigKind
expect Lender "Hazel"
tap Btn_Rent
expect Visitor/Message "Hazel"
tap Btn_VisitOk
expect-sql "$points" "49840"
END

play hazel <<END
$come_back
expect Renter "Bramble"
tap Btn_NewsOk
expect-no Pig_2
END

travel_to "2030-03-04 10:05:00" --settings "$work/alone.ini"
play hazel <<END
$come_back
tap Btn_NewsOk
expect Pig_2
expect-sql "$points" "50160"
END

play bramble <<END
$come_back
tap Pig_1
expect Btn_TakeHome
expect-sql "select count(*) from pig_data where mother_pig_no = 1 and place = 0" "1"
END
