/*
 * Brings the save and the server's records together at the start-up, and mends rows that
 * contradict each other. Answers that carry notices are split into fields by position, with the
 * status first, and stored through OtherDataManager. The mending steps compare pigs with the
 * exhibits, waiting piglets and rentals that name them, and leave consistent rows alone.
 */
#include <sys/utsname.h>

#include <set>

#include "engine/base/text.h"
#include "gamestate/news_data_manager.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig_data_manager.h"
#include "gamestate/plant_data_manager.h"
#include "startup/startup_requests.h"

namespace marl::startup {
namespace {

using gamestate::Store;

constexpr int kFreeLands[] = {3, 4, 7, 8};

// 0 for a word that stands for no notice.
int NoticeTypeOf(const std::string& word) {
  constexpr int kFirstItemNotice = 1000;
  static const std::map<std::string, int> kTypes = {{"info", 100},    {"point", 101},   {"nticket", 102},
                                                    {"rticket", 103}, {"eticket", 105}, {"offer_ad", 106},
                                                    {"rank", 901},    {"bleed", 902},   {"book", 903}};
  // "item-12" gives 1012. An unknown word, or one with more parts such as "item-1-2", gives 0, and
  // GetInfoData() skips it.
  if (kTypes.contains(word)) return kTypes.at(word);
  const std::vector<std::string> parts = Split(word, '-');
  return parts.size() == 2 && parts[0] == "item" ? kFirstItemNotice + ParseInt(parts[1]) : 0;
}

std::string OwnedBadges() {
  std::vector<std::string> marks;
  for (const StringMap& badge : Store().GetBadgeAbout(0)) {
    // One mark a badge in the order of the list: with the first and third of three owned, the
    // result is "1-0-1". The position alone tells which badge is meant.
    marks.push_back(Store().IsBadgeGet(Util::ConvertInt(badge.at("no"))) ? "1" : "0");
  }
  return Join(marks, "-");
}

std::string SystemDescription() {
  utsname system;
  return uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.release) : "";
}

// Calls `check` with the pig number of each row that has one, and with that pig unless it is missing or shipped.
void ForEachPigOf(const std::vector<StringMap>& rows, const std::function<void(int, std::optional<PigData>)>& check) {
  for (const StringMap& row : rows) {
    // The guard is inside the loop, so a row without "pigNo", where `at` throws, or an error in
    // `check` costs that row alone.
    IgnoreErrors([&] {
      const int pig_no = Util::ConvertInt(row.at("pigNo"));
      if (pig_no == 0) return;
      const std::optional<PigData> pig = PigDataManager::GetInstance().GetPigData(pig_no);
      check(pig_no, pig && pig->shipment.empty() ? pig : std::nullopt);
    });
  }
}

}  // namespace

Task<int> CheckOfferPigs() {
  const auto pigs = Store().GetAllPigData(PigState::ALIVE, PigPlace::LAND_ALL);
  // Without a living pig on offer there is nothing to ask, and the request is saved.
  if (std::ranges::none_of(pigs, [](const auto& entry) { return entry.second.isOffer != 0; })) co_return 0;
  const ServerReply reply = co_await ServerRequest(Common::URL_GET_OFFER).OwnerNo().Uuid().Cash().Send();
  co_return reply.Read([&] {
    const ReplyFields fields = reply.Split('&');
    RequireReply(fields.Int(0) >= 0);
    // Pig numbers follow the status: "0&12&15" leaves a notice for 12 and for 15 and sets both
    // ready to depart. "0" alone changes nothing.
    for (int i = 1; i < fields.size(); ++i) {
      OtherDataManager::GetInstance().RegNoticeData(notice_type::kOfferTaken, fields.Int(i), "", "", 0);
      PigDataManager::GetInstance().SetRentalPigStatusForTruckAnimation(fields.Int(i),
                                                                        PigDataManager::RentalStatus::READY_DEPARTURE);
    }
  });
}

Task<> UpdateNewsData() {
  NewsDataManager& news = NewsDataManager::GetInstance();
  const int owner_no = gamestate::OwnerNo();
  // Worked out before the fetch, while the old rows still tell. The date must match too, so a
  // bonus taken yesterday does not use up today's.
  const bool bonus_taken =
      Clock::Now().ToString("yyyy-MM-dd") == Store().GetUserDefault("paperReadDate") && news.IsGetNewsBonus(owner_no);
  co_await news.CheckNewsData(true);
  // The fresh rows would offer today's bonus again.
  if (bonus_taken) news.SetAllNewsBonus(owner_no);
}

