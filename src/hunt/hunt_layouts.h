// The hunt's two scenes, and what their layouts share.
#pragma once

#include <array>

#include "hunt/hunt_mode.h"

namespace marl {

class AImControl;
class HuntGameDirector;

void BuildHuntMenuScene();
void BuildHuntPlayScene();

namespace hunt {

struct GroundLook {
  const char* name;   // of its button
  const char* model;  // follows "hunt/ground_" and "hunt/islet_"
  int title;          // in the "hunt" texts
  Color sky, horizon, shade, clouds = kWhite;
};

// In the order of HuntMode.
inline constexpr std::array<GroundLook, kHuntGroundCount> kGroundLooks{{
    {"Grass", "meadow", 50, Rgb(0x6cc6f2), Rgb(0xe6f7f2), Rgb(0xccbdd6)},
    {"Mountain", "mountain", 51, Rgb(0x4fa8ec), Rgb(0xdcefff), Rgb(0xbdbddb)},
    {"Practice", "practice", 52, Rgb(0x7fd0f2), Rgb(0xfff7dc), Rgb(0xd1c2d1)},
    {"Japan", "japan", 1000, Rgb(0x94cdf5), Rgb(0xffe9f0), Rgb(0xd9c2db), Rgb(0xfff4f8)},
    {"Asia", "asia", 1001, Rgb(0x93d8d6), Rgb(0xfbf6d9), Rgb(0xbdccc9)},
    {"Europe", "europe", 1002, Rgb(0x74b9f2), Rgb(0xf2f0ff), Rgb(0xc9bfdb)},
    {"America", "america", 1003, Rgb(0x62b8e6), Rgb(0xffdfae), Rgb(0xd9b5b8), Rgb(0xfff1dc)},
    {"Oceania", "oceania", 1004, Rgb(0x3fbdf5), Rgb(0xdcfbff), Rgb(0xc7c9db)},
    {"Event", "event", 53, Rgb(0x6558b8), Rgb(0xffbfa3), Rgb(0xc2abd9), Rgb(0xffcfe0)},
    {"EastEurope", "east_europe", 1005, Rgb(0x8fb0e0), Rgb(0xfdeef0), Rgb(0xc2c9e8)},
}};

void BuildPlayScreen(HuntGameDirector& director, AImControl& bow);

}  // namespace hunt
}  // namespace marl
