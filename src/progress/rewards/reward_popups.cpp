/*
 * Shows popups for ranks, badges and gifts, each with a handler that carries on once it has
 * closed. A Show method builds the popup, fills it and calls Present, which brings it in and only
 * then lets it be closed; Close leads through Remove to OnClosed. Gifts are credited before their
 * popup appears, so the popup merely reports them, except for the doubling, which credits a second
 * time. Where there is nothing to show, the handler is called at once, so a chain of popups
 * doesn't stall.
 */
#include "progress/rewards/reward_popups.h"

#include "content/text/localization_manager.h"
#include "datastore/common.h"
#include "engine/canvas/canvas_tweens.h"
#include "gamestate/owner.h"
#include "ui/ads/ad_manager.h"
#include "ui/kit/ui_lock_control.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/popups/common_animation.h"
#include "ui/sound/sound_controller.h"
#include "ui/tutorial/tutorial_manager.h"

namespace marl {
namespace {

constexpr float kPulse = 1.05f, kPulseSeconds = 0.08f;
constexpr int kFirstSeedCode = 10000;

struct RankAward {
  int rank, detail_key, ticket, count;
};
// Ranks that are not listed have no perks text, no popup and no gift.
constexpr RankAward kRankAwards[] = {
    {2, 53, item::kHuntTicket, 1},     {3, 54, item::kHuntTicket, 3},      {4, 55, item::kRareHuntTicket, 1},
    {5, 56, item::kRareHuntTicket, 2}, {6, 108, item::kRareHuntTicket, 3}, {7, 109, item::kRareHuntTicket, 5},
};

const RankAward* AwardFor(int rank) {
  const auto found = std::ranges::find(kRankAwards, rank, &RankAward::rank);
  return found == std::end(kRankAwards) ? nullptr : found;
}

// Login gifts carry seeds and items in one number: 42 is item 42, and 10003 is seed 3.
Reward LoginReward(int code, int count) {
  if (code < kFirstSeedCode) return {Common::ITEM, code, count};
  return {Common::SEED, code - kFirstSeedCode, count};
}

Object& Front() { return *CommonUIManager::Instance->FrontCanvasChild; }

}  // namespace

// ---- Showing and closing

Task<> AnnouncementPopup::Present(Action handler) {
  mHandler = std::move(handler);
  co_await Seconds(0.1f);
  panel->SetActive(true);
  // Starts one popup height away from its resting place, from which the tween below brings it to
  // 0.
  RectOf(panel).SetAnchoredPosition({0, RectOf(*this).Size().y});
  co_await WhenCalled(
      [this](Action up) { CommonAnimation::Instance().PopUp(object(), true, true, up, false, 0, true); });
  co_await TweenAnchoredPosition(*panel, Axis::kY, 0, 0.3f).SetEase(Ease::kOutBack);
  OnTurnStarted();
  co_await TweenLocalRotate(*frame, {0, 360, 0}, 0.5f, Turn::kFull).SetEase(Ease::kLinear);
  // Until the turn is over, BeginClosing refuses, so an early tap can't close a popup that is
  // still coming in.
  CanRemove = true;
  OnTurnEnded();
}

void AnnouncementPopup::OnTurnStarted() { PlaySound("levelup"); }

bool AnnouncementPopup::BeginClosing() {
  // Taking the flag lets one call through; a second tap during the closing animation gets false
  // and does nothing.
  if (!std::exchange(CanRemove, false)) return false;
  PlaySound("click");
  for (const auto& button : object().GetAllInChildren<Button>()) button->SetLock(kPanelLock, true);
  return true;
}

void AnnouncementPopup::Close() {
  if (!BeginClosing()) return;
  panel->SetLocalScale(kPulse);
  TweenScale(*panel, Vec3(1), kPulseSeconds).OnComplete([this] { Remove(); });
}

void AnnouncementPopup::Remove() {
  const auto closed = [this] {
    Destroy(object());
    OnClosed();
  };
  CommonAnimation::Instance().PopDown(object(), true, closed, nullptr, 0);
}

// ---- Ranks and badges

std::string RankPerksText(int rank) { return AwardFor(rank) ? Tr("common", AwardFor(rank)->detail_key) : ""; }

// `rank` is the rank announced. For one without an award the handler runs at once.
void RankPopupController::ShowRankPopup(int rank, Action handler) {
  if (!AwardFor(rank)) return CallIfSet(handler);
  const auto popup = Instantiate(BuildRankPopup, Front());
  popup->rankup_text->SetText(Tr("common", 51, rank));
  popup->detail_text->SetText(RankPerksText(rank));
  popup->rank_image->sprite = RankIcon(rank);
  popup->Present(std::move(handler));
}

void RankPopupController::OnClosed() {
  constexpr int kFirstTaughtRank = 3, kLastTaughtRank = 6;
  // Emptied as it is taken, so the handler is passed on once, either to the tutorial or straight
  // to its call.
  const Action handler = std::exchange(mHandler, nullptr);
  // Goes by the player's present rank, not by the one announced. Rank 5 gives kRank3 + 2, so the
  // lessons for ranks 3 to 6 must be numbered in a row.
  const int rank = gamestate::OwnerRank(), lesson = tutorial::kRank3 + rank - kFirstTaughtRank;
  if (rank < kFirstTaughtRank || rank > kLastTaughtRank || TutorialManager::IsEndTutorial(lesson))
    return CallIfSet(handler);
  Tutorials().ShowTutorial(lesson, handler);
  // Marked as taught as soon as it has been started, without waiting for its end.
  Tutorials().SetEndTutorial(lesson);
}

void BadgePopupController::ShowBadgePopup(int badge_no, Action handler) {
  const std::vector<StringMap> rows = gamestate::Store().GetBadgeAbout(badge_no);
  if (badge_no == 0 || rows.empty()) return CallIfSet(handler);
  const auto popup = Instantiate(BuildBadgePopup, Front());
  popup->name_text->SetText(Tr("common", 139, rows.front().at("title")));
  popup->detail_text->SetText(rows.front().at("comment"));
  // A badge beyond the last one with a medal keeps the picture from the layout.
  if (badge_no <= badge::kLast) popup->image->sprite = LoadSprite(fmt::format("awards/medal{}", badge_no));
  popup->Present(std::move(handler));
}

// ---- Gifts

void BonusPopupController::ShowBonusPopup(int kind, int item_no, int count, Action handler) {
  ShowBonusTitlePopup("", "", kind, item_no, count, std::move(handler));
}

void BonusPopupController::ShowBonusPopup(const std::string& message, int kind, int item_no, int count,
                                          Action handler) {
  ShowBonusTitlePopup("", message, kind, item_no, count, std::move(handler));
}

void BonusPopupController::ShowBonusTitlePopup(const std::string& title, const std::string& message, int kind,
                                               int item_no, int count, Action handler) {
  const Reward reward{kind, item_no, count};
  // Must stay ahead of ShowClaimed, which only displays.
  CreditReward(reward);
  ShowClaimed(title, message, {reward}, std::move(handler));
}

void BonusPopupController::ShowRankupBonusPopup(int rank_no, Action handler) {
  const RankAward* award = AwardFor(rank_no);
  if (!award) return CallIfSet(handler);
  ShowBonusTitlePopup(Tr("common", 172), Tr("common", 173, rank_no), Common::ITEM, award->ticket, award->count,
                      std::move(handler));
}

// Shows the rewards one popup after another: for A and B, A's popup closes into a call with only
// B, and B's into one with an empty list, which runs the handler. It credits nothing, so callers
// must have done so. An empty title keeps the ribbon's own text, and an empty message gives way to
// the reward's name.
void BonusPopupController::ShowClaimed(const std::string& title, const std::string& message,
                                       std::vector<Reward> rewards, Action handler) {
  // Drops the rewards that CreditReward passes over, so nothing is announced that wasn't given.
  std::erase_if(rewards, [](const Reward& reward) { return !RewardName(reward); });
  if (rewards.empty()) return CallIfSet(handler);
  const auto popup = Instantiate(BuildBonusPopup, Front());
  if (!title.empty()) popup->ribbon_text->SetText(title);
  const Reward first = rewards.front();
  rewards.erase(rewards.begin());
  popup->Show(first, message.empty() ? *RewardName(first) : message,
              [=] { ShowClaimed(title, message, rewards, handler); });
}

void BonusPopupController::ShowLoginBonusPopup(int item_no, int count, const std::vector<int>& bonus_list,
                                               Action handler) {
  const Reward reward = LoginReward(item_no, count);
  const std::optional<std::string> name = RewardName(reward);
  if (!name) return CallIfSet(handler);
  CreditReward(reward);
  const auto popup = Instantiate(BuildLoginBonusPopup, Front());
  // Stops at the shorter of the two, so a list may have more or fewer days than the layout has
  // pictures. The count of 1 is a filler, as the icon doesn't depend on it.
  for (size_t day = 0; day < std::min(bonus_list.size(), popup->next_item_image_array.size()); ++day)
    SetRewardIcon(*popup->next_item_image_array[day], LoginReward(bonus_list[day], 1));
  popup->Show(reward, *name, std::move(handler));
}

void BonusPopupController::Show(const Reward& reward, const std::string& name, Action handler) {
  // Kept for the doubling, which credits it again and prints twice its count.
  reward_ = reward;
  SetRewardIcon(*item_image, reward);
  item_text->SetText(name);
  const bool is_points = reward.kind == Common::POINT;
  num_text->SetText(fmt::format("x{}", reward.count));
  item_num->SetActive(!is_points);
  // A layout may lack the points display; the item count is then still hidden for points.
  if (point_num) {
    point_text->SetText(std::to_string(reward.count));
    point_num->SetActive(is_points);
  }
  Present(std::move(handler));
}

// The gift's name, and the coming days where the layout has them, are revealed when the panel has
// stopped turning.
void BonusPopupController::OnTurnEnded() {
  PlaySound("one23");
  item_text->object().SetActive(true);
  if (next_item_list) next_item_list->SetActive(true);
}

// Swells, returns and shrinks to nothing in three steps of 0.08 seconds before the popup is
// removed.
void BonusPopupController::Close() {
  if (!BeginClosing()) return;
  Sequence(this)
      .Append(TweenScale(*panel, Vec3(kPulse), kPulseSeconds))
      .Append(TweenScale(*panel, Vec3(1), kPulseSeconds))
      .Append(TweenScale(*panel, Vec3(0), kPulseSeconds))
      .OnComplete([this] { Remove(); });
}

void BonusPopupController::WatchAdToDouble() {
  PlaySound("click");
  // With no advertisement ready, the player gets the double without watching one.
  if (!Ads().IsReadyAdMovie()) return GetBonusTwice();
  // An advertisement that was watched pays even if the popup has gone meanwhile.
  Ads().StartAdMovie([popup = Ref(this), reward = reward_] { popup ? popup->GetBonusTwice() : CreditReward(reward); });
}

void BonusPopupController::GetBonusTwice() {
  // Switching the button off doubles as the record that the bonus was doubled, so a second call
  // pays nothing.
  if (!std::exchange(show_ad_button->interactable, false)) return;
  // The first share was credited when the popup opened, so this adds only the second: a gift of 5
  // makes 10 in all, and the label ends at x10.
  CreditReward(reward_);
  Sequence(this)
      .Append(TweenScale(*item_num, Vec3(1), 0.05f))
      .Append(TweenScale(*item_num, Vec3(2.5f), 0.3f))
      .Append(TweenScale(*item_num, Vec3(1.5f), 0.1f))
      .OnComplete([this] { num_text->SetText(fmt::format("x{}", 2 * reward_.count)); });
}

}  // namespace marl
