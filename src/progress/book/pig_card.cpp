/*
 * Opens, fills, turns and closes the card of one kind. Open decides from the player's records
 * which face comes up and whether the card can be turned, and fills the front only for a shipped
 * kind. RotateCard swaps the faces halfway through a turn, and Close stops a running turn and
 * takes the model away.
 */
#include "progress/book/pig_card.h"

#include "content/text/localization_manager.h"
#include "datastore/common.h"
#include "gamestate/pig/pig_rules.h"
#include "gamestate/pig_data_manager.h"
#include "progress/rewards/reward.h"
#include "ui/popups/common_animation.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

constexpr int kSelectSound = 0;

PigDataManager& Pigs() { return PigDataManager::GetInstance(); }

}  // namespace

void PigCard::Open(PigStarInfo entry) {
  PlaySound(kSelectSound);
  const int kind = entry.pig_no;
  // An event kind counts as locked until the player has its recipe.
  const bool is_locked = Pigs().IsEvent(kind) && Pigs().GetMyRecipeNo(kind) == 0;
  const bool is_shipped = Pigs().GetPigShipmentSum(kind) > 0;
  AllPair_Badge->object().Parent()->SetActive(!is_locked);
  if (is_locked) {
    tree->ShowLocked(kind);
  } else {
    // Setting up the tree also tells whether its tabs are all complete, which lights this medal on
    // the front.
    AllPair_Badge->color = tree->BreedSetting(kind) ? kWhite : gray_color;
  }
  // Both faces have a turn button, and both disappear when there is only one face to see.
  for (const Ref<Button>& button : FrontAndBackBut) button->object().SetActive(is_shipped && !is_locked);
  // A card closed in mid-turn keeps the angle it had reached, so it is squared up again here.
  panel->SetLocalEuler(Vec3(0));
  ShowFace(is_shipped);
  CommonAnimation::Instance().PopUp(object(), true, true, {}, false, 0);
  if (is_shipped) ShowFront(entry);
}

void PigCard::ShowFront(PigStarInfo entry) {
  const int kind = entry.pig_no;
  const PigAboutData about = Pigs().GetPigAbout(kind).value_or(PigAboutData{});
  PigImage->ShowModel(kind);
  stars.RareChange(entry.rare, kind);
  LargeBadge->color = Pigs().IsLargeForBType(kind) ? kWhite : gray_color;
  SmallBadge->color = Pigs().IsSmallForBType(kind) ? kWhite : gray_color;

  Name->SetText(about.name);
  Note->SetText(about.zukan_comment);
  LifeSpan->SetText(Tr("book", 10, about.lifeSpan));
  const int shipped = Pigs().GetPigShipmentSum(kind);
  // One shipment takes its own singular text; 0 and larger counts share the other.
  SellValue->SetText(std::to_string(shipped) + Tr("book", shipped == 1 ? 1102 : 2));
  // The recorded weight is an amount over the adult base weight, which is added back for display.
  BestMass->SetText(FormatFixed(Pigs().GetMaxWeight(kind) + pig_rules::kAdultBaseWeight, 1) + "kg");
  BestSell->SetText(fmt::format("{}pt", Pigs().GetShipmentMaxPrice(kind)));
  RaisingWay->SetText(Tr("book", about.isExer ? 8 : 7));
  LikeFood->SetText(about.eatable.empty() ? Tr("book", 5) : "");
  // Icons beyond the kind's foods are hidden, because the slots are reused from card to card:
  // three foods fill the first three and switch off the rest.
  for (size_t i = 0; i < FavoriteFood_img.size(); ++i) {
    FavoriteFood_img[i]->object().SetActive(i < about.eatable.size());
    if (i < about.eatable.size()) SetRewardIcon(*FavoriteFood_img[i], {Common::FOOD, about.eatable[i]});
  }
}

void PigCard::ShowFace(bool front) {
  front_panel->SetActive(front);
  back_panel->SetActive(!front);
}

// The faces change while the card is edge on, and it opens out from the other side, so neither shows mirrored.
Task<> PigCard::RotateCard() {
  constexpr float kQuarterSeconds = 0.2f;
  // A press during either half of a turn is ignored, as a second turn would fight over the same
  // angle.
  if (IsTweening(panel)) co_return;
  PlaySound("whip-gesture1");
  const auto turn = [this](float from, float to) {
    return TweenValue<float>(panel, from, to, kQuarterSeconds, [this](float yaw) { panel->SetLocalEuler({0, yaw, 0}); })
        .SetEase(Ease::kLinear);
  };
  co_await turn(0, 90);
  // The card may have been closed during the first half; its faces must then stay as they are.
  if (!object().ActiveSelf()) co_return;
  ShowFace(!front_panel->ActiveSelf());
  // Starts at -90, not 90, and is not awaited: the task ends here while the tween runs on and
  // still holds off another press.
  turn(-90, 0);
}

// The card is made inactive before its tweens are killed, so a RotateCard that was waiting on one
// finds it inactive and stops.
void PigCard::Close() {
  PlaySound("cancel");
  object().SetActive(false);
  KillTweens(panel);
  PigImage->RemoveModel();
  CommonAnimation::Instance().PopDown(object(), true, {}, nullptr, 0);
}

}  // namespace marl
