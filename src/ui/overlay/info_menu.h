// The menu behind the Info button and its four pages: notices, rankings, settings and the rest.
#pragma once

#include <array>
#include <string>

#include "engine/canvas/input_field.h"
#include "ui/kit/small_controls.h"

namespace marl {

class InfoMenu : public Component {
 public:
  enum class SettingType { Infomation, Ranking, Setting, Else };

  static inline Ref<InfoMenu> Instance;

  // The menu and its pages
  void ToggleMenu();
  void UpdateSetting(SettingType page);
  void ClosePages();
  void ShowShipList(bool shown);
  Task<> BackToTitle();

  // Settings. Start-up calls DefaultDayNight just before the overlay's UpdateUI.
  void DefaultDayNight();
  void CheckToggleSetting();
  void ChangeName();
  void CopyText();

  // Set by the layout
  Ref<CollapseExpandUI> MainMenu;
  Ref<Object> menu_cover, SettingBg, NoticeNewBadge;
  std::array<Ref<Object>, 4> SettingStateGo;
  Ref<Object> ElseMenuList, ShipList;
  Ref<Text> User_ID, CopyInfo;
  Ref<InputField> NameField;
  Ref<Button> SettingName;
  Ref<Toggle> BGM_Tog, AudioSound_Tog, PigName_Tog, DayNightToggle;

 private:
  void Awake() override;
  void SetMenuOpen(bool open, float seconds);
  void WireToggles();
  void OnDayNightFlipped(bool on);
  void ShowSettings();
};

// The canvas lies above the scenes' own popups.
void BuildInfoMenu(Object& canvas);

}  // namespace marl
