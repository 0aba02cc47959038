// What the square's popups are made of: a panel over its dimmer, the views of a pig, and lists that keep their rows.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"

namespace marl {

// Its object holds a dimmer and the panel, whose controls answer only while it stands still.
class Square_Popup : public Component {
 public:
  Ref<Object> panel;
  Ref<FadeGroup> fade;

  bool IsShowing() const { return object().ActiveSelf(); }
  Task<> PopUp();
  // The same, flying in from a point of the screen.
  Task<> PopUpFrom(Vec2 touch);
  Task<> PopDown();  // the dimmer stays
  Task<> Close();
};

// A row, card or page about one pig. A layout sets the parts that it has room for.
struct Square_PigView {
  Ref<Object> root;
  Ref<Image> icon, sex;
  std::vector<Ref<Image>> stars;
  Ref<Text> kind, name, weight, owner, status, time, food, pasture, origin;

  // The picture of a form, with the name and stars of a kind.
  void ShowKind(int form, int kind_no) const;
  // The same, but a kind that was never shipped keeps its name secret; and, with `as_shadow`, its colours.
  void ShowUnlessUnknown(int kind_no, bool as_shadow) const;
  void ShowWeight(int kind_no, int form, double stored_weight) const;
  void ShowSex(int sex_no, std::string_view gender_key) const;
};

class Square_UIPool {
 public:
  Ref<ScrollView> scrollContent;
  Ref<Object> empty_note;                              // optional
  std::function<Square_PigView(int index)> build_row;  // also binds the row's one tap action

  // Shows that many rows, from the top, and gives them to be filled.
  std::span<const Square_PigView> ShowRows(size_t count);

 private:
  std::vector<Square_PigView> uiObject;
};

}  // namespace marl
