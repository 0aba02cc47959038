#include "trade/auction/auction_ui_manager.h"

#include "content/text/localization_manager.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

constexpr int kAllText = 1, kStarsText = 63, kColourText = 64, kOneStarText = 1001;  // the star names follow
constexpr float kSlideDistance = 365, kSlideSeconds = 0.2f;

}  // namespace

void AuctionUIManager::Start() {
  InitializeSearchButton();
  PreviewFlick->On(PointerEvent::kBeginDrag).Add(this, [](const UiPointer&) {});  // claims the drag
  PreviewFlick->On(PointerEvent::kEndDrag).Add(this, [this](const UiPointer& finger) {
    const float moved = finger.position.x - finger.press_position.x;
    if (moved != 0) HadaIroChangeByIntAdd(moved > 0 ? -1 : 1);
  });
}

auction::SearchInfo AuctionUIManager::ReadChoices() const {
  const auto is_on = [this](Filter filter) { return butChangeSpriteControl[filter]->IsOn; };
  const auto entry = [&](Filter filter, std::string text) { return is_on(filter) ? text : ""; };
  return {.color = PigColorCount,
          .rare_no = StarCount,
          .is_exer = entry(kPasture, "1,") + entry(kNoPasture, "0,"),
          .food_type = entry(kPicky, "1,") + entry(kVeryPicky, "2,") + entry(kEatsAnything, "3,"),
          .sex = is_on(kFemale) == is_on(kMale) ? "99"
                 : is_on(kFemale)               ? "1"
                                                : "0"};
}

void AuctionUIManager::InitializeSearchButton() {
  for (const Ref<ButtonChangeSpriteControl>& filter : butChangeSpriteControl) {
    filter->IsOn = false;
    filter->InitButState();
  }
  HadaIroChange(HadaIro::All);
  StarChange(0);
  StarButtonText->SetText(Tr("auction", kStarsText));
  ColorButtonText->SetText(Tr("auction", kColourText));
}

void AuctionUIManager::HadaIroChange(HadaIro hadaIro) {
  PigColorCount = mHadaIro = hadaIro;
  HadaIroChangeModel();
  MenuModeFn();
}

void AuctionUIManager::StarChange(int star) {
  StarCount = star;
  StarSearch->SetCount(star);
  StarButtonText->SetText(Tr("auction", star == 0 ? kAllText : kOneStarText + star - 1));
  MenuModeFn();
}

void AuctionUIManager::HadaIroChangeModel() {
  HadaIroText->SetText(HadaIroName(mHadaIro));
  PreviewKind->SetSprite(PigletPicture(HadaIroForm(mHadaIro)));
}

Task<> AuctionUIManager::HadaIroChangeByIntAdd(int FlickValue) {
  mHadaIro = static_cast<HadaIro>((static_cast<int>(mHadaIro) + FlickValue + kHadaIroCount) % kHadaIroCount);
  PushSound("pageturn1");
  const float exit_x = FlickValue > 0 ? -kSlideDistance : kSlideDistance;
  co_await TweenAnchoredPosition(PreviewKind->object(), Axis::kX, exit_x, kSlideSeconds).SetEase(Ease::kOutSine);
  RectTransform& rect = RectOf(PreviewKind);
  rect.SetAnchoredPosition({-exit_x, rect.AnchoredPosition().y});
  TweenAnchoredPosition(PreviewKind->object(), Axis::kX, 0, kSlideSeconds).SetEase(Ease::kInSine);
  HadaIroChangeModel();
}

void AuctionUIManager::StarChangeClickSound() { PlaySound("click", AudioState::DefendOverwrite); }
void AuctionUIManager::PushSound(const char* sound_name) { PlaySound(sound_name); }

void AuctionUIManager::MenuModeFn(Ref<Object> menu) {
  MenuModeGo->SetActive(static_cast<bool>(menu));
  for (const Ref<Object>& root : {HadaIroRoot, StarRoot}) root->SetActive(root == menu);
}

}  // namespace marl
