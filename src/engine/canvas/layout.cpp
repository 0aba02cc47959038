/*
 * Computes cells for a group's children and places them, walking a branch from the top down and
 * finishing each group on the way back up. Arrange gathers the children, asks LineCells or
 * GridCells for cells, fits its own size to them if told to, and then places the children. It
 * remembers the sizes and settings it ended with and returns early while they still match.
 * UpdateLayout supplies the order: group, text fitter, children, group again.
 */
#include "engine/canvas/layout.h"

#include <algorithm>

#include "engine/canvas/text.h"

namespace marl {
namespace {

float ShareOf(const RectTransform& child) {
  const auto item = child.object().Get<LayoutItem>();
  return item ? item->share : 0;
}

// Sibling order is kept, and children that are inactive, ignored or without a RectTransform leave
// no gap.
std::vector<RectTransform*> ArrangedChildren(Object& parent) {
  std::vector<RectTransform*> children;
  for (Object* child : parent.Children()) {
    const auto item = child->Get<LayoutItem>();
    const auto rect = child->Get<RectTransform>();
    if (rect && child->ActiveSelf() && !(item && item->ignored)) children.push_back(rect.get());
  }
  return children;
}

}  // namespace

// Cells count from the top left of the content, y downwards.
std::vector<Rect> LayoutGroup::LineCells(const std::vector<RectTransform*>& children, Vec2 room) const {
  const int along = kind == Kind::kRow ? 0 : 1, across = 1 - along;
  // One spacing is added because the loop subtracts one per child, though n children have n - 1
  // gaps. With room 100, spacing 10, two children of 20 and one with a share, 110 - 30 - 30 - 10
  // leaves 40.
  float spare = room[along] + spacing[along], shares = 0, thickest = 0;
  for (const RectTransform* child : children) {
    shares += ShareOf(*child);
    spare -= spacing[along] + (ShareOf(*child) > 0 ? 0 : child->Size()[along]);
    thickest = std::max(thickest, child->Size()[across]);
  }
  // Alignment counts y upwards and cells count it downwards, hence the flip.
  const Vec2 gather(alignment.x, 1 - alignment.y);
  std::vector<Rect> cells;
  Vec2 at(0);
  for (const RectTransform* child : children) {
    Vec2 size = child->Size();
    // Shares are relative: 1 and 3 split a spare 40 into 10 and 30. When the fixed children
    // overfill the room, this gives 0 instead of a negative size.
    if (ShareOf(*child) > 0) size[along] = std::max(0.f, spare) * ShareOf(*child) / shares;
    if (stretch) size[across] = room[across];
    // Children line up within the thickest one, not within the room; Arrange then aligns the line
    // as a whole.
    at[across] = stretch ? 0 : (thickest - size[across]) * gather[across];
    cells.push_back({at.x, at.y, size.x, size.y});
    at[along] += size[along] + spacing[along];
  }
  return cells;
}

std::vector<Rect> LayoutGroup::GridCells(int count, Vec2 room) const {
  const Vec2 step = cell_size + spacing;
  // Adding one spacing makes the division exact: room 320 with cells of 100 and spacing 10 gives
  // 330.01 / 110, so 3. The 0.01 absorbs rounding errors, and at least one cell goes on a line.
  const int per_line = columns > 0 ? columns : std::max(1, static_cast<int>((room.x + spacing.x + 0.01f) / step.x));
  std::vector<Rect> cells;
  for (int i = 0; i < count; ++i) {
    // Integer division and remainder pick the cell: item 5 lands in column 2, row 1 with rows = 2,
    // but in column 1, row 1 with four per line.
    const Vec2 at = step * (rows > 0 ? Vec2(i / rows, i % rows) : Vec2(i % per_line, i / per_line));
    cells.push_back({at.x, at.y, cell_size.x, cell_size.y});
  }
  // A list that grows downwards keeps its columns where they are while its first line is short.
  if (rows == 0 && fit_height && !fit_width) cells.push_back({0, 0, step.x * per_line - spacing.x, 0});
  return cells;
}

// What Arrange compares to detect a change. The list is never empty, so the clearing in OnEnable
// forces a fresh arrangement.
std::vector<float> LayoutGroup::Inputs(const std::vector<RectTransform*>& children) const {
  const Vec2 size = RectOf(*this).Size();
  std::vector<float> inputs{size.x,      size.y,         spacing.x,     spacing.y,   padding.left,
                            padding.top, padding.bottom, padding.right, alignment.x, alignment.y,
                            cell_size.x, cell_size.y,    1.f * columns, 1.f * rows};
  for (const RectTransform* child : children) inputs.insert(inputs.end(), {child->Size().x, child->Size().y});
  return inputs;
}

void LayoutGroup::Arrange() {
  const std::vector<RectTransform*> children = ArrangedChildren(object());
  // Leaving an unchanged group alone lets tweens move its children.
  if (Inputs(children) == last_inputs_ && std::ranges::equal(last_children_, children, {}, &Ref<RectTransform>::get))
    return;

  RectTransform& own = RectOf(*this);
  Vec2 room = own.Size() - padding.Total();
  const std::vector<Rect> cells =
      kind == Kind::kGrid ? GridCells(static_cast<int>(children.size()), room) : LineCells(children, room);
  Vec2 content(0);
  for (const Rect& cell : cells) content = glm::max(content, cell.Max());
  // A fitted direction has no room left over, so alignment has no effect there.
  if (fit_width) room.x = content.x;
  if (fit_height) room.y = content.y;
  if (fit_width || fit_height) own.SetSize(room + padding.Total());

  const Vec2 corner = Vec2(padding.left, padding.top) + (room - content) * Vec2(alignment.x, 1 - alignment.y);
  // Counts children, not cells: GridCells may append an extra cell that only widens the content.
  for (size_t i = 0; i < children.size(); ++i) {
    const Vec2 top_left = corner + cells[i].Min();
    // y is negated because cells count downwards and positions upwards.
    children[i]->Place(
        Placement::At(anchor::kTopLeft, {top_left.x, -top_left.y}, cells[i].Size()).Pivot(children[i]->Pivot()));
  }
  // Read again after placing, since SetSize and Place may have altered the sizes; the earlier
  // values would make the next call arrange once more.
  last_inputs_ = Inputs(children);
  last_children_.assign(children.begin(), children.end());
}

void TextFitter::Fit() {
  const auto text = object().Get<Text>();
  if (!text) return;
  RectTransform& rect = RectOf(*this);
  const Vec2 size = rect.Size();
  // The present width limits the text only if it wraps and the width is not itself being fitted.
  const Vec2 wanted = text->PreferredSize(fit_width || !text->wrap ? std::nullopt : std::optional(size.x));
  rect.SetSize({fit_width ? wanted.x : size.x, fit_height ? wanted.y : size.y});
}

void UpdateLayout(Object& root) {
  if (const auto rect = root.Get<RectTransform>()) rect->FollowParent();
  auto group = root.Get<LayoutGroup>();
  if (group && !group->IsEnabled()) group = nullptr;
  // Widths go down the tree, then the heights that follow from them come back up.
  if (group) group->Arrange();
  if (const auto fitter = root.Get<TextFitter>()) fitter->Fit();
  for (Object* child : root.Children())
    if (child->ActiveSelf()) UpdateLayout(*child);
  // Picks up sizes that children changed during their own update, and returns at once if there are
  // none.
  if (group) group->Arrange();
}

}  // namespace marl
