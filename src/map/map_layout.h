// What the files of the map's layout share. The ground is y = 0, seen from the south; a pig is a third of its size.
#pragma once

#include "map/cropscreen/map_ui_manager.h"
#include "map/map_game_direction.h"
#include "map/pigs/map_pig_generate.h"

namespace marl::map {

inline constexpr float kModelScale = 0.35f;
inline constexpr float kRoadZ = -3.85f;

// The scene while it is being built.
struct Stage {
  Object& world;
  Object& buildings;
  Object& signs;  // a screen canvas for what is pinned to the map
  Map_GameDirection& director;
  MapPigGenerate& pigs;
  std::vector<Ref<Object>> fences, lamps;
};

// A group that is one big button. What is put in `body` swells with it.
struct Building {
  Object& group;
  Object& body;
  Ref<TapGesture> tap;
};

inline Vec3 OnGround(Vec2 place) { return {place.x, 0, place.y}; }
// A copy of one node of a model in "map/".
Object& AddPiece(const std::string& model, const std::string& node, Ref<Object> parent, Vec2 place = Vec2(0));
// For things whose shadows would hardly show: each costs a third of its drawing.
void DropShadows(Object& root);
// A collider that stands on the ground.
Ref<BoxCollider> AddBlock(Object& object, Vec3 size, Vec2 place = Vec2(0));
// An element of the signs' canvas that stays over a point near `target`.
Object& AddPin(Stage& stage, std::string name, Object& target, Vec3 offset, Vec2 size);
Building AddBuilding(Stage& stage, const std::string& name, Vec2 place, int name_key, Vec2 sign_place);
Ref<ConstructionController> AddSite(Stage& stage, const std::string& name, Vec2 place);
ParticleEffect Sparkles(int count, Vec3 area);

void BuildAreas(Stage& stage);                          // map_areas_layout.cpp
void BuildFields(Stage& stage, Map_UImanager& screen);  // map_fields_layout.cpp
void BuildVisitors(Stage& stage);                       // map_visitors_layout.cpp

}  // namespace marl::map
