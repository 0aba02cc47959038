// Two plain screen objects for buttons that need nothing more: a modal canvas, and scene and menu switches.
#pragma once

#include "datastore/records.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"

namespace marl {

// Its popups are the children of `panel`.
class Farm_ModalCanvasController : public Component {
 public:
  enum class PopupKind { NONE, PIG_INFO, SHUKKA_CONFIRM };

  Ref<Object> panel;

  void showPopup(PopupKind kind, const PigData& pig);
  void showWarning(const std::string& text);
  void closePopup();

 private:
  void Update() override;
  Object& Show(std::string_view child);

  PopupKind currentPopup = PopupKind::NONE;
  PigData data;
};

class Farm_ButtonPush : public Component {
 public:
  void ResetScene() { FarmScene(); }
  void FarmScene() { Scenes::Load("FarmScene"); }
  void ZukanScene() { Scenes::Load("ZukanScene"); }
  void HuntScene() { Scenes::Load("HuntScene"); }
  void openFoodMenu() { Slide("FoodMenu", true); }
  void closeFoodMenu() { Slide("FoodMenu", false); }
  void openMenu() { Slide("Menu", true); }
  void closeMenu() { Slide("Menu", false); }
  void ShowPig() {}
  void SelectFood() {}
  void GeneratePig() {}
  void shukkaYes() {}
  void shukkaNo() {}

 private:
  static void Slide(std::string_view menu, bool in);
};

}  // namespace marl
