// The director of the play scene: places the chosen ground and starts the hunt.
#pragma once

#include <optional>

#include "datastore/records.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "hunt/hunt_mode.h"

namespace marl {

class AImControl;

class HuntGameDirector : public Component {
 public:
  static inline Ref<HuntGameDirector> Instance;
  static inline HuntMode huntmode = HuntMode::Grass;
  static bool IsPractice() { return huntmode == HuntMode::Practice; }

  bool TutorialFin = true;  // false while the lesson has the player shoot at the board

  // Starting uses up the chosen items and the ticket, and places the pigs.
  void SetStartHunt(bool start);
  bool StartHunt() const { return start_hunt_; }

  void InitUISetting(bool open);  // the hunt's panels in place of the overlay's controls
  void MapListControl();
  void mArrowEvent(bool state);  // shows and enables the bow

  // Draws a line-up; `mushroom` is 0, or 1 to 5. Without a model for each pig it stops the hunt and gives none.
  std::optional<std::vector<PigData>> CheckABPigList(int mushroom);

  // Set by the layout
  struct BowLook {
    MeshPtr mesh;
    MaterialPtr material;
  };
  BowLook NormalHunt, RainbowHunt;
  Ref<Renderer> bow_renderer;
  Ref<Camera> cam;
  std::vector<MaterialPtr> MatList;
  Ref<AImControl> aimcontroller;
  Ref<Object> BowRoot, Info;
  std::vector<std::function<Object&()>> MapObject;  // in the order of HuntMode
  Ref<Object> MapTemp;

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  bool BeginRealHunt();
  void ChooseBow(bool rainbow);

  bool start_hunt_ = false;
};

}  // namespace marl
