// The components of the root object that lives on across scenes.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace marl {

// Keeps the first root; a copy that comes with a scene loaded again removes itself.
class DontDestroyObjController : public Component {
 public:
  static inline Ref<DontDestroyObjController> mInstance;

  Ref<Object> info_canvas;  // holds the popups' controller; set by the layout

 private:
  void Awake() override;
};

// Remembers the previous scene and the current one.
class SceneOrderRecord : public Component {
 public:
  static inline Ref<SceneOrderRecord> Instance;

  std::vector<std::string> RecordSceneName;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLevelFinishedLoading();
};

}  // namespace marl