Task<int> GetInfoData() {
  constexpr int kNoticesMode = 6, kFieldsANotice = 6;
  const ServerReply reply = co_await ServerRequest(Common::URL_GET_INFO)
                                .Add("m", kNoticesMode)
                                .Add("p", fmt::format("{},{}", gamestate::OwnerNo(), gamestate::OwnerUuid()))
                                .Cash()
                                .Send();
  co_return reply.Read([&] {
    const ReplyFields fields = reply.Split(',');
    RequireReply(fields.Int(0) >= 0);
    // The status comes first, then six fields a notice: 13 fields hold two, which start at 1 and
    // 7. The last field of each is not read.
    for (int notice = 0; notice < fields.size() / kFieldsANotice; ++notice) {
      const int first = 1 + notice * kFieldsANotice;
      const int check_no = fields.Int(first), type = NoticeTypeOf(fields.Text(first + 1));
      const int value = fields.Int(first + 2);
      if (check_no == 0 || type <= 0) continue;
      OtherDataManager::GetInstance().RegNoticeData(type, check_no, fields.Text(first + 4), fields.Text(first + 3),
                                                    value);
    }
  });
}

Task<int> SendOwnerInfo() {
  const ServerReply reply = co_await ServerRequest(Common::URL_OWNER_INFO)
                                .PublicId()
                                .CheckId()
                                .Add("rank", gamestate::OwnerRank())
                                .Add("pair", Store().GetBleedingHistoryNum())
                                .Add("login", Store().GetUserDefaultInt("login_count"))
                                .Add("kind", PigDataManager::GetInstance().GetPigShipmentKindNum())
                                .Add("badge", OwnedBadges())
                                .Add("r", Store().GetUserDefaultInt("ownerranking"))
                                .Add("os", "Android")
                                .Add("os_ver", SystemDescription())
                                .Add("app_ver", Util::GetBuildVersion())
                                .Cash()
                                .Send();
  co_return reply.error;
}

void OpenFreeLands() {
  PlantDataManager& plants = PlantDataManager::GetInstance();
  for (const int land_no : kFreeLands) {
    // Lands already open are passed over, so a second run changes nothing.
    if (!plants.IsUnlockPlantLand(land_no)) plants.UnlockPlantLand(land_no);
  }
}

void CheckErrorData() {
  // All three passes work from these two lists as they were before the mending. A pig named in
  // both loses its waiting record in the first pass, and the third still finds it here and does
  // not register it again.
  const std::vector<StringMap> exhibits = Store().GetExhibitAuctionList(0), waiting = Store().GetWaitPiglet();
  ForEachPigOf(exhibits, [](int pig_no, std::optional<PigData> pig) {
    // A pig that exists keeps its exhibit and cannot wait as well; without the pig the exhibit
    // goes.
    pig ? Store().DelWaitPiglet(pig_no, false) : Store().DelExhibitAuctionData(pig_no);
  });
  ForEachPigOf(waiting, [](int pig_no, std::optional<PigData> pig) {
    if (!pig || pig->place != PigPlace::WAIT_ARRIVAL) Store().DelWaitPiglet(pig_no, false);
  });

  // The game may have ended before a piglet's card found it a place. A piglet whose arrival was cut short stays as it
  // is: the server may well have taken it, and a record only the device holds must not be thrown away on a guess.
  for (const auto& [pig_no, pig] : Store().GetAllPigData(PigState::ALIVE, PigPlace::WAIT_ARRIVAL)) {
    const auto names_it = [no = std::to_string(pig_no)](const StringMap& row) { return row.at("pigNo") == no; };
    if (std::ranges::any_of(exhibits, names_it) || std::ranges::any_of(waiting, names_it)) continue;
    IgnoreErrors([&] { PigDataManager::GetInstance().RegWaitPiglet(pig.no); });
  }
}

void CheckBleedingComplete() {
  OtherDataManager& other = OtherDataManager::GetInstance();
  std::set<int> seen;
  for (const int kind : PigDataManager::GetInstance().GetShipmentPigList(0)) {
    // `second` is true only at the first sight of a kind, so a list of 5, 5, 8 asks about 5 and 8
    // once each.
    if (seen.insert(kind).second && other.CheckBleedingComplete(kind)) other.SetBleedingComplete(kind);
  }
}

void RepairDatabase() {
  PigDataManager& pigs = PigDataManager::GetInstance();
  for (auto [no, pig] : pigs.GetAllPigData(PigState::ALIVE, PigPlace::LAND_ALL)) {
    // One wrong field is enough to reset both, from `bType` and `arrival`. The loop holds a copy,
    // so the change counts only through SetPigData().
    if (pig.nType == pig.bType && !pig.placeIn.empty()) continue;
    pig.nType = pig.bType;
    pig.placeIn = pig.arrival;
    pigs.SetPigData(pig);
  }
  for (const RentalHistory& rental : OtherDataManager::GetInstance().GetRentalHistory()) {
    std::optional<PigData> pig = pigs.GetPigData(rental.pigNo);
    // A pig made male here fails this test at the next start, so it is mended once.
    if (!pig || pig->sex != PigData::kFemale) continue;
    pig->sex = PigData::kMale;
    pig->placeIn = pig->arrival;
    pigs.SetPigData(*pig);
  }
}

}  // namespace marl::startup
