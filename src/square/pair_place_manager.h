// The row of pairing places, with their beds and heart gauges, and the highlight on a held pig's chosen partner.
#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/render/renderer.h"

namespace marl {

class Square_MakePairPlaceManager : public Component {
 public:
  static inline Ref<Square_MakePairPlaceManager> Instance;
  Square_MakePairPlaceManager() { Instance = this; }

  struct Place {
    Ref<Object> root;  // the pigs that stand here are its children
    Ref<Object> bed, heart_canvas;
    Ref<Image> heart;
    Ref<Object> due_effect;
  };

  // Set by the layout
  std::vector<Place> PairPlaceGroup;
  SpritePtr FullHeartSprite, FillingHeartSprite;
  float SetXMin = -10;  // added to the camera's greatest pitch

  // The number of a place that is open and free.
  std::optional<int> UsePairingPlace() const;

  // Shows a place's bed, and its heart as full as the wait is over; or puts both away.
  void UpdateHeart(int place, double born_minutes, double minutes_left);
  void Reset(int place);

 private:
  void Awake() override;
  void LateUpdate() override;
  void FaceCamera(const Place& place) const;
};

class Square_OutlineEffect : public Component {
 public:
  RendererOutline look;

  void StartSet(std::vector<Ref<Renderer>> renderers);
  void OutlineControl(bool shown);

 private:
  std::vector<Ref<Renderer>> GetOutlines;
};

}  // namespace marl
