// The item, kind, badge and tutorial numbers that rules depend on. The master data must agree.
#pragma once

namespace marl {

namespace item {
inline constexpr int kSicknessGuard = 3;  // halves the chance of sickness while in use
inline constexpr int kFastGrowth = 4;
inline constexpr int kSlowGrowth = 5;
inline constexpr int kBow = 12;
inline constexpr int kRedApple = 13;
inline constexpr int kGreenApple = 14;
inline constexpr int kSnail = 15;
inline constexpr int kHuntTicket = 16;
inline constexpr int kRareHuntTicket = 17;
inline constexpr int kSexDrug1 = 19;  // sets a mother's drugNo to 1
// Either number less 18 gives the drugNo.
inline constexpr int kSexDrug2 = 20;  // ... to 2
inline constexpr int kFastBreeding = 22;
inline constexpr int kExchangeTicket = 26;
inline constexpr int kMushroomPack = 54;  // stands for one of each mushroom
// Both ends belong to the range, so 55 to 59 are five mushrooms, and the pack lies just below
// them.
inline constexpr int kFirstMushroom = 55;
inline constexpr int kLastMushroom = 59;
inline constexpr int kPickaxe = 500;  // breaks rocks
inline constexpr int kAxe = 501;      // fells trees

// Expansions: the item that opens a series, its steps, and the entry shown once all are bought.
inline constexpr int kFarmStart = 8, kFarmFirst = 101, kFarmLast = 106, kFarmDone = 110;
// Steps run from first to last inclusive, 200 to 203 being four; the start and done items lie
// outside them, so a loop over the steps meets neither.
inline constexpr int kSquareStart = 9, kSquareFirst = 200, kSquareLast = 203, kSquareDone = 210;
inline constexpr int kAuctionStart = 23, kAuctionFirst = 301, kAuctionLast = 303, kAuctionDone = 310;
inline constexpr int kPastureStart = 6, kPastureFirst = 400, kPastureLast = 406, kPastureDone = 410;
// This series has no start item here, only two steps and the closing entry.
inline constexpr int kFoodStoreFirst = 600, kFoodStoreLast = 601, kFoodStoreDone = 610;
}  // namespace item

// ItemData::itemtype
namespace item_family {
inline constexpr int kPlain = 0;
inline constexpr int kCleaner = 1;
inline constexpr int kAirConditioner = 2;
inline constexpr int kCleanerPig = 3;
// The families jump from 3 to 7, so the values do not serve as a dense index.
inline constexpr int kDecoration = 7;
}  // namespace item_family

// PigData::bType and nType
namespace pig_kind {
// The first number past the range: 299 is ordinary, 300 is not. IsOrdinary sets no lower limit, so
// 0 passes as well.
inline constexpr int kOrdinaryEnd = 300;
inline constexpr int kFirstEvent = 400;
// Closes the event range and opens the young one: 699 is an event kind, 700 a young one. Moving it
// moves both tests.
inline constexpr int kFirstYoung = 700;
inline constexpr int kYoungEnd = 800;
// This and the next lie far above kOrdinaryEnd, so IsOrdinary names them one by one; another kind
// up there that should count needs adding to that test too.
inline constexpr int kOld = 900;
inline constexpr int kSick = 901;

constexpr bool IsEvent(int kind) { return kind >= kFirstEvent && kind < kFirstYoung; }
constexpr bool IsYoung(int kind) { return kind >= kFirstYoung && kind < kYoungEnd; }
// The kinds that ranks, badges and the book count.
constexpr bool IsOrdinary(int kind) { return kind < kOrdinaryEnd || kind == kOld || kind == kSick; }
}  // namespace pig_kind

namespace badge {
inline constexpr int kCommonShipments = 1;
inline constexpr int kShopArrivals = 2;
inline constexpr int kDungCleared = 3;
inline constexpr int kMonthOfLogins = 4;
inline constexpr int kYearOfLogins = 5;
inline constexpr int kSickShipments = 6;
inline constexpr int kPairings = 7;
inline constexpr int kHuntArrivals = 8;
inline constexpr int kOldShipments = 9;
inline constexpr int kExhibits = 10;
inline constexpr int kExpansions = 11;
inline constexpr int kRentals = 12;
inline constexpr int kAllLarge = 13;
inline constexpr int kAllSmall = 14;
inline constexpr int kAllKinds = 15;
inline constexpr int kAllBred = 16;
// Equal to the highest badge above; it does not follow by itself when a badge is added.
inline constexpr int kLast = 16;
}  // namespace badge

namespace tutorial {
inline constexpr int kRegistered = 1;
inline constexpr int kFirstPiglet = 2;
inline constexpr int kPigInfo = 3;
inline constexpr int kFeeding = 4;
inline constexpr int kFarmLessonsEnd = 5;
inline constexpr int kGoHunting = 6;
inline constexpr int kHunt = 7;
inline constexpr int kHuntEnd = 8;
// AreBasicsComplete asks for this lesson, so a new number shifts the point from which the whole
// content counts as present.
inline constexpr int kBasicsComplete = 9;
inline constexpr int kShipment = 10;
inline constexpr int kAuction = 12;
// Those three take 14, 15 and 16, which is why the next name starts at 17.
inline constexpr int kRank3 = 13;  // ranks 4 to 6 follow
inline constexpr int kPlanting = 17;
inline constexpr int kObstacles = 18;
inline constexpr int kSquareCleared = 19;
inline constexpr int kGoToBoard = 20;
inline constexpr int kBoard = 21;
inline constexpr int kQuestsOpened = 22;
inline constexpr int kQuestsClosed = 23;
inline constexpr int kPasture = 24;
// Shares its name with item::kExchangeTicket, which is 26; keep the namespace in front, as the two
// numbers are not interchangeable.
inline constexpr int kExchangeTicket = 25;
inline constexpr int kFailedRaising = 26;
// The numbers leap from 26 to 101 and later from 115 to 201, so a loop over the lessons would meet
// many without a name.
inline constexpr int kLikedFoods = 101;
inline constexpr int kDung = 102;
inline constexpr int kSickPig = 103;
inline constexpr int kOldPig = 104;
inline constexpr int kPastureOpen = 107;
inline constexpr int kFarmExpanded = 108;
inline constexpr int kLegendPig = 115;
inline constexpr int kOffer = 201;
inline constexpr int kSquare = 202;
inline constexpr int kLoneFemale = 203;
inline constexpr int kLoneMale = 204;
inline constexpr int kPairing = 205;
inline constexpr int kCameraPan = 207;
inline constexpr int kCameraZoom = 208;
inline constexpr int kCameraRotate = 209;
inline constexpr int kCameraReset = 210;
inline constexpr int kCameraEnd = 211;
inline constexpr int kGrazingLocked = 212;
inline constexpr int kMushroomButton = 213;
inline constexpr int kMushroomGift = 214;
inline constexpr int kExchangeUnlocked = 215;
inline constexpr int kExchangeRevealed = 216;
inline constexpr int kExchange = 217;
inline constexpr int kExchangeConfirm = 218;
inline constexpr int kBoardAfterShipment = 219;
inline constexpr int kBoardBeforeShipment = 220;
inline constexpr int kBoardAgain = 221;
}  // namespace tutorial

}  // namespace marl
