/*
 * Finds rented pigs whose time is up and tracks, per pig, which truck ride is still to be shown.
 * CheckRental uses a stored notice to report a pig once, and status changes pass through
 * MayFollow, so a repeated call does not start the same ride twice.
 */
#include "gamestate/other_data_manager.h"
#include "gamestate/pig_data_manager.h"

namespace marl {
namespace {

using RentalStatus = PigDataManager::RentalStatus;

constexpr int kRentalSeconds = 3660;

bool MayFollow(RentalStatus current, RentalStatus next) {
  switch (next) {
    case RentalStatus::READY_DEPARTURE: return current == RentalStatus::NONE;
    case RentalStatus::DEPARTURED: return current == RentalStatus::READY_DEPARTURE;
    // The return may overtake the departure: a pig that is still NONE or READY_DEPARTURE when its
    // time is up goes straight here.
    case RentalStatus::READY_COMEBACK:
      return current != RentalStatus::READY_COMEBACK && current != RentalStatus::CAMEBACK;
    case RentalStatus::CAMEBACK: return current == RentalStatus::READY_COMEBACK;
    // NONE is accepted from any status and puts the pig back to the start.
    default: return true;
  }
}

}  // namespace

std::vector<int> PigDataManager::CheckRental() {
  OtherDataManager& other = OtherDataManager::GetInstance();
  std::vector<int> forms;
  for (const auto& [no, pig] : GetAllPigData(State::ALIVE, Place::RENT)) {
    if (Util::PastGmtTimeCheck(pig.rentaldate) < kRentalSeconds) continue;
    // The notice marks a pig as already reported; without it, later checks would return the same
    // pig for as long as it stays in Place::RENT.
    if (!other.GetNoticeData(notice_type::kRentalBack, no).empty()) continue;
    other.RegNoticeData(notice_type::kRentalBack, no, "", "", 0);
    forms.push_back(pig.nType);
    SetRentalPigStatusForTruckAnimation(no, RentalStatus::READY_COMEBACK);
  }
  return forms;
}

void PigDataManager::SetRentalPigStatusForTruckAnimation(int pig_no, RentalStatus status) {
  if (!MayFollow(GetRentalPigStatusForTruckAnimation(pig_no), status)) return;
  Store().SetRentalPigStatusForTruckAnimation(pig_no, static_cast<int>(status));
}

RentalStatus PigDataManager::GetRentalPigStatusForTruckAnimation(int pig_no) {
  return static_cast<RentalStatus>(Store().GetRentalPigStatusForTruckAnimation(pig_no));
}

std::vector<int> PigDataManager::GetRentalPigStatusArrayForTruckAnimation(RentalStatus status) {
  return Store().GetRentalPigStatusArrayForTruckAnimation(static_cast<int>(status));
}

void PigDataManager::ResetRentalPigStatusArrayForTruckAnimation() {
  Store().ResetTable("rental_pig_status_for_truck_animation");
}

}  // namespace marl
