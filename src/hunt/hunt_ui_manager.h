// The screen of the play scene: the shot timer, arrows and streak, and every popup before, between and after shots.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "datastore/records.h"
#include "engine/animation/tween.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"
#include "gamestate/ranking_data_manager.h"

namespace marl {

class PigModalPanelController;
class RankingOwnerButController;

class Hunt_UIManager : public Component {
 public:
  static constexpr int kQuiver = 3;
  static inline Ref<Hunt_UIManager> Instance;

  static void Open(Ref<Object> popup, Action then = {});
  static void ReturnToMenu();

  // ---- Shots (hunt_ui_manager.cpp)

  int RemainArrow() const { return remain_arrow_; }
  void SetRemainArrow(int count);  // the lesson's arrows never run out
  int ConsecCount() const { return consec_count_; }
  void SetConsecCount(int count);
  int HighestConsecCount = 0;
  bool LastChance = false;  // the extra arrow has been given

  float RemainTime = 15;  // the scene may set another length before the screen wakes
  // What every shot starts with: RemainTime when the screen woke, unless set again before the clock first runs.
  float ShotSeconds() const { return init_remain_time_; }
  void SetShotSeconds(float seconds);
  void CountTime();  // one tick, which schedules the next
  void StopTimer() { CancelInvoke("CountTime"); }
  void RestartTimer();
  void UpdateTimeUI();

  // The answers to the catch preview
  std::optional<PigData> getPigData;
  void GetPig(const PigData& pig_data);
  void CatchPigNoEvent();
  void CloseArrivalPanel(Action then = {});

  // ---- The items taken along (hunt_ui_manager_items.cpp)

  struct ItemTog {
    int ItemNum = 0;
    bool CanBuy = false;
    Ref<Toggle> tog;
    Ref<Object> Mask;
    Ref<Image> picture;
    Ref<Text> CountText;

    int Remain = 0;
    bool TogState = false;  // the picture is bobbing
    float OriPosY = 0;
  };

  // Each uses up at most one item, and shows it among the hunt's panels.
  int MushroomCheck();              // 1 to 5, or 0
  std::optional<int> AppleCheck();  // the sex that the apple attracts
  bool SnailCheck();
  bool BowCheck();
  static bool HaveMushroom();

  // ---- The end of a practice (hunt_ui_manager_practice.cpp)

  struct RankingTab {
    Ref<Toggle> toggle;
    std::optional<IntMap> own;
    std::optional<std::vector<RankingDataManager::RankingData>> lines;
  };

  void StopPracticeEvent();
  static int StoredBestStreak();

  // ---- The first hunt's lesson (hunt_ui_manager_lesson.cpp)

  void Tutorial3();
  void Tutorial4();
  void Tutorial5();
  void Tutorial6();
  void Tutorial8();
  void Tutorial9();

  // ---- Set by the layout

  Color Brown = kBlack;
  Ref<Text> Time_UI, Remain_UI, ConsecCountText, HuntBarMainText;
  Ref<Object> Canvas_firstChild, HuntStartUI, ConsecHintUI, ElseHintUI, ItemInfoRoot;
  Ref<Image> MushroomImg, AppleImg, SnailImg, BowImg, RemainBowImg;
  SpritePtr BowNormalSp, BowRainBowSp;
  std::vector<Ref<Button>> Music_id1_HuntBut, Music_CancelBut;

  Ref<Object> ReadyPopUp, WatchAdsPopUp, NoGetPopUp, PracticePopUp, UsingItemPopUp;
  Ref<Button> ReadyBut, WatchAdsBut, CloseAdsPopUpBut, NoGetBut, PracticeStart, PracticePopUpReturnBut;

  Ref<PigModalPanelController> arrival;
  Ref<Object> ElseModeButRoot, PracticeModeButRoot;
  Ref<Button> ContinuePracticeBut, StopPracticeBut, CatchPigArrivalFarm, CatchPigArrivalAuction;

  std::vector<ItemTog> ItemtogArray;
  Ref<Object> Mushroom_Root;
  Ref<Text> ItemDescribeText;
  Ref<Button> ItemSelectStart, ItemSelectCancel;

  std::vector<std::pair<std::string, Ref<Object>>> reward_marks;  // each with the setting that shows it
  Ref<Object> NewRecommend_Popup, NewRecommend, Ranking_Popup, RankOwnerButCountOfSearch;
  Ref<Text> NewRecommend_Content, UserRankingText;
  Ref<Button> NewRecommendBut, Ranking_Close;
  RankingTab DailyRank, TotalRank;
  std::function<Ref<RankingOwnerButController>(Object& list)> RankOwnerBut;

  Ref<Object> Fingger, MoveHint, PelmoButtonGo;
  Ref<Button> PelmoButton;
  Ref<Text> PelmoText;

 private:
  void Awake() override;
  void Start() override;
  void OnTap(Button& button, Action action);
  void BindButtons();
  void OnTimeUp();
  void NextArrow();
  void WatchAdvertisement();
  void ContinuePractice();
  void SendCatchOnTap(Ref<Button> button, PigPlace place, const char* scene);

  void SetUpItems();
  void OnItemChanged(ItemTog& itemtog);
  void OnMushroomTapped(ItemTog& itemtog);
  void OfferToBuy(ItemTog& itemtog);
  void CheckTog();
  void UpdateTextShow();
  void UsingIcon(ItemTog& itemtog);
  void GuideToMushrooms();
  void CancelItemSelection();
  bool IsUseless(const ItemTog& itemtog) const;
  bool UseIfChosen(int item_no, Image& status);

  void SetUpPractice();
  void ConfirmResult();
  void ShowRanking(RankingTab& tab);
  void ShowOwnRank(const IntMap& own);
  void ShowRankingLines(const std::vector<RankingDataManager::RankingData>& lines);

  void StartRealHunt();

  int remain_arrow_ = kQuiver, consec_count_ = 0;
  float init_remain_time_ = 0;
  std::map<int, bool> is_mushroom_use_;
};

}  // namespace marl
