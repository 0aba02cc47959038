/*
 * Shows the chosen option in the caption and, on a tap, builds a list of buttons that is destroyed
 * again when one is picked, when a tap lands beside it or when the control is disabled. list_
 * doubles as the mark that the list is open, so a second tap builds nothing. A pick and SetOptions
 * both go through SetValue, which keeps index and caption in step.
 */
#include "engine/canvas/dropdown.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"

namespace marl {
namespace {

constexpr float kEntryHeight = 76;
constexpr float kMostEntriesShown = 5.5f;
constexpr float kMargin = 12;
constexpr int kAboveEverything = 30000;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  SetValue(value_);
}

void Dropdown::SetValue(int index) {
  // The outer max makes an empty list give 0, where min(index, -1) alone would give -1 or less.
  index = std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
  if (caption) caption->SetText(options_.empty() ? "" : options_[index]);
  // The new index is stored before on_changed runs, so a handler that reads Value() gets it.
  if (std::exchange(value_, index) != index) on_changed(index);
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Destroy(list_);
}

void Dropdown::OnTapped(const UiPointer& pointer) {
  if (options_.empty() || list_) return;
  LayoutScope scope;
  list_ = AddElement(object(), "List");
  list_->Add<Canvas>()->sorting_order = kAboveEverything;
  const auto outside = AddElement(*list_, "Outside", Placement::Stretch(-5000)).Add<Button>();
  outside->on_click.Add(this, [this] { Destroy(list_); });

  // A tap in the upper half of the screen hangs the panel from the control's bottom edge;
  // otherwise it stands on the top edge.
  const bool downwards = pointer.position.y > Screen::Size().y / 2;
  const float side = downwards ? 0 : 1;
  // Three options give 3 * 76 + 24 = 252; ten give 5.5 * 76 + 24 = 442, which cuts the sixth in
  // half and so hints at more.
  const float height = std::min<float>(options_.size(), kMostEntriesShown) * kEntryHeight + 2 * kMargin;
  Object& panel = AddElement(*list_, "Panel", {{0, side}, {1, side}, {0.5f, 1 - side}, {0, 0}, {0, height}});
  const auto box = panel.Add<Box>();
  if (const auto own = Get<Box>()) box->style = own->style;
  panel.Add<Mask>()->inset = kMargin;

  const auto view = panel.Add<ScrollView>();
  view->content = AddElement(panel, "Content", {{0, 1}, {1, 1}, anchor::kTop, {0, 0}, {0, 0}});
  const auto column = view->content->Add<LayoutGroup>();
  column->kind = LayoutGroup::Kind::kColumn;
  column->stretch = column->fit_height = true;
  column->padding = kMargin;
  for (int i = 0; i < std::ssize(options_); ++i) AddEntry(*view->content, i);
  view->ScrollIntoView(view->content->Child(value_));
}

void Dropdown::AddEntry(Object& content, int index) {
  Object& entry = AddElement(content, fmt::format("Option{}", index), {.size = {0, kEntryHeight}});
  entry.Add<Box>()->style = {.fill = index == value_ ? highlight : kClear, .radius = kMargin};
  entry.Add<Button>()->on_click.Add(this, [this, index] {
    Destroy(list_);
    SetValue(index);
  });
  Object& label = AddElement(entry, "Text", Placement::Stretch({kMargin, 0}));
  (caption ? label.Add<Text>(*caption) : label.Add<Text>())->SetText(options_[index]);
}

}  // namespace marl
