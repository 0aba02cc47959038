/*
 * Runs the arrival card and the naming panel from the first showing to the change of scene.
 * ShowArrivalPopup stores the pig's place and then wires the buttons, while PreviewArrivalPopup
 * stores nothing and passes the answers to the upcalls; both end in Present, which fills the card
 * and starts its animations. TakeHome and Exhibit leave through CloseCard, and TakeHome may go
 * through the naming panel before it changes the scene. The same objects serve one pig after
 * another, so each showing has to reset captions, handlers, tweens and visibility.
 */
#include "ui/features/pig_modal_panel_controller.h"

#include "content/text/localization_manager.h"
#include "datastore/common.h"
#include "engine/base/text.h"
#include "engine/canvas/canvas_tweens.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig_data_manager.h"
#include "gamestate/scene_names.h"
#include "ui/popups/common_animation.h"
#include "ui/popups/info_canvas_controller.h"
#include "ui/scenes/change_scene.h"
#include "ui/sound/sound_controller.h"
#include "ui/tutorial/tutorial_manager.h"
#include "ui/upcalls.h"

namespace marl {
namespace {

using gamestate::Store;

// Keys of the "common" texts
constexpr int kYes = 49, kNo = 50, kNoPasture = 86, kNeedsPasture = 87, kTakeHome = 88, kToAuction = 89;
constexpr int kEatsAnything = 90, kLikesSeveral = 91, kLikesOne = 92, kDefaultTitle = 111, kLetWait = 112;

constexpr int kExhibitLimitError = 33, kNameTooLongError = 82, kNameCharacterError = 83;
constexpr int kSelectSound = 0, kMaxNameLength = 8;
constexpr Color kLitStar = Rgb(0xe68278), kEventStar = Rgb(0x6fc1d8), kUnlitStar = Rgb(0xb4b4b4);

PigDataManager& Pigs() { return PigDataManager::GetInstance(); }

// Replaces the button's action instead of adding one. Without the Clear, a tap would also run the
// action left by the pig shown before.
void OnTap(Button& button, Action action) {
  button.on_click.Clear();
  button.on_click.Add(button, std::move(action));
}

}  // namespace

void PigModalPanelController::Awake() {
  // The toggle asks for no more naming, so the setting is its opposite: switched on, it stores
  // false.
  NextNoShowToggle->on_changed.Add(this, [](bool on) { OtherDataManager::GetInstance().SetEditPigNameAtArrival(!on); });
}

void PigModalPanelController::ShowArrivalPopup(int pig_no, std::optional<PigData> pig_data,
                                               const std::string& SetTitleText, Action LeftButEvent,
                                               const std::string& hint_text, bool ParticlePlay) {
  // The stored record is needed even when the caller passes pig_data. Without it nothing is moved,
  // shown or called.
  const std::optional<PigData> stored = Pigs().GetPigData(pig_no);
  if (!stored) return;
  auction_button->object().SetActive(!Pigs().IsEvent(stored->bType) && OtherDataManager::GetInstance().IsAuction() &&
                                     !ui::upcalls().IsEventHunt());

  // The pig gets its place now, so that it is not lost if the game ends before the player has chosen.
  const bool farm_is_full = Pigs().IsFarmFull();
  // The place and the entry in the waiting list are written together. farm_is_full was read before
  // the move, which could itself fill the farm, and the same answer picks the caption and the
  // handler below, so the button says what was really stored.
  Store().Transaction([&] {
    Pigs().ChangePlace(pig_no, farm_is_full ? PigPlace::WAIT_ARRIVAL : PigPlace::FARM);
    if (farm_is_full) Pigs().RegWaitPiglet(pig_no);
  });

  arrival_button_text->SetText(Tr("common", farm_is_full ? kLetWait : kTakeHome));
  auction_button_text->SetText(Tr("common", kToAuction));
  OnTap(*arrival_button, [=, this] { TakeHome(pig_no, farm_is_full, LeftButEvent); });
  OnTap(*auction_button, [=, this] { Exhibit(pig_no); });
  // The caller's pig_data changes only what the card displays; the move and the auction button
  // went by the stored record.
  Present(pig_data.value_or(*stored), SetTitleText, hint_text, ParticlePlay);
}

void PigModalPanelController::PreviewArrivalPopup(int pig_no, const PigData& pig_data, const std::string& SetTitleText,
                                                  const std::string& hint_text) {
  arrival_button_text->SetText(Tr("common", kYes));
  auction_button_text->SetText(Tr("common", kNo));
  // An earlier ShowArrivalPopup may have hidden this button, and here it carries the second
  // answer.
  auction_button->object().SetActive(true);
  // The pig is copied into the handler, because the caller's reference may be gone when the tap
  // comes.
  OnTap(*arrival_button, [pig_no, pig_data] {
    ui::upcalls().KeepCaughtPig(pig_no, pig_data);
    if (ui::upcalls().IsHuntCatchLesson()) {
      Tutorials().SetEndTutorial(tutorial::kHunt);
      Tutorials().SetEndTutorial(tutorial::kHuntEnd);
    }
    PlaySound(kSelectSound);
  });
  OnTap(*auction_button, [] {
    ui::upcalls().ReleaseCaughtPig();
    PlaySound(kSelectSound);
  });
  Present(pig_data, SetTitleText, hint_text, true);
}

void PigModalPanelController::Present(const PigData& pig, const std::string& title, const std::string& hint,
                                      bool celebrate) {
  // An unknown kind ends the call before any part of the card changes or opens.
  const std::optional<PigAboutData> kind = Store().GetPigAbout(pig.bType);
  if (!kind) return;
  const bool is_legend = Pigs().IsLegend(pig.bType);

  TitleText->SetText(title.empty() ? Tr("common", kDefaultTitle) : title);
  HintText->SetText(hint);
  // The comparison gives 0 or 1, so SexOrder needs two sprites, and any value but kFemale takes
  // the first.
  Sex->sprite = SexOrder[pig.sex == PigData::kFemale];
  weight->SetText(FormatFixed(Pigs().GetPigWeightByPigKind(pig.bType, pig.nType, pig.weight), 1) + "kg");
  const size_t likes = kind->eatable.size();
  graze->SetText(is_legend ? "？" : Tr("common", kind->isExer ? kNeedsPasture : kNoPasture));
  // An empty list of foods means that the pig eats anything; one entry and several entries each
  // have their own text. A legend keeps both facts secret.
  memo->SetText(is_legend ? "？" : Tr("common", likes == 0 ? kEatsAnything : likes == 1 ? kLikesOne : kLikesSeveral));
  SetRareImg(pig, *kind);
  SetStarAnimation(is_legend, pig, *kind);
  ui::upcalls().WatchPig(pig.nType, *PigRawImg);

  const Ref<Object> card = arrival_panel;
  // A sequence left from an earlier showing would go on scaling the card against the new one.
  KillTweens(card);
  CommonAnimation::Instance().PopUp(card, true, true, [card] { card->SetLocalScale(0.9f); }, false, 0, true);
  // The confetti starts after 0.2 s, then the card swells to 1.14, dips to 0.96 and settles at 1.
  // That ends at 0.2 + 0.4 + 0.1 + 0.1 = 0.8 s, just when the badge of SetRareImg comes in.
  Sequence(card)
      .AppendInterval(0.2f)
      .AppendCallback(celebrate ? play_particle : [] {})
      .Append(TweenScale(*card, Vec3(1.14f), 0.4f).SetEase(Ease::kInQuint))
      .Append(TweenScale(*card, Vec3(0.96f), 0.1f).SetEase(Ease::kInCubic))
      .Append(TweenScale(*card, Vec3(1), 0.1f).SetEase(Ease::kInOutBack));
}

void PigModalPanelController::SetRareImg(const PigData& pig, const PigAboutData& kind) {
  constexpr int kLowestBadge = 3, kHighestBadge = 5;
  std::optional<Rarity> rarity;
  // Relies on the first three enumerators being in order of rarity: 3 gives kRare, 5 gives
  // kUltraRare, 6 is capped to 5, and 2 gives no badge. The checks that follow overrule this, the
  // legend last, so it also wins over the monthly pig.
  if (kind.rare >= kLowestBadge) rarity = static_cast<Rarity>(std::min(kind.rare, kHighestBadge) - kLowestBadge);
  if (Pigs().IsMonthly(pig.bType)) rarity = Rarity::kMonthly;
  if (Pigs().IsLegend(pig.bType)) rarity = Rarity::kLegend;

  KillTweens(RareImg);
  RareImg->SetActive(rarity.has_value());
  // By now the old badge is hidden and its tweens are dead, so a common pig shows nothing of the
  // pig before.
  if (!rarity) return;
  show_rarity(*rarity);
  FadeGroup& fade = *RareImg->GetOrAdd<FadeGroup>();
  // The badge waits unseen at three times its size, then appears almost at once and shrinks into
  // place like a stamp.
  fade.alpha = 0;
  RareImg->SetLocalScale(3);
  Sequence(RareImg)
      .AppendInterval(0.8f)
      .Append(TweenAlpha(fade, 1, 0.01f))
      .AppendCallback([] { PlaySound("jyaan"); })
      .Append(TweenScale(*RareImg, Vec3(1), 0.2f));
}

void PigModalPanelController::SetStarAnimation(bool isLegend, const PigData& pig, const PigAboutData& kind) {
  // The stars share one parent, so hiding it hides them all. The array must not be empty.
  star_array.front()->object().Parent()->SetActive(!isLegend);
  RareImgText->SetText(isLegend ? "？？？？？" : "");
  for (int i = 0; i < std::ssize(star_array); ++i) {
    // A rarity of 3 lights the stars at 0, 1 and 2. The event colour replaces only the lit one.
    star_array[i]->color = i >= kind.rare ? kUnlitStar : Pigs().IsEvent(pig.bType) ? kEventStar : kLitStar;
    Object& star = star_array[i]->object();
    KillTweens(star);
    // Each star starts 0.2 s after the one before it: the first at 0.2 s, the fifth at 1.0 s, done
    // at 1.3 s.
    Sequence(star.SetLocalScale(0))
        .AppendInterval(0.2f + 0.2f * i)
        .Append(TweenScale(star, Vec3(1.4f), 0.2f))
        .Append(TweenScale(star, Vec3(1), 0.1f));
  }
}

void PigModalPanelController::CloseCard(Action then) {
  // The opening sequence may still be running when the player taps, and would keep changing the
  // scale while the card closes.
  KillTweens(arrival_panel);
  CommonAnimation::Instance().PopDown(arrival_panel, true, std::move(then));
}

void PigModalPanelController::TakeHome(int pig_no, bool farm_is_full, Action when_full) {
  PlaySound(kSelectSound);
  // With a full farm the pig stays on the waiting list: it gets no arrival date, no naming and no
  // change of scene, and the caller's action decides what comes next. With room on the farm that
  // action is not used.
  if (farm_is_full) return CloseCard(std::move(when_full));
  CloseCard([this, pig_no] {
    // The arrival date is set here and not at the tap, so time spent on the naming panel comes
    // before it.
    const Action go_home = [pig_no] {
      Pigs().SetArrivalDate(pig_no, gamestate::UtcNowText());
      ChangeScene::instance->Change(scene_name::kFarm);
    };
    if (!OtherDataManager::GetInstance().IsEditPigNameAtArrival()) return go_home();
    ShowEditNamePanel(pig_no, go_home);
  });
}

Task<> PigModalPanelController::Exhibit(int pig_no) {
  if (ui::upcalls().IsEventHunt()) co_return;
  PlaySound(kSelectSound);
  // Reaching the limit is enough to refuse: with a limit of 3, the third pig is accepted and the
  // fourth is not. The check comes before the buttons are switched off, so the player can still
  // take the pig home.
  if (std::ssize(Store().GetExhibitAuctionList(0)) >= Store().GetUserDefaultInt("exhibitmax")) {
    Messages().ShowError(kExhibitLimitError);
    co_return;
  }
  // The card stays until the server has taken the pig: in the hunt it is the only way on.
  for (const auto& button : {arrival_button, auction_button}) button->SetInteractable(false);
  // Both buttons are off during the wait, so a second tap can neither send the pig again nor take
  // it home meanwhile.
  const bool exhibited = co_await Pigs().SendAuctionPigData(pig_no);
  if (exhibited) CloseCard({});
  // Switched on again after success as well, because the next pig uses the same buttons.
  for (const auto& button : {arrival_button, auction_button}) button->SetInteractable(true);
}

void PigModalPanelController::ShowEditNamePanel(int pig_no, Action handler) {
  NameInput->SetText("");
  // Set silently, because on_changed would take the false for an answer of the player and switch
  // naming at arrival on again.
  NextNoShowToggle->SetOnSilently(false);
  // Without a record only the picture is left as it was; the panel opens all the same.
  if (const auto pig = Store().GetPigData(pig_no)) ui::upcalls().WatchPig(pig->nType, *NamePigImg);
  OnTap(*EditNameOKButton, [=, this] {
    PlaySound("click");
    CheckInputName(pig_no, handler);
  });
  CommonAnimation::Instance().PopUp(EditNamePanel, true, true, {}, false, 0, true);
}

void PigModalPanelController::CheckInputName(int pig_no, Action handler) {
  const std::string name = NameInput->GetText();
  // The length counts UTF-16 units, so eight ordinary letters pass and nine do not, while a
  // character outside the basic plane counts as two. After either error the panel stays open, and
  // the button still holds its own copy of the handler for the next try.
  if (Utf16Length(name) > kMaxNameLength) return Messages().ShowError(kNameTooLongError);
  if (Common::ContainsSpecialCharacter(name)) return Messages().ShowError(kNameCharacterError);
  // Stored before the panel closes, so the handler already finds the new name.
  Pigs().SetPigName(pig_no, name);
  CommonAnimation::Instance().PopDown(EditNamePanel, true, std::move(handler));
}

}  // namespace marl
