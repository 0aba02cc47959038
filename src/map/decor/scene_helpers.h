// Small behaviours that a layout of the map may give its objects.
#pragma once

#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/particle_system.h"

namespace marl {

// Shows and hides lists of objects when the scene loads.
class Map_ShowHideManager : public Component {
 public:
  struct ControlData {
    std::vector<Ref<Object>> ShowObject, HiedObject;
  };

  static void ObjectControl(const std::vector<Ref<Object>>& objects, bool is_show) {
    for (const auto& object : objects) object->SetActive(is_show);
  }

  ControlData OtherControl;
  ControlData ENControl;  // held for the English edition, which so far looks like the others

 private:
  void Awake() override {
    ObjectControl(OtherControl.ShowObject, true);
    ObjectControl(OtherControl.HiedObject, false);
  }
};

// Turns each prop by a random angle below `test` degrees.
class Rotation_Editor : public Component {
 public:
  std::vector<Ref<Object>> RotTransAry;
  int test = 0;

 private:
  void Start() override {
    for (const auto& prop : RotTransAry)
      prop->SetRotation(AngleAxis(static_cast<float>(Random().Range(0, test)), prop->Up()));
  }
};

// Sends its object's agent to a target.
class truckNav : public Component {
 public:
  Ref<Object> target;

 private:
  void Start() override { Get<NavAgent>()->SetDestination(target->Position()); }
};

// Records the trail of its object.
class LineRendererControl : public Component {
 public:
  std::vector<Vec3> m_list2;

 private:
  void FixedUpdate() override {
    const Vec3 here = object().Position();
    if (m_list2.empty() || glm::distance(here, m_list2.back()) >= 0.5f) m_list2.push_back(here);
  }
  void OnDisable() override { m_list2.clear(); }
};

// Plays an effect; the first time a moment late.
class test_particle : public Component {
 public:
  void ParticlePlay() {
    if (std::exchange(startPlay, true)) return particle->Play();
    DelaySeconds(0.1f, [this] { particle->Play(); });
  }

  Ref<ParticleSystem> particle;

 private:
  bool startPlay = false;
};

}  // namespace marl
