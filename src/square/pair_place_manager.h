// The row of pairing places, with their beds and heart gauges, and the highlight on a held pig's chosen partner.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/render/particle_system.h"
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
  // A place holds no more children than this of its own, so one more tells that a pig stands there.
  static constexpr int kMostChildrenOfAFreePlace = 3;

  // Set by the layout
  std::vector<Place> PairPlaceGroup;
  SpritePtr FullHeartSprite, FillingHeartSprite;
  float SetXMin = -10;  // added to the camera's greatest pitch

  // Choosing the place for a new pair: the first open and free place from the end of the unbroken run of places that
  // pairs hold, or none. A search that ran off the end of the row leaves its position there, so the next search reports
  // none as well and starts afresh; the one after that searches again. The label says who asks, and changes nothing.
  Ref<Object> UsePairingPlace(std::string_view label);
  // Chooses a place and hands it to the square's screen as the place of the coming pair.
  void UpdatePairPlance(std::string_view label);
  Ref<Object> GetPairPlance() const { return pairPlance; }
  int GetPairPlanceId() const { return getPairPlanceId; }

  // Shows a place's bed, and its heart as full as the wait is over; or puts both away.
  void UpdateHeart(int place, double born_minutes, double minutes_left);
  void Reset(int place);

 private:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void FaceCamera(const Place& place) const;

  int canPairPlaceCount = 0, getPairPlanceId = 0;
  Ref<Object> pairPlance;
};

class Square_OutlineEffect : public Component {
 public:
  RendererOutline look;

  void StartSet(std::vector<Ref<Renderer>> renderers);
  void OutlineControl(bool shown);

 private:
  // The outlines stay on the model as they are; only this component lets go of them.
  void OnDisable() override { GetOutlines.clear(); }

  std::vector<Ref<Renderer>> GetOutlines;
};

// Removes the hearts that burst out over a new pair once they are over, unless it has been switched off meanwhile.
class Square_PairParticleControl : public Component {
 public:
  Ref<ParticleSystem> Self;
  float DeleteTime = 1.4f;  // seconds of game time

 private:
  void OnEnable() override;
  void OnDisable() override { stopControl = true; }

  bool stopControl = false;
};

}  // namespace marl
