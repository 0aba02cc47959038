/*
 * Runs the reward, popup, countdown, banner, newspaper and page-turning code against a save folder
 * in scratch space. A fixture gives each test the same clock, master data and language, and resets
 * the singletons afterwards. The reward tests act and then read the store back. The interface
 * tests build real objects on the screen canvas and read their texts, colours and places, running
 * frames first where layout or movement is involved.
 */
#include <gtest/gtest.h>

#include "content/text/localization_manager.h"
#include "datastore/common.h"
#include "datastore/store_tools.h"
#include "engine/platform/paths.h"
#include "engine/platform/preferences.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/scene_names.h"
#include "progress/board/board_popups.h"
#include "progress/events/event_banner_manager.h"
#include "progress/events/event_popup_controller.h"
#include "progress/news/news_flipbooks.h"
#include "progress/paper/page_turner.h"
#include "progress/rewards/reward_popups.h"
#include "tests/support/test_support.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/theme.h"

namespace marl {
namespace {

using gamestate::Store;

class Progress : public testing::Test {
 protected:
  // The data folder is chosen before the store is asked for a path in it. The language is fixed
  // because some tests compare with literal English sentences.
  void SetUp() override {
    Clock::Set(kNow);
    datastore::UseDataDir(TestScratchDir() / "save");
    paths::CopyFile(ShareDir() / "server/master/en/data.db", Store().DATA_DB_PATH);
    LocalizationManager::Instance().language = "en";
  }
  void TearDown() override {
    Application::Shutdown();
    ResetSingletons();
  }

