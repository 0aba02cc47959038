// The first half second: applies the edition's language, starts the outside services, and goes on to the title.
#pragma once

#include "engine/scene/object.h"

namespace marl {

class Intro_GameDirectorController : public Component {
 public:
  void Initialize();

 private:
  void Awake() override;
  void Start() override;
};

class Intro_GameSettingsController : public Component {
 private:
  void Start() override;
};

}  // namespace marl
