/*
 * Runs the newspaper: its sheets of rankings, the prizes for the player's own lines in them, and
 * the two advertisements on the front page. OnEnable counts the sheets, resets the turning state
 * and starts two routines, one for the advertisements and one that pays prizes and shows them one
 * after another. While pages turn, ShowSpread prints the sheet in view and the one behind it. Free
 * stops the routines and the turning, and runs both before a fresh start and on closing.
 */
#include "progress/news/news_flipbooks.h"

#include "content/text/localization_manager.h"
#include "datastore/common.h"
#include "engine/platform/browser.h"
#include "gamestate/upcalls.h"
#include "progress/rewards/reward_popups.h"
#include "ui/ads/ad_manager.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

using gamestate::Store;
using NewsType = NewsDataManager::NewsType;

constexpr int BASE_PAGE_NUM = 4;  // sheets, with the first page of round numbers
constexpr int kFirstRoundPage = 6;

struct RankingPrize {
  NewsType type;
  int title_key;
  int first, second, others;  // how many a line wins
  std::vector<int> items;
};
// The popups come in this order. Where a line lists two items, the player gets the full count of
// each.
const RankingPrize kPrizes[] = {
    {NewsType::LEGEND_BONUS, 34, 3, 3, 3, {item::kExchangeTicket}},
    {NewsType::SHIPMENT, 15, 3, 2, 1, {item::kRareHuntTicket}},
    {NewsType::SHIPMENT_RANK, 33, 3, 2, 1, {item::kRareHuntTicket}},
    {NewsType::BREEDING, 16, 5, 4, 3, {item::kSexDrug1, item::kSexDrug2}},
    {NewsType::HUNT_PRACTICE, 17, 3, 2, 1, {item::kRareHuntTicket}},
    {NewsType::ROUND_NUMBER, 31, 1, 1, 1, {item::kRareHuntTicket}},
};

struct AdKeys {
  const char *link, *picture, *default_link;
};
constexpr AdKeys kAdKeys[] = {
    {AdManager::NEWSPAPER_AD_UPPER_URL_KEY, AdManager::NEWSPAPER_AD_UPPER_IMAGE_URL_KEY, "newspaper_upper_link"},
    {AdManager::NEWSPAPER_AD_LOWER_URL_KEY, AdManager::NEWSPAPER_AD_LOWER_IMAGE_URL_KEY, "newspaper_lower_link"}};

// Pays the player's lines of one ranking that are still unpaid, and says with what.
std::vector<Reward> ClaimPrize(const RankingPrize& prize) {
  NewsDataManager& news = NewsDataManager::GetInstance();
  const int player = gamestate::OwnerNo();
  std::vector<NewsData> lines = news.GetNewsDataList(prize.type, 0);
  // Leaves the player's own lines whose bonus has not been taken.
  std::erase_if(lines, [player](const NewsData& line) { return line.ownerNo != player || line.isGetBonus; });
  if (lines.empty()) return {};
  int count = 0;
  // Lines add up: ranks 1 and 3 in SHIPMENT give 3 + 1 = 4 of the item.
  for (const NewsData& line : lines)
    count += line.rankNo == 1 ? prize.first : line.rankNo == 2 ? prize.second : prize.others;
  std::vector<Reward> rewards;
  for (const int item_no : prize.items) rewards.push_back({Common::ITEM, item_no, count});
  ClaimRewards(
      [&] {
        // Marks the same lines that were counted, so the next opening finds them paid.
        for (const NewsData& line : lines) news.SetGetNewsBonus(player, line.recordNo, true);
      },
      rewards);
  return rewards;
}

void PrintRankings(NewsNextPageSetting& setting, int sheet) {
  const auto round_of = [](int page) { return std::max(1, page - kFirstRoundPage + 1); };
  // Sheet 1 holds pages 1 and 2. Sheet 3 holds page 5, the last fixed ranking, and page 6, the
  // first of round numbers; sheet 4 then holds the second and third of those.
  const int left = 2 * sheet - 1, right = left + 1;
  setting.SetPage(NewsFlipbooks::GetNewsType(left), NewsFlipbooks::GetNewsType(right), round_of(left), round_of(right));
}

}  // namespace

NewsType NewsFlipbooks::GetNewsType(int page) {
  constexpr NewsType kPages[] = {NewsType::LEGEND_BONUS, NewsType::SHIPMENT, NewsType::SHIPMENT_RANK,
                                 NewsType::BREEDING, NewsType::HUNT_PRACTICE};
  // A page outside 1 to 5 falls to the round numbers, which can run on for as many pages as they
  // need.
  return page >= 1 && page < kFirstRoundPage ? kPages[page - 1] : NewsType::ROUND_NUMBER;
}

