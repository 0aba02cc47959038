// Choosing the items to take along, and using them up when the hunt starts.
#include "content/text/localization_manager.h"
#include "datastore/common.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig_data_manager.h"
#include "hunt/hunt_common_script.h"
#include "hunt/hunt_game_director.h"
#include "hunt/hunt_screen_parts.h"
#include "hunt/hunt_texts.h"
#include "hunt/hunt_ui_manager.h"
#include "ui/features/buy_item_popup_controller.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/popups/info_canvas_controller.h"
#include "ui/sound/sound_controller.h"
#include "ui/tutorial/tutorial_manager.h"

namespace marl {
namespace {

OtherDataManager& Stock() { return OtherDataManager::GetInstance(); }

}  // namespace

bool Hunt_UIManager::HaveMushroom() {
  for (int mushroom = item::kFirstMushroom; mushroom <= item::kLastMushroom; ++mushroom) {
    if (Stock().Owns(mushroom)) return true;
  }
  return false;
}

// This must run before the other item methods, because it fills the values they read: the map
// IsUseless looks in, each Remain, and the resting height UsingIcon returns to. Mushrooms get a
// second listener, so OnMushroomTapped can explain a refusal that OnItemChanged passes over.
void Hunt_UIManager::SetUpItems() {
  is_mushroom_use_ = PigDataManager::GetInstance().CheckMusroom(static_cast<int>(HuntGameDirector::huntmode),
                                                                HuntCommonScript::Instance->IsRareHunt());
  for (ItemTog& itemtog : ItemtogArray) {
    itemtog.Remain = Stock().GetUserItemNum(itemtog.ItemNum);
    // The height is read before a bob can start. Taken halfway through one, it would shift the
    // rest position for good.
    itemtog.OriPosY = itemtog.picture->object().LocalPosition().y;
    // The listeners hold references into ItemtogArray, so its elements must stay where they are
    // once this has run.
    itemtog.tog->on_changed.Add(this, [this, &itemtog](bool) { OnItemChanged(itemtog); });
    if (itemtog.ItemNum < item::kFirstMushroom) continue;
    auto& tapped = itemtog.tog->object().Add<PointerTrigger>()->On(PointerEvent::kClick);
    tapped.Add(this, [this, &itemtog](const UiPointer&) { OnMushroomTapped(itemtog); });
  }
  UpdateTextShow();
  CheckTog();
  if (TutorialManager::IsEndTutorial(tutorial::kHuntEnd) && !HuntGameDirector::IsPractice() &&
      Mushroom_Root->ActiveSelf()) {
    DelaySeconds(0.1f, [this] { GuideToMushrooms(); });
  }
}

void Hunt_UIManager::GuideToMushrooms() {
  Tutorials().ShowOnce(tutorial::kMushroomButton, [self = Ref<Hunt_UIManager>(this)] {
    if (!self) return;
    hunt::Spotlight(*self->Mushroom_Root, 0, {1400, 700}, 0.85f, {-50, 0});
    self->DelaySeconds(2.25f, hunt::EndSpotlight);
  });
}

// A mushroom missing from the map counts as useless, just like one marked false. Items numbered
// below kFirstMushroom are not judged by the map at all.
bool Hunt_UIManager::IsUseless(const ItemTog& itemtog) const {
  const auto found = is_mushroom_use_.find(itemtog.ItemNum);
  return itemtog.ItemNum >= item::kFirstMushroom && (found == is_mushroom_use_.end() || !found->second);
}

void Hunt_UIManager::OnItemChanged(ItemTog& itemtog) {
  PlaySound(hunt::kSelectSound);
  if (hunt::IsMultiTouch()) return;
  // The offer comes before CheckTog because it takes the tick off again. With Remain 0 and a fresh
  // tick, CheckTog then finds the toggle off and starts no bob.
  if (itemtog.Remain <= 0 && itemtog.CanBuy && itemtog.tog->IsOn()) OfferToBuy(itemtog);
  CheckTog();
  if (const auto about = Stock().GetItemAbout(itemtog.ItemNum)) ItemDescribeText->SetText(about->about);
  UpdateTextShow();
}

void Hunt_UIManager::OfferToBuy(ItemTog& itemtog) {
  // Closing the offer answers nothing, and must not leave a tick on what the player does not have.
  itemtog.tog->SetOnSilently(false);
  // Both answers end here and both count the stock afresh; only the tick differs. The manager is
  // tested before itemtog is touched, since the popup can answer after this screen has gone.
  const auto bought = [&itemtog, self = Ref<Hunt_UIManager>(this)](bool use) {
    if (!self) return;
    itemtog.Remain = Stock().GetUserItemNum(itemtog.ItemNum);
    self->CheckTog();
    self->UpdateTextShow();
    // The tick comes after Remain is renewed. A listener that still saw 0 would open the offer
    // once more.
    itemtog.tog->SetOn(use);
  };
  BuyItemPopupController::ShowItemPopup(
      Common::ITEM, itemtog.ItemNum, [bought] { bought(false); }, [bought] { bought(true); }, 1);
}

void Hunt_UIManager::OnMushroomTapped(ItemTog& itemtog) {
  constexpr int kFontSize = 50;
  if (IsUseless(itemtog)) {
    Messages().ShowOKMessage(Tr("hunt", hunt_text::kUselessMushroom), {}, true, kFontSize);
    return itemtog.tog->SetOn(false);
  }
  // One that is merely out of stock stays ticked: the start uses only what is there.
  if (itemtog.Remain <= 0 && !itemtog.CanBuy && itemtog.tog->IsOn()) {
    Messages().ShowOKMessage(Tr("hunt", hunt_text::kNoMushroom), {}, true, kFontSize);
  }
}

// TogState remembers that a picture is bobbing, so repeated calls neither restart the bob nor kill
// the short move back to rest. The bob starts only for a ticked, usable item and stops when the
// tick goes.
void Hunt_UIManager::CheckTog() {
  for (ItemTog& itemtog : ItemtogArray) {
    const bool usable = itemtog.Remain > 0 && !IsUseless(itemtog);
    itemtog.Mask->SetActive(!usable);
    if (itemtog.tog->IsOn() && !itemtog.TogState && usable) UsingIcon(itemtog);
    if (!itemtog.tog->IsOn() && std::exchange(itemtog.TogState, false)) KillTweens(itemtog.picture->object());
  }
}

void Hunt_UIManager::UsingIcon(ItemTog& itemtog) {
  constexpr float kBob = 15, kSeconds = 0.2f;
  itemtog.TogState = true;
  Object& picture = itemtog.picture->object();
  KillTweens(picture, true);
  // The bob swings between OriPosY and 15 above it, 0.2 seconds each way, until it is killed. As
  // that can happen at any height, OnKill eases the picture back to rest.
  TweenLocalMove(picture, Axis::kY, itemtog.OriPosY + kBob, kSeconds)
      .SetEase(Ease::kInSine)
      .SetLoops(-1, Loop::kYoyo)
      .OnKill([&picture, rest = itemtog.OriPosY] { TweenLocalMove(picture, Axis::kY, rest, kSeconds); });
}

void Hunt_UIManager::UpdateTextShow() {
  for (const ItemTog& itemtog : ItemtogArray) {
    // A tick counts as one already taken: 3 in stock shows 2. A ticked mushroom with none in stock
    // would give -1, hence the floor at 0.
    itemtog.CountText->SetText(std::to_string(std::max(0, itemtog.Remain - itemtog.tog->IsOn())));
  }
}

void Hunt_UIManager::CancelItemSelection() {
  CommonUIManager::Instance->BarMainControl(Tr("hunt", hunt_text::kHunt));
  HuntCommonScript::Instance->SetSelectItem(false);
  for (ItemTog& itemtog : ItemtogArray) itemtog.tog->SetOn(false);
}

bool Hunt_UIManager::UseIfChosen(int item_no, Image& status) {
  // The item must have an entry in ItemtogArray, because the result of the search is used
  // unchecked.
  const ItemTog& itemtog = *std::ranges::find(ItemtogArray, item_no, &ItemTog::ItemNum);
  const bool chosen = itemtog.tog->IsOn() && itemtog.Remain > 0;
  status.object().SetActive(chosen);
  if (!chosen) return false;
  status.SetSprite(itemtog.picture->sprite);
  // Only the stored number goes down, while Remain keeps its old value. Calling this twice for one
  // item therefore takes two.
  Stock().SetUserItemNum(item_no, Stock().GetUserItemNum(item_no) - 1);
  return true;
}

// The result is the mushroom's place counted from 1, so the third gives 3 and 0 means none. The
// search stops at the first one used: a further call would hide MushroomImg again.
int Hunt_UIManager::MushroomCheck() {
  for (int mushroom = item::kFirstMushroom; mushroom <= item::kLastMushroom; ++mushroom) {
    if (UseIfChosen(mushroom, *MushroomImg)) return mushroom - item::kFirstMushroom + 1;
  }
  return 0;
}

std::optional<int> Hunt_UIManager::AppleCheck() {
  // Green is asked first. If both apples are ticked, only the green one is used up and the red
  // stays in stock.
  if (UseIfChosen(item::kGreenApple, *AppleImg)) return PigData::kMale;
  if (UseIfChosen(item::kRedApple, *AppleImg)) return PigData::kFemale;
  return std::nullopt;
}

bool Hunt_UIManager::SnailCheck() { return UseIfChosen(item::kSnail, *SnailImg); }

bool Hunt_UIManager::BowCheck() {
  const bool rainbow = UseIfChosen(item::kBow, *BowImg);
  // UseIfChosen hides the picture when the item is not chosen, but a bow is needed either way, so
  // it is shown again afterwards.
  BowImg->object().SetActive(true);
  for (const auto& picture : {BowImg, RemainBowImg}) picture->SetSprite(rainbow ? BowRainBowSp : BowNormalSp);
  return rainbow;
}

}  // namespace marl
