#include "datastore/persistent_root.h"

#include "engine/scene/scenes.h"

namespace marl {

void DontDestroyObjController::Awake() {
  if (mInstance) return Destroy(object());
  mInstance = this;
  KeepAcrossScenes(object());
}

void SceneOrderRecord::Awake() {
  // The one on a second root is about to be destroyed, and must not take the first one's place.
  if (!Instance) Instance = this;
}

void SceneOrderRecord::OnEnable() { Scenes::Loaded().Add(this, &SceneOrderRecord::OnLevelFinishedLoading); }

void SceneOrderRecord::OnDisable() { Scenes::Loaded().RemoveAll(this); }

void SceneOrderRecord::OnLevelFinishedLoading() {
  if (RecordSceneName.size() >= 2) RecordSceneName.erase(RecordSceneName.begin());
  RecordSceneName.push_back(Scenes::ActiveName());
}

}  // namespace marl