void NewsFlipbooks::OnEnable() {
  constexpr int kLines = NewsNextPageSetting::kSlots;
  const int round_lines = std::ssize(NewsDataManager::GetInstance().GetNewsDataList(NewsType::ROUND_NUMBER, 0));
  // The lines are rounded up to pages, and the first of these is already on the last base sheet.
  // Three pages give 4 + 3 / 2 = 5, which is sheets 0 to 4.
  LastNo = BASE_PAGE_NUM + (round_lines + kLines - 1) / kLines / 2;
  Free();
  BeginTurning();

  if (Store().GetUserDefault("paperReadDate") != Store().GetUserDefault("paperGetDate"))
    Store().SetUserDefault("paperReadDate", Clock::Now().ToString("yyyy-MM-dd"));
  opened();
  StartRoutine(SetAd());
  StartRoutine(CheckNewsBonus());
}

void NewsFlipbooks::OnDisable() {
  Free();
  // At shutdown other objects may already be gone, so nothing beyond this one's own state is
  // touched.
  if (Application::IsShuttingDown()) return;
  curl->Show(0);
  for (const int slot : {1, 2}) gamestate::upcalls().UpdateNewsPaperAd(slot);
}

void NewsFlipbooks::Free() {
  StopAllRoutines();
  StopTurning();
  TotalPageAngle = 0;
  CurPageIndex = -1;
}

void NewsFlipbooks::ShowSpread(int sheet) {
  PlaySound("pageturn1");
  front_page->object().SetActive(sheet == 0);
  now_page->object().SetActive(sheet > 0);
  sheet == 0 ? front_page->SetPage() : PrintRankings(*now_page, sheet);
  // The following sheet is printed ahead, as it comes into view while the page turns.
  PrintRankings(*next_page, sheet + 1);
}

void NewsFlipbooks::SetTotalPageAngle(float angle) {
  PageTurner::SetTotalPageAngle(angle);
  // With 4 sheets the right button goes once the angle passes 2.3, on the way to the last sheet at
  // 3; the left one appears from 0.7.
  NewspaperRightBut->object().SetActive(angle <= LastNo - 1.7f);
  NewspaperLeftBut->object().SetActive(angle >= 0.7f);
}

Task<> NewsFlipbooks::CheckNewsBonus() {
  ShowAds(false);
  std::vector<std::pair<int, std::vector<Reward>>> won;
  // All rankings are paid before the first popup opens. Closing the newspaper stops this routine,
  // and prizes not yet announced are then already the player's.
  for (const RankingPrize& prize : kPrizes) won.emplace_back(prize.title_key, ClaimPrize(prize));
  for (const auto& prize : won) {
    co_await WhenCalled(
        [&](Action closed) { BonusPopupController::ShowClaimed(Tr("news", prize.first), "", prize.second, closed); });
  }
  ShowAds(true);
}

void NewsFlipbooks::ShowAds(bool shown) {
  for (const auto& slot : front_page->ads) slot.button->object().SetActive(shown);
}

Task<> NewsFlipbooks::SetAd() {
  const auto show = [this](size_t slot, std::string link, TexturePtr picture) {
    ad_links_[slot] = std::move(link);
    front_page->ads[slot].poster->SetActive(!picture);
    front_page->ads[slot].picture->SetTexture(picture);
  };
  // Both slots first get their default link and the poster, so they are complete before any
  // download ends.
  for (size_t slot = 0; slot < ad_links_.size(); ++slot)
    show(slot, http::ResolveLink(Common::URL_HOST.Url() + "/", Setting(kAdKeys[slot].default_link)), nullptr);
  for (size_t slot = 0; slot < ad_links_.size(); ++slot) {
    const std::string link = Store().GetUserDefault(kAdKeys[slot].link);
    const std::string address = Store().GetUserDefault(kAdKeys[slot].picture);
    if (!IsHttpUrl(link) || !IsHttpUrl(address)) continue;
    const http::Response response = co_await http::Get(address);
    // Link and picture change together: if the download or the decoding fails, the slot keeps its
    // default link along with the poster.
    if (const TexturePtr picture = response.Failed() ? nullptr : Texture::Decode(response.body))
      show(slot, link, picture);
  }
}

void NewsFlipbooks::OpenAd(int slot) {
  gamestate::upcalls().SkipNextAppOpenAd();
  // The link is whichever one SetAd stored last; a slot other than 0 or 1 makes at() throw.
  OpenInBrowser(ad_links_.at(slot));
}

}  // namespace marl
