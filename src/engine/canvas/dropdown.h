// A button that shows one of several options and opens a list of them all.
#pragma once

#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"

namespace marl {

class Dropdown : public Selectable {
 public:
  void SetOptions(std::vector<std::string> options);
  const std::vector<std::string>& Options() const { return options_; }
  int Value() const { return value_; }
  void SetValue(int index);  // Clamped; raises on_changed if it differs.
  Event<int> on_changed;

  // The list takes its looks from `caption` and from the object's own Box.
  Ref<Text> caption;
  Color highlight = Rgb(0xdddddd);

 private:
  void OnTapped(const UiPointer&) override;
  void OnDisable() override;
  void AddEntry(Object& content, int index);

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<Object> list_;
};

}  // namespace marl
