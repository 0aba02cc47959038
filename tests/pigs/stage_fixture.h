// The shared stage, with one pen and a spawner of plain pigs.
#pragma once

#include "engine/input/devices.h"
#include "engine/scene/scheduler.h"
#include "pigs/pig_generate.h"
#include "pigs/pig_stage_layout.h"
#include "tests/content/content_fixture.h"

namespace marl {

struct PenDirector : PigSystem_GameDirector {
  MinMaxData pen{-6, 2, -2, 5};
  bool all_newborn = false;

  MinMaxData SpawnArea(const PigData&, int) const override { return pen; }
  bool IsNewborn(const PigData&) const override { return all_newborn; }
  MinMaxData CameraBounds() const override { return pen; }
};

struct PenSpawner : PigSystem_Generate {
  using PigSystem_Generate::Dress;
};

class StageTest : public ContentTest {
 protected:
  using State = PigActorState;

  void SetUp() override {
    ContentTest::SetUp();
    Screen::SetSize(1280, 720);
    Enter("FarmScene", [this] {
      Object& system = Object::Create();
      director_ = system.Add<PenDirector>();
      spawner_ = system.Add<PenSpawner>();
      stage_ = BuildPigStage(*director_, Rovo_WeatherManager::FameScene, Vec3(0), Vec3(0));
      WalkArea(system, "", director_->pen);
    });
  }

  template <class Pig = PigSystem_PigController>
  Ref<Pig> AddPig(Vec3 place, int level = 5, int kind = 1) {
    const LayoutScope scope;
    const auto pig = BuildPigBody<Pig>();
    pig->data.bType = pig->data.nType = kind;
    pig->LevelInt = level;
    pig->object().SetPosition(place);
    spawner_->Dress(*pig, nullptr);
    return pig;
  }

  // Two pigs a step and a half apart on the x axis, facing each other, the second a little lighter: they weigh the
  // same for a meeting.
  std::pair<Ref<PigSystem_PigController>, Ref<PigSystem_PigController>> FacingPair() {
    const auto left = AddPig({-1.5f, 0, 0}), right = AddPig(Vec3(0));
    left->object().SetEuler({0, 90, 0});
    right->object().SetEuler({0, 270, 0});
    right->data.weight = 4.9;
    return {left, right};
  }
  // The first of such a pair runs into the second, the dung cleaner when `cleaner`.
  void Meet(PigSystem_PigController& pig, PigSystem_PigController& other, bool cleaner = false) {
    pig.PigCollisionPig({.object = other.object(), .point = {-0.75f, 0.5f, 0}}, director_->pen, 0.8f, cleaner);
  }

  // Picks the pig up as the start of a drag does, and lets go of it by minimising before any move.
  static void LetGoBeforeItIsCarried(PigSystem_PigController& pig) {
    pig.Catch();
    pig.doCatch(true);
    detail::RunPauseCallbacks(true);
  }

  Ref<PenDirector> director_;
  Ref<PenSpawner> spawner_;
  PigStage stage_;
};

}  // namespace marl
