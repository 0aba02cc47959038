// The steps of the start-up that talk to the server or mend the save, apart from any screen. Each request gives 0 or
// the code of the error popup that its failure calls for.
#pragma once

#include <string>

#include "gamestate/server_request.h"

namespace marl::startup {

// The preference that the title shows as the public ID.
inline constexpr char kOwnerNoPreference[] = "ownerNo";
// A setting of the save: it has been fetched from another device, and the server has not yet confirmed the move.
inline constexpr char kMoveUnconfirmedKey[] = "move_unconfirmed";

// ---- The owner (startup_owner.cpp)

// Stores the new owner with the settings of a first run.
Task<int> RegisterOwner(std::string owner_name);
// Makes this device the owner's.
Task<int> RegisterUuid();
inline constexpr int kUpdateRequired = -1;
Task<int> CheckVersion();  // may also give kUpdateRequired
Task<int> Authenticate();
// Deletes the owner on the server, and then everything of theirs on this device.
Task<int> DeleteOwner();

// ---- Master data (startup_master_data.cpp)

enum class MasterFile { kData, kEvent, kQuest };
inline constexpr int kAlreadyCurrent = -1;
Task<int> InstallMasterFile(MasterFile file);  // may also give kAlreadyCurrent

// ---- The sync (startup_sync.cpp)

Task<int> CheckOfferPigs();
Task<> UpdateNewsData();
Task<int> GetInfoData();
Task<int> SendOwnerInfo();
void OpenFreeLands();
// Drops exhibits and waiting piglets whose pigs are gone or elsewhere.
void CheckErrorData();
void CheckBleedingComplete();
// Mends pigs in the square and returned rentals that are in an impossible state.
void RepairDatabase();

}  // namespace marl::startup
