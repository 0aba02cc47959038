// Lending and renting males, and sending a piglet away. Each request shows its own error and stores its own result.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "datastore/records.h"
#include "engine/scene/task.h"

namespace marl::square {

// ---- The player's own males

// News of a lent male: `renter` when he has left, `fee` when he is back.
struct LoanNews {
  PigData pig;
  std::string renter;
  int fee = 0;
};

// Puts him on offer or takes him off it. After a failure the stored flag is what it was.
Task<> SetMyOffer(PigData pig, bool offer);
// Asks which of the offered males were rented, and sends off those that the server confirms.
Task<std::vector<LoanNews>> CheckRentalPigs();
// Brings home the males whose hour is over, and pays their fees.
std::vector<LoanNews> CheckOfferBackPigs();

// ---- Other owners' males

struct Offer {
  int pigNo = 0, ownerno = 0, nType = 0;
  std::string ownername;
  double weight = 0;
  int offerPrice = 0;
};

// The best offer of a kind. When nobody has one, the valley's own breeder steps in.
Task<std::optional<Offer>> GetOfferList(int kind);
std::optional<Offer> GetOfferData();
// Rents the male of the last search: pays, and gives his new record.
Task<std::optional<PigData>> SendOffer(int owner_no, int pig_no);
std::optional<PigData> CreateRentalPigData();

// ---- Goodbyes

// Reports a waiting piglet as gone and, once the server agrees, deletes it.
Task<bool> SendDelPigdata(int pig_no);
Task<> doGoodBye(PigData pig, PigPlace place);

}  // namespace marl::square
