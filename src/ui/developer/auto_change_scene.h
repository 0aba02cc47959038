// Walks through the scenes by itself, pass after pass, to shake out faults of scene changes.
#pragma once

#include <string>

#include "datastore/scene_singleton.h"
#include "engine/canvas/text.h"

namespace marl {

class Rovo_AutoChangeScene : public Rovo_SingletonObject<Rovo_AutoChangeScene> {
 public:
  // While it is on, the end of start-up calls OnStartUpComplete in place of opening the first scene.
  bool IsOpenAutoChangeScene = false;
  int SaveChangeSceneNum = 0;  // the passes to run

  // Starts the next pass, or opens the map once the last is over.
  void OnStartUpComplete();

  // The steps of a pass
  void StartAutoChangeScene();
  Task<> AutoChangeSceneManager(std::string sceneName);
  void BackLoadingScene();
  void CheckAutoNum(std::function<void(bool ended)> call);

  Ref<Text> Text_AutoChangeSceneInfo;

 private:
  void Awake() override;
  void OnSceneLoaded(const std::string& scene);

  int ChangeSceneNum = 0;
  bool startAuto = false;
};

Ref<Text> BuildAutoChangeStatus(Object& parent);

}  // namespace marl
