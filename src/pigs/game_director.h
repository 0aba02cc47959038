// What the directors of the farm and the square share, and what the shared classes ask of the scene that they are in.
#pragma once

#include <optional>
#include <vector>

#include "datastore/records.h"
#include "engine/input/gestures.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/camera.h"
#include "pigs/pig_space.h"

namespace marl {

// What changes when an area has been enlarged to one level.
struct ExpansionData {
  struct Move {
    Ref<Object> MoveObject;
    std::optional<Vec3> Pos, Rot, Size;
  };
  struct Surface {
    Ref<NavSurface> ControlNavMesh;
    MinMaxData area;
  };
  std::vector<Ref<Object>> ExpansionLevelDisableControl, ExpansionLevelEnableControl;
  std::vector<Move> moves;
  std::vector<Surface> surfaces;

  void Apply() const;
};

class PigSystem_GameDirector : public Component {
 public:
  // The director of the running scene, from the moment that it is added.
  static inline Ref<PigSystem_GameDirector> Current;
  PigSystem_GameDirector() { Current = this; }

  Ref<Camera> MainCamera;
  std::vector<Ref<Object>> VerticalFenceGroup, HorizontalFenceGroup;  // triggers: side fences; front and back ones
  std::vector<ExpansionData> Expansions;                              // from level 2 up
  std::optional<PigData> pig_data;                                    // the pig last shipped
  int expansionLevel = 1;

  int ExpansionLevel() const { return expansionLevel; }
  static void StartMainBGM();

  // Spawn points: where a pig of a growth level may be put, and whether it has only just arrived.
  virtual MinMaxData SpawnArea(const PigData& pig, int level) const = 0;
  virtual bool IsNewborn(const PigData& pig) const { return false; }

  // Pigs
  virtual bool HoldsAllPigs() const { return false; }  // a lesson does
  virtual void OnPigPickedUp() {}
  virtual void CloseMiniInfo() {}
  // The drag gestures of what else can be carried.
  virtual std::vector<Ref<DragGesture>> PropGestures() const { return {}; }
  // An item from the bar is being carried, or no longer: the camera of things in hand shows it.
  virtual void ItemInHand(bool carried);

  // The camera: where its pivot may rest, and whether a pan or a two-finger gesture may move it now.
  virtual MinMaxData CameraBounds() const = 0;
  virtual bool AllowsCameraGesture(bool two_fingers) { return true; }
  virtual void OnCameraReset() {}
};

}  // namespace marl
