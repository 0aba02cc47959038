// The popups that announce progress in any scene: a new rank, a badge, a gift, and the day's login bonus.
// Each show operation returns at once. Its handler may be absent; it runs when the popup has closed, or at once when
// there is nothing to show.
#pragma once

#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"
#include "progress/rewards/reward.h"

namespace marl {

// What the three share: the panel drops in, the prize turns once, and only then can it be closed.
class AnnouncementPopup : public Component {
 public:
  Ref<Object> panel, frame;  // what drops, and what turns

  virtual void Close();

 protected:
  Task<> Present(Action handler);
  bool BeginClosing();  // false while the prize still moves
  void Remove();

  Action mHandler;
  bool CanRemove = false;

 private:
  virtual void OnTurnStarted();
  virtual void OnTurnEnded() {}
  virtual void OnClosed() { CallIfSet(std::exchange(mHandler, nullptr)); }
};

class RankPopupController : public AnnouncementPopup {
 public:
  static void ShowRankPopup(int rank, Action handler);

  Ref<Text> rankup_text, detail_text;
  Ref<Image> rank_image;

 private:
  void OnClosed() override;
};

class BadgePopupController : public AnnouncementPopup {
 public:
  static void ShowBadgePopup(int badge_no, Action handler);

  Ref<Text> name_text, detail_text;
  Ref<Image> image;
};

class BonusPopupController : public AnnouncementPopup {
 public:
  // These credit the gift inside the call. `kind` is Common::SEED, ITEM or POINT; an empty text keeps the popup's own.
  static void ShowBonusPopup(int kind, int item_no, int count, Action handler);
  static void ShowBonusPopup(const std::string& message, int kind, int item_no, int count, Action handler);
  static void ShowBonusTitlePopup(const std::string& title, const std::string& message, int kind, int item_no,
                                  int count, Action handler);
  static void ShowRankupBonusPopup(int rank_no, Action handler);
  // The numbers are items, or seeds plus 10000; the list is that of the coming days.
  static void ShowLoginBonusPopup(int item_no, int count, const std::vector<int>& bonus_list, Action handler);

  // One popup after another, for rewards that ClaimRewards has credited.
  static void ShowClaimed(const std::string& title, const std::string& message, std::vector<Reward> rewards,
                          Action handler);

  void Close() override;
  void WatchAdToDouble();

  Ref<Text> ribbon_text, item_text, num_text, point_text;
  Ref<Image> item_image;
  Ref<Object> item_num;   // the tag that carries num_text, "x" and the count
  Ref<Object> point_num;  // the tag that carries point_text, the points alone

  // The login bonus only
  Ref<Object> next_item_list;
  std::vector<Ref<Image>> next_item_image_array;
  Ref<Button> show_ad_button;

 private:
  void Show(const Reward& reward, const std::string& name, Action handler);
  void GetBonusTwice();
  void OnTurnStarted() override {}
  void OnTurnEnded() override;

  Reward reward_;
};

// What a rank opens to the player; empty outside 2 to 7.
std::string RankPerksText(int rank);

// Each starts with its panel hidden.
Ref<RankPopupController> BuildRankPopup(Object& parent);
Ref<BadgePopupController> BuildBadgePopup(Object& parent);
Ref<BonusPopupController> BuildBonusPopup(Object& parent);
Ref<BonusPopupController> BuildLoginBonusPopup(Object& parent);

}  // namespace marl
