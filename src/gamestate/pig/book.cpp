/*
 * Answers what the pig book and the farm screens ask about a pig or its kind: which text to show,
 * whether a weight is remarkable, which entries a book holds and which recipes the player has.
 * Shipment counts drive the book: a page is complete once the kinds on it have been shipped.
 * CheckEventPageComp cuts the event kinds into pages and hands them to CheckPageComp, which passes
 * the complete ones to GivePageBonuses.
 */
#include <algorithm>
#include <cmath>

#include "datastore/numbers.h"
#include "engine/base/random.h"
#include "gamestate/pig/pig_rules.h"
#include "gamestate/pig_data_manager.h"
#include "gamestate/upcalls.h"

namespace marl {
namespace {

using gamestate::Store;
using gamestate::upcalls;
using namespace pig_rules;

// Keys of the "farm" texts on how much a pig eats, by the meals its kind needs.
constexpr Step kAppetiteTexts[] = {{0, 23}, {1, 21}, {4, 22}, {7, 23}};
constexpr int kBigAppetiteText = 24;
// Counted from the end of the life span. StageAt in growth.cpp makes a pig old 48 hours past that
// point, so the hint can show for roughly the last 8 hours.
constexpr int kSecondsUntilAgeingHint = 40 * 3600;

// Farewell texts are drawn from the ordinary ones, but for the kinds that have their own.
constexpr int kOrdinaryFarewells = 70;
constexpr int kReservedFarewell = 21;
// Kind 55 has text 21, which lies inside the ordinary range of 1 to 70, so the draw has to step
// over it. Texts 71 to 73 lie beyond that range and need no such care.
const std::map<int, int> kFarewellByKind = {{55, kReservedFarewell}, {412, 71}, {585, 72}, {590, 73}};

// Keys of the "book" texts on kinds that are not simply bred.
constexpr int kCommonKindComment = 16;
const std::map<int, int> kCommentByKind = {{12, 21}, {44, 17}, {141, 18}, {pig_kind::kOld, 19}, {pig_kind::kSick, 20}};

constexpr int kLastKindBook = 6, kEventBook = 7;
constexpr int kExtendedPage = 3;
constexpr int kKindsPerPage = 6;
constexpr int kPageBonusTitle = 154;
constexpr int kLegendStars = 6;
constexpr char kLegendRecipeView[] = "4";

// Weights are compared as the player sees them, to a tenth.
bool AtLeast(double weight, double limit) { return std::round(weight * 10) >= std::round(limit * 10); }

// A weight that rounds to the limit counts as large: with bigRange 20, 19.96 passes as 20.0 and
// 19.94 fails as 19.9. An unknown kind is never large.
bool IsLargeFor(int kind, double weight) {
  const std::optional<PigAboutData> about = Store().GetPigAbout(kind);
  return about && AtLeast(weight, about->bigRange);
}

bool IsSmallFor(int kind, double weight) {
  const std::optional<PigAboutData> about = Store().GetPigAbout(kind);
  return about && AtLeast(about->minRange, weight);
}

// Works through the pages one popup at a time: the front page is taken off, and the popup's
// callback calls again with its own copy of the rest.
void GivePageBonuses(int book_no, std::vector<int> pages) {
  if (pages.empty()) return;
  const int page = pages.front();
  pages.erase(pages.begin());
  if (Store().CheckListBonus(book_no, page)) return GivePageBonuses(book_no, pages);
  // Registered before the popup, so a page checked again while the popup is open gives no second
  // bonus.
  Store().RegListBonus(book_no, page);
  upcalls().ShowBonusPopup(upcalls().Text("common", kPageBonusTitle), "", RewardKind::kItem, item::kRareHuntTicket, 1,
                           [=] { GivePageBonuses(book_no, pages); });
}

}  // namespace

// An event kind of rarity 0 has a food hint of its own unless the pig is old or sick. Otherwise
// the number of meals decides: 3 meals fall under the step of 4 and give text 22, while 9 pass the
// last step and give text 24.
std::string PigDataManager::GetPigFoodHint(const PigData& pig_data) {
  const bool is_old_or_sick = pig_data.nType == pig_kind::kOld || pig_data.nType == pig_kind::kSick;
  if (pig_data.rare == 0 && !is_old_or_sick && IsEvent(pig_data.bType)) return Store().GetPigFoodHint(pig_data.bType);
  const int meals = Store().GetPigAbout(pig_data.bType).value_or(PigAboutData{}).food;
  return upcalls().Text("farm", ValueAt(kAppetiteTexts, meals, kBigAppetiteText));
}

std::string PigDataManager::GetPigHint(const PigData& pig_data) {
  if (pig_data.bType == pig_kind::kSick) return upcalls().Text("farm", Random().Pick(std::array{33, 34}));
  if (pig_data.bType == pig_kind::kOld) return upcalls().Text("farm", Random().Pick(std::array{38, 39, 40}));

  const PigAboutData kind = Store().GetPigAbout(pig_data.bType).value_or(PigAboutData{});
  const int fullness = GetFullRate(pig_data);
  const bool is_adult = pig_data.bType == pig_data.nType;
  const bool can_fall_sick = pig_data.status != kVaccinated;
  // Negative until the life span is over. With a life span of 24 hours and an age of 65 it stands
  // at 41 hours, just past the 40 that text 37 asks for.
  const double seconds_past_life_span = Util::PastGmtTimeCheck(pig_data.arrival) - kind.lifeSpan * 3600.0;
  // Texts 25 and 26 split fullness at 70, so one of the two applies in either case and the draw
  // below has at least one key. Keep such a pair when changing the table.
  const std::pair<int, bool> hints[] = {
      {25, fullness < 70},
      {26, fullness >= 70},
      {27, fullness >= 30},
      {28, fullness >= 30},
      {29, fullness >= 30},
      {30, can_fall_sick},
      {31, kind.rare >= 3},
      {32, can_fall_sick && !Store().GetAllUnchi().empty()},
      {35, is_adult},
      {36, is_adult},
      {37, is_adult && seconds_past_life_span > kSecondsUntilAgeingHint},
      {41, kind.isExer && !pig_data.isExer},
  };
  std::vector<int> keys;
  for (const auto& [key, applies] : hints) {
    if (applies) keys.push_back(key);
  }
  return upcalls().Text("farm", Random().Pick(keys));
}

std::string PigDataManager::GetPigByeMessage(int pig_no) {
  const int kind = GetPigData(pig_no).value_or(PigData{}).bType;
  if (kFarewellByKind.contains(kind)) return Store().GetPigBye(kFarewellByKind.at(kind));
  const int drawn = Random().Range(1, kOrdinaryFarewells + 1);
  // A draw of 21 moves on to 22, so 22 comes up twice as often as another ordinary text.
  return Store().GetPigBye(drawn == kReservedFarewell ? drawn + 1 : drawn);
}

std::string PigDataManager::GetBleedComment(int bType) {
  if (bType >= 1 && bType <= kLastCommonKind) return upcalls().Text("book", kCommonKindComment);
  return kCommentByKind.contains(bType) ? upcalls().Text("book", kCommentByKind.at(bType)) : "";
}

bool PigDataManager::IsLarge(int pig_no) {
  const std::optional<PigData> pig = GetPigData(pig_no);
  return pig && IsLargeFor(pig->bType, pig->weight);
}

bool PigDataManager::IsSmall(int pig_no) {
  const std::optional<PigData> pig = GetPigData(pig_no);
  return pig && IsSmallFor(pig->bType, pig->weight);
}

bool PigDataManager::IsLargeForBType(int bType) { return IsLargeFor(bType, GetMaxWeight(bType)); }

bool PigDataManager::IsSmallForBType(int bType) { return IsSmallFor(bType, GetMinWeight(bType)); }

// Compares raw weights without the rounding of the size checks, and a tie with the maximum counts.
bool PigDataManager::IsMaxWeight(int pig_no) {
  const std::optional<PigData> pig = GetPigData(pig_no);
  return pig && pig->weight >= GetMaxWeight(pig->bType);
}

std::vector<PigStarInfo> PigDataManager::GetPigList(int book_no) {
  // The shipment counts keep the longer list open after the secret kind is no longer out, provided
  // the player has shipped either of its two forms.
  const bool extended = book_no == kLastKindBook && (IsSecretKindOut() || GetPigShipmentSum(kSecretKind) > 0 ||
                                                     GetPigShipmentSum(kSecretLightKind) > 0);
  return Store().GetListMapAbout(book_no, extended ? kExtendedPage : 0);
}

std::vector<PigStarInfo> PigDataManager::GetEventPigList(EventBook book_no) {
  std::vector<PigStarInfo> entries = Store().GetAllEventPigsListMapAbout(0);
  std::erase_if(entries, [&](const PigStarInfo& entry) {
    return book_no != EventBook::ALL && Store().GetEventListMapType(entry.pig_no) != static_cast<int>(book_no);
  });
  for (PigStarInfo& entry : entries) {
    if (entry.rare == 0) entry.rare = kLegendStars;
  }
  return entries;
}

void PigDataManager::ShownPigAtBookScene(int pig_kind_no) {
  if (const int pig_no = Store().GetNewShipmentPig(pig_kind_no)) Store().ChangePigStatus(pig_no, 0);
}

bool PigDataManager::IsNewShipmentPigAtBook(int book_no) {
  const std::vector<int> new_kinds = Store().GetNewShipmentPigList();
  return std::ranges::any_of(GetPigList(book_no),
                             [&](const PigStarInfo& entry) { return std::ranges::count(new_kinds, entry.pig_no) > 0; });
}

bool PigDataManager::IsNewShipmentEventPigAtBook(EventBook book_no) {
  return std::ranges::any_of(Store().GetShipmentEventPigList(0),
                             [&](int kind) { return GetPigShipmentSum(kind) == 1 && IsNewShipmentPig(kind); });
}

bool PigDataManager::IsAdultPigAtFarm() {
  return std::ranges::any_of(GetAllPigData(State::ALIVE, Place::FARM),
                             [](const auto& entry) { return entry.second.nType < pig_kind::kFirstYoung; });
}

// pageno counts double pages from 0, while bonuses are registered by single page from 1: double
// page 3 holds pages 7 and 8. The left page is added first, so its popup comes first.
void PigDataManager::CheckPageComp(int bookno, int pageno, const std::vector<int>& left_page_pig_kind_list,
                                   const std::vector<int>& right_page_pig_kind_list) {
  const auto is_complete = [&](const std::vector<int>& kinds) {
    // all_of is true for an empty list, so without the first test a blank page would earn a bonus.
    return !kinds.empty() && std::ranges::all_of(kinds, [&](int kind) { return GetPigShipmentSum(kind) > 0; });
  };
  std::vector<int> pages;
  if (is_complete(left_page_pig_kind_list)) pages.push_back(2 * pageno + 1);
  if (is_complete(right_page_pig_kind_list)) pages.push_back(2 * pageno + 2);
  GivePageBonuses(bookno, pages);
}

// Pages are cut from the list in its stored order, and one without its full six kinds becomes an
// empty list that earns nothing. With 15 kinds, double page 0 takes the first twelve, while double
// page 1 would need 18 for its left page and gets two empty lists.
void PigDataManager::CheckEventPageComp(int pageno) {
  const std::vector<int> kinds = Store().GetShipmentEventPigList(0);
  const auto full_page = [&](int index) {
    if (index < 0 || std::ssize(kinds) < (index + 1) * kKindsPerPage) return std::vector<int>{};
    return std::vector(kinds.begin() + index * kKindsPerPage, kinds.begin() + (index + 1) * kKindsPerPage);
  };
  CheckPageComp(kEventBook, pageno, full_page(2 * pageno), full_page(2 * pageno + 1));
}

std::vector<std::pair<PigAboutData, PigAboutData>> PigDataManager::GetBleedingInfo(int bType) {
  std::vector<std::pair<PigAboutData, PigAboutData>> parents;
  for (const StringMap& recipe : Store().GetBleedingAboutList(bType, 0, 0).value_or(std::vector<StringMap>{})) {
    const std::optional<PigAboutData> first = GetPigAbout(Util::ConvertInt(recipe.at("pair_pigKind1")));
    const std::optional<PigAboutData> second = GetPigAbout(Util::ConvertInt(recipe.at("pair_pigKind2")));
    // A pair is dropped when either parent is unknown, so the result can be shorter than the list
    // of recipes.
    if (first && second) parents.emplace_back(*first, *second);
  }
  return parents;
}

std::vector<std::pair<int, int>> PigDataManager::GetAllMyRecipe(bool isExcludeLegend) {
  auto recipes = Store().GetAllMyRecipe();
  if (isExcludeLegend) {
    std::erase_if(recipes, [](const auto& recipe) {
      return Store().GetBleedingAbout(recipe.first)["isView"] == kLegendRecipeView;
    });
  }
  return recipes;
}

}  // namespace marl
