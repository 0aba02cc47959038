// The four popups of the notice board. They belong to the scene, which shows and hides them again.
#pragma once

#include "gamestate/bonus_quest_manager.h"
#include "progress/goal_row.h"

namespace marl {

class BoardPopup : public Component {
 public:
  virtual void ClosePopup();
  void ShowOwnerCard();

  Ref<ScrollView> scroll_view;  // absent on the event notice
};

// A list that is filled once a visit, under a summary that the board writes.
class BoardListPopup : public BoardPopup {
 public:
  Ref<Text> info_title_text, remain_text, status_text;
  Ref<theme::BarView> bar;
};

class BoardScene_RankupPopupController : public BoardListPopup {
 public:
  Ref<Image> rank_image, next_rank_image;
  Ref<Text> next_rank_text, perks_text;

 private:
  void Start() override;
};

class BoardScene_BadgePopupController : public BoardListPopup {
 public:
  Color gray_color{0, 0, 0, 0.3921569f};

 private:
  void Start() override;
};

// Announces the current event; its buttons lead to the event popup.
class BoardScene_EventPopupController : public BoardPopup {
 public:
  void ShowDetails();
  void Enter();

  Ref<Image> event_image;
  Ref<Text> event_popup_date_text, event_popup_datail_text;
  Ref<Button> detail_button, entry_button;

 private:
  void OnEnable() override;
};

class BoardScene_BonusQuestPopupController : public BoardPopup {
 public:
  struct PrizeSlot {
    Ref<Object> root;
    Ref<Image> image;
    Ref<Text> text;
  };

  // Brings the quests up to date and lists them, those with a prize to collect first.
  void UpdateData();
  void ClosePopup() override;
  void SetCloseHandler(Action handler) { mCloseHandler = std::move(handler); }
  void Receive();

  Ref<Object> hint, detail;  // one or the other shows
  Ref<Text> title_text, date_text, recieved_text;
  std::vector<PrizeSlot> prizes;
  Ref<Button> get_button;

 private:
  void Start() override;
  void AddRow(const BonusQuestAbout& quest);
  void ShowDetail(const BonusQuestAbout& quest, GoalRow& row);
  void ClearSelection();

  std::optional<BonusQuestAbout> selected_;
  Action mCloseHandler;
};

// "Another 31 minutes": rounded up, in the largest unit that fits.
std::string QuestCountDown(double seconds);

}  // namespace marl
