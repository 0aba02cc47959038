// The current event's banner on the overlay: its picture, the player's score, and a tap that opens the event popup.
// The first use of Instance() makes it; from then on it follows the scenes by itself.
#pragma once

#include "datastore/records.h"
#include "datastore/scene_singleton.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"

namespace marl {

class Rovo_EventBannerManager : public Rovo_SingletonObject<Rovo_EventBannerManager> {
 public:
  // Takes the event that is current now; the loading scene calls it once the event data is installed.
  void StartEventBanner();
  void UpdateEventScore();
  void ControlScoreObject(bool states) { EventScoreObject->SetActive(states); }
  void ControlEventBanner();

  // Set by the layout
  Ref<Button> EventBannerBtn;
  Ref<Image> picture;
  Ref<Object> EventScoreObject, EventEndObject;
  Ref<Text> EventScoreText;

 private:
  void Awake() override;
  void ShowEventBannerManager(const std::string& scene);

  std::optional<EventAbout> event_about;
  Ref<Component> OneTouch;  // the popup that it opened, while that is there

 public:
  // The banner stands 125 high in the shape of its picture; until one has come, the stand-in has a usual shape.
  static Vec2 FitPicture(Vec2 native_size);
  // Takes the size of a picture that has come, and where that size puts the banner.
  void FitBanner(Vec2 native_size);
  // The middle of the banner, right and down from the screen's top left corner; a wider picture stands further in.
  float eventMapImageX = 0, eventOtherImageX = 0;
  static constexpr float kMapImageY = -249.1281f, kOtherImageY = -81.35722f;
};

void BuildEventBanner(Rovo_EventBannerManager& manager, Object& parent);
// Moves it to the scene's place.
void PlaceEventBanner(Rovo_EventBannerManager& manager, const std::string& scene);

}  // namespace marl
