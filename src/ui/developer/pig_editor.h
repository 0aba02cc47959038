// The developer scene's lists of the farm's pigs, and the editor that changes a pig's kind.
#pragma once

#include <vector>

#include "engine/canvas/dropdown.h"
#include "engine/canvas/input_field.h"

namespace marl {

class EditPigInfoController : public Component {
 public:
  enum class Source { kDropdown, kTyped };

  // With `as_young`, the pig keeps its stage of growth when its kind changes.
  void SetPigData(int pig_no, bool as_young);
  void OnClickPigKindSave(Source source);
  void ClosePopup() { object().SetActive(false); }

  // Set by the layout
  Ref<Dropdown> pig_list;
  Ref<InputField> PigInputField;
  Ref<Text> text_name, text_past_time;

 private:
  int target_pig_no = 0;
  bool as_young_ = false;
  std::vector<int> target_list;  // the kinds of `pig_list`
};

class PigEditScrollViewController : public Component {
 public:
  // Set by the layout
  bool young_only = false;
  Ref<Object> content;
  Ref<EditPigInfoController> modal_panel;

 private:
  void OnEnable() override;
};

Ref<Button> BuildPigButton(Object& list, const std::string& name);

}  // namespace marl
