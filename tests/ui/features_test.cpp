// The rules behind camera mode, notices, the newspaper's advertisements and the guide's clothes.
#include "content/download/baked_content.h"
#include "content/text/localization_manager.h"
#include "datastore/numbers.h"
#include "datastore/upcalls.h"
#include "engine/base/text.h"
#include "engine/render/model.h"
#include "gamestate/pig_data_manager.h"
#include "tests/gamestate/game_fixture.h"
#include "ui/ads/ad_manager.h"
#include "ui/camera/screen_recorder.h"
#include "ui/features/review_popup_controller.h"
#include "ui/menu/notice_gifts.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/popups/message_popups.h"
#include "ui/theme.h"
#include "ui/tutorial/pelmo_controller.h"

namespace marl {
namespace {

TEST(PhotoFrame, FollowsItsHandlesAndStaysInsideThePicture) {
  using enum ScreenShotCustom::DragMode;
  // A Rect is its lower left corner and its size, with y pointing up. Dragging the upper left
  // handle by (-50, 20) therefore moves the left edge to -350 and adds 20 to the height, while the
  // bottom stays put. kInCorner already has the smallest size, so a drag inwards leaves it as it
  // is.
  constexpr Rect kStart{-300, -300, 600, 600}, kInCorner{560, -540, 400, 400};
  const struct {
    Rect frame;
    ScreenShotCustom::DragMode mode;
    Vec2 delta;
    bool square;
    Rect expected;
  } cases[] = {
      {kStart, LeftUpExpand, {-50, 20}, false, {-350, -300, 650, 620}},
      {kStart, RightDownExpand, {5000, 0}, false, {-300, -300, 1260, 600}},
      {kStart, RightDownExpand, {10, -30}, true, {-315, -315, 630, 630}},
      {kStart, LeftDownExpand, {-5000, 0}, true, {-450, -450, 900, 900}},
      {kStart, Move, {5000, -10}, false, {360, -310, 600, 600}},
      {kInCorner, LeftUpExpand, {300, -300}, false, kInCorner},
  };
  for (const auto& c : cases) {
    // The limit is half the area's size, measured from the centre. A free frame dragged 5000 to
    // the right stops at 960, which makes it 1260 wide. A square one grows about its centre, 30
    // becoming 15 on each side, up to 900 across.
    const Vec2 limit = c.square ? Vec2(450) : Vec2(960, 540);
    // The row's index, printed to tell which case failed.
    EXPECT_EQ(ScreenShotCustom::Dragged(c.frame, c.mode, c.delta, c.square, limit), c.expected) << &c - cases;
  }
}

TEST(PhotoFrame, EachHandleKeepsToItsOwnCornerOrEdgeClearOfTheControls) {
  using Place = ScreenShotCustom::Place;
  // The handles as the camera mode lays them out: each stands 28 in from its corner or edge, and keeps 8 clear.
  const Place handles[] = {{{0, 1}, {28, -28}, Vec2(104)},
                           {{1, 1}, {-28, -28}, Vec2(104)},
                           {{0, 0}, {28, 28}, Vec2(104)},
                           {{1, 0}, {-28, 28}, Vec2(104)},
                           {{0.5f, 1}, {0, -28}, Vec2(104)}};
  // A handle is 104 across, so its centre keeps 52 + 8 = 60 from a control. The shutter's lower
  // edge lies at -120, which pushes the top right handle down to -180. The screen's edge holds its
  // centre at 960 - 52 = 908 across.
  constexpr Rect kShutter{720, -120, 200, 200};
  const struct {
    Rect frame;
    std::vector<Rect> controls;
    std::vector<Vec2> expected;  // top left, top right, bottom left, bottom right, move
  } cases[] = {
      {{-300, -300, 600, 600}, {}, {{-272, 272}, {272, 272}, {-272, -272}, {272, -272}, {0, 272}}},
      // The smallest frame in the corner under a control: the top right handle goes down its own edge, and the move
      // handle, with no room left on the top edge, to the bottom one.
      {{560, -540, 400, 400}, {kShutter}, {{588, -168}, {908, -180}, {588, -488}, {908, -488}, {760, -488}}},
      // A corner handle may stand as far out from its corner as it stands in.
      {{-200, -200, 400, 400}, {{-260, 100, 200, 60}}, {{-172, 220}, {172, 172}, {-172, -172}, {172, -172}, {0, 172}}},
      // Nowhere on the frame is clear: each goes along its own row or column of the screen.
      {{-200, -200, 400, 400},
       {{-400, -400, 800, 800}},
       {{-460, 172}, {460, 172}, {-460, -172}, {460, -172}, {0, 460}}},
  };
  // In the last case the control reaches 400 each way, so the handles stand at 400 + 60 = 460, off
  // the frame.
  for (const auto& c : cases) {
    EXPECT_EQ(ScreenShotCustom::Arrange(c.frame, handles, {960, 540}, c.controls, 8), c.expected) << &c - cases;
  }
}

TEST(PhotoPreview, ShrinksAWideFramesPictureTo500AcrossAndATallOnesTo500High) {
  // The frame's shape picks the side and the picture's size gives the number: a 400 by 900 frame
  // with a 1920 by 1080 picture goes by the 1080. A square frame counts as wide, and a picture
  // under 500 on that side is not enlarged.
  const struct {
    Vec2 frame, picture;
    float scale;
  } cases[] = {
      {{600, 600}, {1920, 1080}, 500 / 1920.f},
      {{600, 600}, {600, 600}, 500 / 600.f},
      {{900, 400}, {501, 400}, 500 / 501.f},
      {{900, 400}, {500, 400}, 1},
      {{400, 900}, {400, 900}, 500 / 900.f},
      {{400, 900}, {1920, 1080}, 500 / 1080.f},
      {{400, 401}, {400, 401}, 1},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(ScreenRecorder::PreviewScale(c.frame, c.picture), c.scale) << &c - cases;
}

using Features = GameTest;

TEST_F(Features, ARankNoticeNeedsANumber) {
  for (const auto& [value, rank] : {std::pair{"5", 5}, {"9", 1}, {"five", 3}, {"", 3}}) {
    // Set again for each row, so that a value which is no number shows by leaving 3 in place. The
    // 9 is a number but out of range, and gives rank 1.
    Store().SetUserDefaultInt("rank", 3);
    OpenUnreadNotice({.notice_type = notice_type::kRank, .value = value});
    EXPECT_EQ(gamestate::OwnerRank(), rank) << value;
  }
}

TEST_F(Features, ARankOutOfRangeGetsTheNearestIcon) {
  EXPECT_EQ(RankIcon(0), LoadSprite("awards/rank1"));
  EXPECT_EQ(RankIcon(8), LoadSprite("awards/rank7"));
}

TEST_F(Features, ARecipeNoticeTeachesOnlyOwnersWhoHaveShippedAllThreeKinds) {
  StringMap recipe = Store().GetBleedingAbout(1);
  const int first = ParseInt(recipe["pair_pigKind1"]), second = ParseInt(recipe["pair_pigKind2"]);
  const int child = ParseInt(recipe["pigKind"]);
  PigDataManager& pigs = PigDataManager::GetInstance();
  // The notice is opened before each shipment, so it is tried with none, one and two of the kinds
  // shipped, and must teach nothing each time.
  for (const int kind : {first, second, child}) {
    OpenUnreadNotice({.notice_type = notice_type::kRecipe, .value = "1"});
    EXPECT_EQ(Store().GetPairNum(first, second, child), 0);
    pigs.RegShipmentData(pigs.RegPigData(gamestate::UtcNowText(), kind, kind, 0, 1, 0, 0), 0);
  }
  // Opening the notice a second time must not count the recipe twice.
  for (int notice = 0; notice < 2; ++notice) {
    OpenUnreadNotice({.notice_type = notice_type::kRecipe, .value = "1"});
    EXPECT_EQ(Store().GetPairNum(first, second, child), 1);
  }
}

TEST_F(Features, AReturnedBidMovesFromTheStakeToThePoints) {
  Store().SetUserDefaultInt("point", 100);
  Store().SetUserDefaultInt("bidstock", 300);
  // The notice returns 500 though only 300 is staked: the points get the full 500, and the stake
  // stops at 0 instead of going to -200.
  OpenUnreadNotice({.notice_type = notice_type::kOutbid, .value = "500"});
  EXPECT_EQ(gamestate::OwnerPoints(), 600);
  EXPECT_EQ(Store().GetUserDefaultInt("bidstock"), 0);
}

TEST_F(Features, TheNewspaperKeepsOnlyWebAddresses) {
  // The rows share one store and build on each other. The first saves link and picture; a file
  // address, or a reply without a picture, then clears the link and leaves the first picture in
  // place.
  for (const auto& [reply, link] : {std::pair{"1,http://a.example/x,http://a.example/p.png", "http://a.example/x"},
                                    {"1,file:///etc/passwd,http://a.example/q.png", ""},
                                    {"1,http://a.example/x", ""}}) {
    net_.Next("/get_news_ad.php", Verdict::Answer(reply));
    Await(AdManager::UpdateNewsPaperAd(1));
    EXPECT_EQ(Store().GetUserDefault(AdManager::NEWSPAPER_AD_UPPER_URL_KEY), link);
    EXPECT_EQ(Store().GetUserDefault(AdManager::NEWSPAPER_AD_UPPER_IMAGE_URL_KEY), "http://a.example/p.png");
  }
}

TEST_F(Features, AnUnreadableReviewDateIsReplaced) {
  // Text that is no date counts as a check made now: no popup appears, and the current time is
  // stored for later checks to measure from.
  Store().SetUserDefault(ReviewPopupController::LAST_CHECK_REVIEW_DATE_KEY, "soon");
  EXPECT_FALSE(ReviewPopupController::ShowReviewPopup());
  EXPECT_EQ(Store().GetUserDefault(ReviewPopupController::LAST_CHECK_REVIEW_DATE_KEY), gamestate::UtcNowText());
}

TEST_F(Features, TheDatabaseErrorPopupSaysWhatFailedAndReportsAsMuchAsTheServerTakes) {
  // Well past the 2000 characters that the report may carry, so the cut shows in the last row.
  const std::string long_message = "file is not a database: " + std::string(6000, 'x');
  for (const auto& [info, text] :
       {std::pair<std::string, int>{"no app db", 184}, {datastore::kSaveNotWritten, 1200}, {long_message, 184}}) {
    const auto popup = Instantiate(BuildDBErrorPopup, theme::ScreenCanvas());
    popup->ShowErrorMessage(info);
    // Lets the report go out before the record is read. Take then empties it, so each row finds
    // exactly one request.
    Settle();
    EXPECT_EQ(popup->show_error_text->GetText(), Tr("common", text)) << text;
    const std::vector<http::Request> sent = net_.Take();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].Path(), "/set_db_error.php");
    EXPECT_EQ(sent[0].Field("info"), info.substr(0, 2000));  // a longer form would be turned away whole
  }
}

TEST_F(Features, TheGuideDressesUpUntilChristmasOnceTheBasicsAreDone) {
  InstallBakedContent();
  // The mesh as the model file has it, kept as the measure: a guide wearing any other mesh counts
  // as dressed up.
  const MeshPtr everyday = LoadModel("guide/Pelmo")->root->GetInChildren<SkinnedMeshRenderer>()->mesh;
  for (const auto& [month, day, basics_done, dressed] : {std::tuple{12, 1, true, true},
                                                         {12, 25, true, true},
                                                         {12, 26, true, false},
                                                         {11, 30, true, false},
                                                         {12, 10, false, false}}) {
    // Taking off the offset makes the row's date the local one, at noon. The rows sit on both
    // edges of the season: 1 and 25 December are in, 30 November and 26 December out.
    Clock::Set(DateTime(2030, month, day, 12) - Clock::UtcOffset());
    // The row before may have set this mark, and the last row needs it gone.
    Store().DeleteTutorial(tutorial::kBasicsComplete);
    if (basics_done) Store().SetTutorial(tutorial::kBasicsComplete, true);
    // A new guide for each row, since the clothes of an earlier one would say nothing about the
    // new date.
    Object& guide = SpawnGuide(nullptr);
    RunFor(0.1f);
    EXPECT_EQ(guide.GetInChildren<SkinnedMeshRenderer>()->mesh != everyday, dressed) << month << "-" << day;
  }
}

}  // namespace
}  // namespace marl
