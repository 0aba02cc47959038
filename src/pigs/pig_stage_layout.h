// The layouts that the farm and the square share. Add the director and the spawner first, so that they wake first.
#pragma once

#include <string>
#include <vector>

#include "pigs/camera_controller.h"
#include "pigs/game_director.h"
#include "pigs/item_generate_manager.h"
#include "pigs/pig_controller.h"
#include "pigs/pig_mini_panel.h"
#include "pigs/weather.h"
#include "ui/theme.h"

namespace marl {

// ---- The stage

struct PigStage {
  Ref<Rovo_CameraController> rig;
  Ref<Rovo_WeatherManager> weather;
  Ref<Object> scenery;  // the land, hills and mountains all round; add to it
};

// The camera rig looking at `pivot`, touch, the petting hand, day and night, clouds, and a meadow 50 wide that ends 11
// behind `middle`, with hills and mountains beyond.
PigStage BuildPigStage(PigSystem_GameDirector& director, Rovo_WeatherManager::SceneTypes scene, Vec3 pivot,
                       Vec3 middle);

// The round button that appears once the camera has been moved.
Ref<Button> CameraResetButton(theme::Node parent, const Placement& place);

// A tree that follows the season, and fades when the camera comes too close.
Object& SeasonTree(Object& parent, Vec3 position, float scale = 1);

// ---- Fences. A run is straight, along x or along z.

inline constexpr float kFenceGap = 0.6f;  // between a floor's edge and its fence

// Posts and rails, as adornment slots, with the trigger that tells a held pig of it. `director` learns of the trigger.
Object& FenceRun(Object& parent, PigSystem_GameDirector& director, Vec3 from, Vec3 to, bool has_gate = false);
// Solid walls, which stop a pig that is squeezed against the fence: along the front and the back of `line`, and at each
// of its sides whose x is listed.
void FenceWalls(Object& pen, const MinMaxData& line, std::initializer_list<float> sides);
// A walkable rectangle for agents of one type.
Ref<NavSurface> WalkArea(Object& parent, const std::string& agent_type, const MinMaxData& area);

// ---- Pigs

// Gives a new root the agent, body, gestures and everyday behaviour lists of a pig. Use it inside a LayoutScope.
void EquipPigBody(PigSystem_PigController& pig);
template <class Pig>
Ref<Pig> BuildPigBody(std::string name = "Pig") {
  const Ref<Pig> pig = Object::Create(std::move(name)).Add<Pig>();
  EquipPigBody(*pig);
  return pig;
}
// A capsule round a body of that half-size.
Ref<PigSystem_ColliderData> BuildPigCollider(Object& mount, Vec3 half_size);
Object& BuildSleepEffect(Object& pig, Vec3 local_position);

// A mini panel is a child of its pig: `pig.AddChild("MiniInfo").Add<Panel>()`, then these.
void EquipMiniPanel(PigMiniPanel& panel);
// A new last page: a speech bubble of that size, in canvas units.
Object& AddMiniPage(PigMiniPanel& panel, std::string name, Vec2 size);
void AddProfilePage(PigMiniPanel& panel);
void AddBodyPage(PigMiniPanel& panel);

// ---- Screens

struct ItemOffer {
  int item;
  const char* file;  // its question
  int key;
};
// The bar, below the Info button inside `side_group`, and its question on a canvas of its own.
Ref<PigSystem_ItemGenerateManager> BuildItemBar(theme::Node side_group, const std::vector<ItemOffer>& items);

}  // namespace marl
