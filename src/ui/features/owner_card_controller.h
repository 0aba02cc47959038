// An owner's card: name, rank and figures on the front, the sixteen badges on the back.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"

namespace marl {

class OwnerCardController : public Component {
 public:
  // Owner 0 is the player; any other is asked of the server.
  static void ShowOwnerCard(int owner_no = 0, bool is_test = false);
  // The fields of an owner's profile; none after a failure, which shows its own popup.
  static Task<std::vector<std::string>> GetOwnerCardInfo(int target_owner_no);

  // For the controls
  Task<> RotateCard();
  void Close();
  void ShowBadgeInfo(int badge_no);
  void CloseBadgeInfo();

  // Set by the layout
  Ref<Image> panel, rank_image, badge_image;
  Ref<Object> front_panel, back_panel, badge_info_panel, tmp_image, owner_rank_text_tmp_image, tmp_text_image;
  Ref<Text> owner_name_text, owner_rank_text, play_day_text, ship_kind_num_text, total_point_text, ranking_text,
      pair_num_text;
  Ref<Text> badge_title_text, badge_detail_text, status_text;
  std::vector<Ref<Text>> card_texts;            // all that is printed on the card
  std::vector<Ref<Button>> badge_button_array;  // badge 1 first
  std::vector<Ref<Object>> tmp_badge_marks;     // likewise

 private:
  struct Profile {
    std::string name;
    int rank = 1, days = 0, kinds = 0, points = 0, ranking = 0, pairings = 0;
  };

  void ShowOwnCard();
  Task<> ShowOtherCard(int owner_no);
  void Open(const Profile& profile);
  void SetCardTextColor(int owner_rank);
  std::string RemainingText(int badge_no, int target) const;

  bool mIsFront = true, isRotate = false;
  int mOwnerRank = 1;
};

Ref<OwnerCardController> BuildOwnerCard(Object& parent);

}  // namespace marl
