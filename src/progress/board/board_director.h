// The notice board: how far it is to the next rank, the badges, the bonus quests and the event notice.
// It only reads progress; ranks and badges are awarded when a scene loads.
#pragma once

#include "progress/board/board_popups.h"

namespace marl {

class BoardScene_GameDirector : public Component {
 public:
  enum Notice { kRank = 1, kBadges, kBonusQuests, kEvent };

  void ShowPopup(int popup_no);
  void UpdateBonusStatus();
  static bool CheckAllFinished();
  void OpenOfferWall();

  Ref<BoardScene_RankupPopupController> rank_popup;
  Ref<BoardScene_BadgePopupController> badge_popup;
  Ref<BoardScene_BonusQuestPopupController> bonus_quest_popup;
  Ref<BoardScene_EventPopupController> event_popup;

  Ref<theme::BarView> rank_quest_bar, badge_quest_bar;
  Ref<Text> rank_quest_status_text, badge_quest_status_text, bonus_quest_status_text, event_status_text;
  Ref<Image> rank_image;
  Ref<Object> bonus_quest_button, bonus_quest_status_image, bonus_quest_all_complete_check_mark, success_legend_text;

 private:
  void Start() override;
  void Teach();
};

void BuildBoardScene();

}  // namespace marl
