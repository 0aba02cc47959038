// The testers' panel: edits the save, re-arms tutorials, and opens popups and scenes for inspection.
#pragma once

#include <string>

#include "engine/canvas/dropdown.h"
#include "engine/canvas/input_field.h"

namespace marl {

class DebugController : public Component {
 public:
  enum class Value { kPoints = 1, kRank, kSeeds, kOwnerCard, kTutorial };
  enum class Filling { kPlain = 1, kLarge, kSmall, kBred };

  // Whether the map's crop popup shows its level-up buttons; kept for the whole run.
  static inline bool CanPlantDebugGrowing = false;

  // The save
  void SaveValue(Value value);
  void AddMushroom(int type);
  void SaveHuntTicket();
  static void AllShipment(Filling type);
  static void ChangeRank6();
  static void ChangeRank7();
  static void ChangeLoginDate(int minus_value);

  // Panels; each hides the others.
  void ChangePanel(const std::string& panel_name);
  void ShowDBConvert() { ShowOnly(DBConverter); }
  void ShowUseUserDB() { ShowOnly(UseUserDB); }
  void ShowControlDayNight() { ShowOnly(DBDayNightTime); }
  void SettingAutoChangeScene() { ShowOnly(edit_auto_change_scene); }

  // Popups and scenes
  static void FuncTest();
  static void ShowATTPopup(int type);
  static void BackToTitle();
  static void GotoCheckFBX();
  static void ChangeSceneTest(const std::string& scene_name);

  // Crash reports
  static void ForceAbort();
  static void ForceFatalError();
  void ForceException() { isTestCrash = true; }

  // Set by the layout
  Ref<InputField> save_point_field, save_rank_field, save_seed_field;
  Ref<Dropdown> seed_list, tutorial_list;
  Ref<Object> edit_value_panel, edit_pig_panel, edit_pigchild_panel, modal_panel, edit_auto_change_scene, DBConverter,
      UseUserDB, DBDayNightTime;
  Ref<Toggle> PlantDebugGrowingMode;

 private:
  void Start() override;
  void Update() override;
  void ShowOnly(const Ref<Object>& panel);

  int updatesBeforeException = 0;
  bool isTestCrash = false;
};

// Holds the hour of the day and night lighting.
class Debug_DayNightControl : public Component {
 public:
  void SaveInputHour();

  Ref<InputField> InputHour;
  Ref<Toggle> OpenDayNight;

 private:
  void OnEnable() override;
};

class Debug_AutoChangeSceneControl : public Component {
 public:
  void SaveChangeCount();

  Ref<InputField> AutoChangeScene_InputField;
  Ref<Toggle> AutoChangeScene_Toggle;
};

// For what only developers should see.
class DebugCanvasController : public Component {
  void Start() override { object().SetActive(false); }
};

void BuildDebugScene();

}  // namespace marl
