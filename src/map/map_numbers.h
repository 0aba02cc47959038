// The layers, object names, items and texts on which the map's behaviours and layouts agree.
#pragma once

#include "datastore/numbers.h"
#include "engine/scene/layers.h"

namespace marl::map {

// Only the default layer takes touches.
inline constexpr int kDefaultLayer = 0, kEdgeLayer = 2, kSickleRangeLayer = 4, kGroundLayer = 6, kCutLayer = 7,
                     kDebrisLayer = 8;

inline constexpr char kPlotName[] = "land", kSickleRangeName[] = "SickeRange", kCropTag[] = "Food";

inline constexpr float kFocusZoom = 2.5f, kHomeZoom = 5;
inline constexpr float kRayLength = 100;

// Crops, seeds and foods share their numbers; kind 1 is the basic food, which does not grow here.
inline constexpr int kFirstCrop = 2, kLastCrop = 8, kCropCount = kLastCrop - kFirstCrop + 1;

inline constexpr int kPlotPermit = 40, kPickaxe = item::kPickaxe, kAxe = item::kAxe;

enum class Tool { kAxe = 1, kPickaxe = 2 };

// Keys of the "map" texts.
namespace text {
inline constexpr int kGrowing = 1, kRipe = 2, kRemove = 5, kAdShortens = 6, kAdFinishes = 7, kLessonTitle = 10,
                     kComplete = 11, kBuilding = 18, kAdWait = 19;
}

}  // namespace marl::map
