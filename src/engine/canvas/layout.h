// Components that place and size elements: rows, columns, grids, and boxes that fit their text.
// They run once a frame, and again only when a size or a child has changed.
#pragma once

#include <vector>

#include "engine/canvas/rect_transform.h"

namespace marl {

// Places the active children in order. Disable it to place them by hand.
class LayoutGroup : public Copyable<LayoutGroup> {
 public:
  enum class Kind { kRow, kColumn, kGrid };
  Kind kind = Kind::kRow;
  Vec2 spacing{0};
  Insets padding;
  Vec2 alignment = anchor::kCenter;  // Where the children gather when there is room to spare.
  bool stretch = false;              // Children of a column take its width; those of a row, its height.

  // Grids give every child `cell_size`. With neither count set, a line holds as many as fit.
  Vec2 cell_size{100};
  int columns = 0;
  int rows = 0;  // When set, the grid fills downwards first and grows sideways.

  // The group's own size follows its content.
  bool fit_width = false, fit_height = false;

  void Arrange();

 private:
  void OnEnable() override { last_inputs_.clear(); }
  std::vector<Rect> LineCells(const std::vector<RectTransform*>& children, Vec2 room) const;
  std::vector<Rect> GridCells(int count, Vec2 room) const;
  std::vector<float> Inputs(const std::vector<RectTransform*>& children) const;

  std::vector<float> last_inputs_;
  std::vector<Ref<RectTransform>> last_children_;
};

// A child's wishes towards its group.
class LayoutItem : public Copyable<LayoutItem> {
 public:
  bool ignored = false;
  float share = 0;  // Above 0: takes this share of the room that the others leave in the row or column.
};

// Makes the rectangle as large as the object's Text needs.
class TextFitter : public Copyable<TextFitter> {
 public:
  bool fit_width = false, fit_height = true;
  void Fit();
};

// Brings a branch's layout up to date now, for code that must measure what it has just filled.
void UpdateLayout(Object& root);

}  // namespace marl
