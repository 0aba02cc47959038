// The one way from scene to scene: covers the screen, shows the loading popup where needed, and loads.
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace marl {

class ChangeScene : public Component {
 public:
  static inline Ref<ChangeScene> instance;

  Ref<Object> CoverImg, LoadingBGImg;

  // Returns at once. With `isAsync`, the light scenes load without the loading popup.
  void Change(const std::string& scene_name, bool isAsync = true);
  void AddtiveScene(const std::string& scene_name);

  // For what must step aside when a change begins: the camera mode and the tutorial spotlight.
  Event<> leaving;

 private:
  void Awake() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override;
  Task<> Load(std::string scene_name, bool in_background);
  Task<> UncoverSoon();

  std::vector<std::string> loaded_;
  TaskHandle loading_;
  bool bound_for_title_ = false;
};

}  // namespace marl
