/*
 * Holds the current event in event_about and drives the banner from it. StartEventBanner takes the
 * event and requests its picture, whose size then sets the banner's width and its two horizontal
 * positions. From Awake on, a change of the active scene runs ShowEventBannerManager, which
 * decides whether the banner shows, refreshes the score and the end mark, and moves the banner.
 * Without an event, updates and taps do nothing and the banner stays hidden.
 */
#include "progress/events/event_banner_manager.h"

#include "content/text/localization_manager.h"
#include "engine/scene/scenes.h"
#include "gamestate/event_data_manager.h"
#include "gamestate/scene_names.h"
#include "progress/events/event_popup_controller.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/tutorial/tutorial_manager.h"

namespace marl {

using Events = EventDataManager;

void Rovo_EventBannerManager::Awake() {
  BuildEventBanner(*this, *CommonUIManager::Instance->LeftUI);
  Scenes::ActiveChanged().Add(this, &Rovo_EventBannerManager::ShowEventBannerManager);
}

void Rovo_EventBannerManager::StartEventBanner() {
  event_about = Events::GetCurrentEventAbout();
  if (!event_about) return;
  Events::SetEventBanner(event_about->event_no, picture, [self = Ref(this)] {
    // The picture may come after the banner is gone, and a height of 0 would be a divisor in
    // FitPicture.
    if (!self || RectOf(self->picture).Size().y <= 0) return;
    self->FitBanner(RectOf(self->picture).Size());
    // The image's own size has to be read before this, as stretching ties it to the banner.
    RectOf(self->picture).Place(Placement::Stretch());
  });
}

void Rovo_EventBannerManager::FitBanner(Vec2 native_size) {
  constexpr float kUsualWidth = 345.5056f;
  const Vec2 size = FitPicture(native_size);
  // A 500 by 125 picture gives about 1.447, which moves the middle on the map from 201.4 to about
  // 291.5.
  const float widening = size.x / kUsualWidth;
  eventMapImageX = 201.4442f * widening;
  eventOtherImageX = 787.0757f * widening;
  RectOf(EventBannerBtn).SetSizeDelta(size);
}

Vec2 Rovo_EventBannerManager::FitPicture(Vec2 native_size) {
  constexpr float kHeight = 125;
  return {native_size.x / native_size.y * kHeight, kHeight};
}

void Rovo_EventBannerManager::UpdateEventScore() {
  if (!event_about) return;
  const int event_no = event_about->event_no, score = Events::GetEventScore(event_no);
  if (event_about->type == Events::SHIP_COUNT) {
    EventScoreText->SetText(std::to_string(score) + (score == 1 ? Tr("event", 1101) : Tr("common", 8)));
  } else if (event_about->type == Events::SHIP_10000KG) {
    EventScoreText->SetText(FormatEventScore(*event_about, score));
  } else if (event_about->type == Events::STAMP_RALLY) {
    const size_t kinds = Events::GetStampRallyShipmentPigs(event_no).size();
    EventScoreText->SetText(std::to_string(kinds) + (kinds == 1 ? Tr("event", 1102) : Tr("common", 200)));
  }
}

void Rovo_EventBannerManager::ControlEventBanner() {
  if (!event_about || OneTouch) return;
  EventEndObject->SetActive(false);
  // Stays null when there was no event to show, so the next tap tries again.
  OneTouch = EventPopupController::ShowEventPopup();
}

void Rovo_EventBannerManager::ShowEventBannerManager(const std::string& scene) {
  const bool shown = event_about && !scene_name::IsStartUp(scene) && scene != scene_name::kHuntPlay &&
                     TutorialManager::IsEndTutorial(tutorial::kBasicsComplete);
  EventBannerBtn->object().SetActive(shown);
  if (!shown) return;
  const bool entered = Events::IsEventEntry(event_about->event_no), over = PhaseOf(*event_about) == EventPhase::kEnded;
  UpdateEventScore();
  ControlScoreObject(entered && !over);
  // An entered event shows its score until the end, then this mark until it is settled.
  EventEndObject->SetActive(entered && over && !Events::IsEventEnd(event_about->event_no));
  PlaceEventBanner(*this, scene);
}

}  // namespace marl