  // The event countdown test counts its start times from this same moment, so the clock and the
  // expected texts agree.
  const DateTime kNow{2030, 3, 4, 9};
};

// Two packs must leave two of every mushroom from the first number to the last, and no pack in the
// store.
TEST_F(Progress, APackBecomesItsMushroomsAndPointsStopAtTheirLimit) {
  CreditReward({Common::ITEM, item::kMushroomPack, 2});
  EXPECT_EQ(Store().GetUserItemNum(item::kMushroomPack), 0);
  for (int no = item::kFirstMushroom; no <= item::kLastMushroom; ++no) EXPECT_EQ(Store().GetUserItemNum(no), 2);

  Store().SetUserDefaultInt("point", 1999999000);
  // The plain sum would be 3999999000, beyond what a signed 32-bit number holds, so the limit must
  // be applied without the addition overflowing. The balance ends at 1999999999.
  CreditReward({Common::POINT, 0, 2000000000});
  EXPECT_EQ(gamestate::OwnerPoints(), 1999999999);
}

// Each call gets something it has nothing to show for, such as an unknown number or empty texts.
// It must still call `next`, or whatever waits behind the popup would never run. Seven calls, so
// seven continuations.
TEST_F(Progress, WhatCannotBeShownLetsTheChainGoOn) {
  int continued = 0;
  const Action next = [&] { ++continued; };
  RankPopupController::ShowRankPopup(8, next);
  BadgePopupController::ShowBadgePopup(99, next);
  BonusPopupController::ShowRankupBonusPopup(1, next);
  BonusPopupController::ShowBonusPopup(Common::FOOD, 2, 1, next);
  BonusPopupController::ShowBonusPopup(Common::ITEM, 987, 1, next);
  BonusPopupController::ShowLoginBonusPopup(10099, 1, {}, next);
  BonusPopupController::ShowClaimed("", "", {}, next);
  EXPECT_EQ(continued, 7);
  // The bonus popup was handed item 987 above, and must not have left it in the store either.
  EXPECT_EQ(Store().GetUserItemNum(987), 0);
}

// The trigger makes every insert of a seed fail. The ticket stands before the seed in the list, so
// the claim breaks when part of it could already be stored. Neither the ticket nor the mark may
// remain, so that the whole prize can be claimed again.
TEST_F(Progress, APrizeThatCannotBeStoredIsNotMarkedTaken) {
  datastore::RunUserSql("CREATE TRIGGER full BEFORE INSERT ON seed_num_data BEGIN SELECT RAISE(FAIL, 'full'); END");
  EXPECT_ANY_THROW(ClaimRewards([] { Store().SetUserDefaultInt("taken", 1); },
                                {{Common::ITEM, item::kHuntTicket, 1}, {Common::SEED, 3, 1}}));
  EXPECT_EQ(Store().GetUserDefaultInt("taken"), 0);
  EXPECT_EQ(Store().GetUserItemNum(item::kHuntTicket), 0);
}

// The quest countdown takes seconds: 1805 is 30 minutes and 5 seconds, and reads as 31 minutes. An
// exact hour stays 1 hour, while 25 hours become 2 days.
TEST_F(Progress, CountDownsRoundUp) {
  EXPECT_EQ(QuestCountDown(30 * 60 + 5), "Another 31 minutes");
  EXPECT_EQ(QuestCountDown(3600), "Another 1 hour");
  EXPECT_EQ(QuestCountDown(25 * 3600), "Another 2 days");

  // Minutes from now to the start; negative ones lie in the past. 65 minutes round up to 2 hours.
  // Each event lasts two days, which is 2880 minutes, so -48 * 60 is the very moment of its end
  // and still has another text than one minute later.
  const std::pair<int, std::string> kMinutesToStart[] = {
      {25 * 60, Tr("event", 2, 1, 2)}, {65, Tr("event", 26, 2)},    {59, Tr("event", 17)},
      {0, Tr("event", 3, 2, 1)},       {-48 * 60, Tr("event", 18)}, {-48 * 60 - 1, Tr("event", 13)}};
  for (const auto& [minutes, text] : kMinutesToStart) {
    const DateTime start = kNow.AddMinutes(minutes);
    EXPECT_EQ(EventCountDownText({.start_date_utc = start, .end_date_utc = start.AddDays(2)}), text) << minutes;
  }
}

TEST_F(Progress, TheEventBannerStandsAtItsPlaceInTheShapeOfItsPicture) {
  // The banner's middle, in the pixels of a screen 1080 high counted from its top left corner.
  const struct {
    Vec2 picture;
    const char* scene;
    // The height is 125 whatever the picture's own size, and the width follows its shape: 691.0112
    // by 500 gives 691.0112 * 125 / 500 = 172.7528.
    Vec2 middle, size;
  } kCases[] = {
      {{1000, 250}, scene_name::kMap, {291.52f, 249.13f}, {500, 125}},
      {{1000, 250}, scene_name::kFarm, {1139.03f, 81.36f}, {500, 125}},
      {{345.5056f, 125}, scene_name::kMap, {201.4442f, 249.1281f}, {345.5056f, 125}},
      {{691.0112f, 250}, scene_name::kSquare, {787.0757f, 81.35722f}, {345.5056f, 125}},
      {{691.0112f, 500}, scene_name::kBook, {393.5379f, 81.35722f}, {172.7528f, 125}},
  };
  Object& canvas = theme::ScreenCanvas();
  Object& holder = Object::Create("Banner");
  holder.SetActive(false);  // stands alone, without the overlay
  const auto banner = holder.Add<Rovo_EventBannerManager>();
  BuildEventBanner(*banner, canvas);
  // Both screens have the same shape, so places and sizes only scale. At 720 the factor is 2/3,
  // and a banner of 500 by 125 covers about 333.3 by 83.3 pixels.
  for (const glm::ivec2 screen : {glm::ivec2(1920, 1080), glm::ivec2(1280, 720)}) {
    Screen::SetSize(screen.x, screen.y);
    const float scale = screen.y / 1080.f;
    for (const auto& c : kCases) {
      // One banner serves all the cases, so fitting and placing must replace what the case before
      // has set.
      banner->FitBanner(c.picture);
      PlaceEventBanner(*banner, c.scene);
      RunFrame();
      const Rect place = ScreenRect(banner->EventBannerBtn->object()).value();
      // The screen rectangle counts from the bottom left and the table from the top left, hence
      // the flipped height.
      const Vec2 middle(place.Center().x, screen.y - place.Center().y);
      EXPECT_NEAR(glm::distance(middle, c.middle * scale), 0, 0.02f) << screen.y << " " << c.picture.x << c.scene;
      EXPECT_NEAR(glm::distance(place.Size(), c.size * scale), 0, 0.02f) << screen.y << " " << c.picture.x;
    }
  }
}

TEST_F(Progress, EachRankingPrintsItsLinesBadgeAndNotesOnItsOwnPage) {
  using NewsType = NewsDataManager::NewsType;
  using Sheet = NewsNextPageSetting;
  // The other owners get 100 + rank, from 101 up, so 77 can only be the player.
  constexpr int kMe = 77;
  Store().SetUserDefaultInt("ownerNo", kMe);
  const auto store = [](NewsType type, int count, int my_rank) {
    std::vector<NewsData> lines;
    for (int rank = 1; rank <= count; ++rank) {
      lines.push_back({.rankNo = rank,
                       .ownerNo = rank == my_rank ? kMe : 100 + rank,
                       .ownerName = fmt::format("Owner {}", rank),
                       .num = 508});
    }
    Store().SetNewsDataList(static_cast<int>(type), lines);
  };
  // Rows that are not needed are switched off, so the active ones are counted, not the size of the
  // list.
  const auto shown = [](const Sheet::Side& side) {
    return std::ranges::count_if(side.rows, [](const NewsRankingTextGroup& row) { return row.root->ActiveSelf(); });
  };
  // The sides are held by reference, so the checks after each later change of page read the new
  // state.
  Sheet& sheet = *BuildNewspaper(theme::ScreenCanvas())->now_page;
  const Sheet::Side &left = sheet.sides[Sheet::LEFT_PAGE], &right = sheet.sides[Sheet::RIGHT_PAGE];

  // Twelve legends: nine lines, the player's first and in red, then the count of the others, centred.
  store(NewsType::LEGEND_BONUS, 12, 5);
  // The rank has a badge, yet the page of legends must not show it: `RankImage` is checked to be
  // off below.
  preferences::SetInt("news_owner_rank", 3);
  sheet.SetPage(NewsType::LEGEND_BONUS, NewsType::ROUND_NUMBER, 0, 1);
  EXPECT_EQ(shown(left), 10);
  // The player is fifth in the stored list but moves up to the first row here.
  EXPECT_EQ(left.rows[0].kiri_name_text->GetText(), "Owner 5");
  EXPECT_EQ(left.rows[0].kiri_name_text->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(left.rows[1].kiri_name_text->color, sheet.ink);
  EXPECT_EQ(left.rows[9].kiri_no_text->GetText(), "");
  // Twelve legends less the nine printed leave 3 for the note.
  EXPECT_EQ(left.rows[9].kiri_name_text->GetText(), Tr("news", 37, 3));
  EXPECT_EQ(left.rows[9].kiri_name_text->alignment, anchor::kCenter);
  EXPECT_TRUE(sheet.LegendTitleImage->object().ActiveSelf());
  EXPECT_FALSE(sheet.RankImage->object().ActiveSelf());

  // A round number without lines: no title, no comment, and one empty line of the plain look.
  EXPECT_EQ(right.title_text->GetText(), "");
  EXPECT_EQ(right.comment_text->GetText(), "");
  ASSERT_EQ(shown(right), 1);
  EXPECT_TRUE(right.rows[0].normal->ActiveSelf());
  EXPECT_FALSE(right.rows[0].kiri->ActiveSelf());
  for (const auto& text : {right.rows[0].no_text, right.rows[0].value_text, right.rows[0].name_text}) {
    EXPECT_EQ(text->GetText(), "");
  }

  // The shipments of the player's rank: the badge of rank 3, the player's rank 2 in red; the tenth line reads left.
  store(NewsType::SHIPMENT_RANK, 10, 2);
  sheet.SetPage(NewsType::SHIPMENT_RANK, NewsType::SHIPMENT_RANK, 1, 1);
  // Here the player stays in the second row, unlike among the legends. The rank is put together
  // from three texts, the middle one taking the 2.
  EXPECT_EQ(left.rows[1].no_text->GetText(), Tr("news", 5) + Tr("news", 3, 2) + Tr("news", 6));
  EXPECT_EQ(left.rows[1].no_text->color, (Color{1, 0, 0, 1}));
  // The legends left this same row centred, so the alignment has to be set again for an ordinary
  // line.
  EXPECT_EQ(left.rows[9].kiri_name_text->alignment, anchor::kLeft);
  EXPECT_FALSE(sheet.LegendTitleImage->object().ActiveSelf());
  ASSERT_TRUE(sheet.RankImage->object().ActiveSelf());
  EXPECT_EQ(sheet.RankImage->sprite, RankIcon(3));
  // A rank without a badge of its own leaves the one shown.
  preferences::SetInt("news_owner_rank", 9);
  sheet.SetPageData(Sheet::LEFT_PAGE, NewsType::SHIPMENT_RANK, 1);
  EXPECT_EQ(sheet.RankImage->sprite, RankIcon(3));
  preferences::SetInt("news_owner_rank", 7);
  sheet.SetPageData(Sheet::LEFT_PAGE, NewsType::SHIPMENT_RANK, 1);
  EXPECT_EQ(sheet.RankImage->sprite, RankIcon(7));
}

// The least that a `PageTurner` needs here: three pages and nothing to draw, so the test follows
// the page index alone.
class ThreeSpreads : public PageTurner {
 public:
  int BookPages() const override { return 3; }

 private:
  void Start() override { BeginTurning(); }
  void ShowSpread(int) override {}
};

TEST_F(Progress, OneDragTurnsOnePageAndNeverPastTheCovers) {
  Object& stage = theme::Group(theme::ScreenCanvas(), "Pages", theme::Size(1600, 900));
  const auto curl = AddPageCurl(stage, {16, 9});
  const auto pages = stage.Add<ThreeSpreads>();
  // Set before the first frame runs, which is inside `drag`.
  pages->curl = curl;
  const auto drag = [&](float dx) {
    RunFor(0.1f);
    pages->BePress();
    // A hundred steps add up: 50 makes 5000 in all, and 5000 makes 500000. However far the finger
    // goes, one drag may turn one page at most.
    for (int step = 0; step < 100; ++step) pages->RemoteDrag(dx);
    pages->BeRelease();
    // Time for the page to settle; the index is read only once the turner is at rest.
    RunFor(0.5f);
    EXPECT_TRUE(pages->IsAtRest());
    return pages->curPageIndex();
  };
  // A braced list is evaluated from left to right, so the drags happen in this order. Negative
  // ones go forward: the first finds the front cover and stays at 0, the third turns only from 1
  // to 2 despite its length, and the fourth stays at 2, the last of three pages.
  const std::vector reached{drag(50), drag(-50), drag(-5000), drag(-50), drag(50), drag(5000)};
  EXPECT_EQ(reached, std::vector({0, 1, 2, 2, 1, 0}));
}

}  // namespace
}  // namespace marl
