/*
 * Turns the words of a script into places on the screen where a finger can press. A word is a
 * point, a quoted text or a path of names; FindVisible makes targets of it, from the canvas
 * elements that show or from world objects seen through a camera. Reaches then asks the game's own
 * hit test whether a touch at a point would arrive at the target. The waiting functions repeat
 * these looks while the driver runs the game, and fail with a reason when time runs out.
 * Rectangles count y from the bottom, scripts from the top.
 */
#include "tests/play/driver/targets.h"

#include <fnmatch.h>

#include "engine/base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/input/touch.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace marl::drive {
namespace {

std::string OneLine(std::string_view text) { return Replace(text, "\n", " "); }

bool NameFits(const Object& object, const std::string& pattern) {
  return fnmatch(pattern.c_str(), object.name.c_str(), 0) == 0 || object.name == pattern + "(Clone)";
}

// The names of a path need not be direct parents of one another.
bool PathFits(const Object& object, std::vector<std::string> names) {
  if (!NameFits(object, names.back())) return false;
  names.pop_back();
  // Each name is taken by the nearest ancestor that fits, which leaves the most ancestors for the
  // names still to come. Row/Btn_Buy fits a Btn_Buy inside a Panel inside a Row.
  for (const Object* above = object.ParentOrNull(); above && !names.empty(); above = above->ParentOrNull()) {
    if (NameFits(*above, names.back())) names.pop_back();
  }
  return names.empty();
}

// On a screen 1000 high, 100,50 becomes (100, 950). A quoted "1,200" remains a text to look for.
std::optional<Vec2> ParsePoint(const Word& word) {
  const auto numbers = Split(word.text, ',');
  if (word.quoted || numbers.size() != 2) return std::nullopt;
  const auto x = TryParseDouble(numbers[0]), y = TryParseDouble(numbers[1]);
  return x && y ? std::optional(Vec2(*x, Screen::Height() - *y)) : std::nullopt;
}

// The main camera, or else another that sees the layer.
Ref<Camera> CameraFor(int layer) {
  const Ref<Camera> main = Camera::Main();
  if (main && main->SeesLayer(layer)) return main;
  for (Object* root : RootObjects()) {
    for (const auto& other : root->GetAllInChildren<Camera>(Search::kActive)) {
      if (other->IsEnabled() && !other->target && other->SeesLayer(layer)) return other;
    }
  }
  return main;
}

std::optional<Rect> WorldObjectRect(Object& object) {
  Bounds bounds{object.Position(), Vec3(0)};
  int layer = object.layer;
  if (const auto collider = object.GetInChildren<Collider>(Search::kActive); collider && collider->IsEnabled()) {
    bounds = collider->WorldBounds();
    layer = collider->object().layer;
  } else if (const auto renderer = object.GetInChildren<Renderer>(Search::kActive)) {
    bounds = RenderedBounds(object);
    layer = renderer->object().layer;
  }
  const Ref<Camera> camera = CameraFor(layer);
  if (!camera) return std::nullopt;
  const Vec3 middle = camera->WorldToScreenPoint(bounds.center);
  // The middle decides: an object whose middle is behind the camera or outside its picture is no
  // target, even if an edge of it shows.
  if (middle.z <= 0 || !camera->PixelRect().Contains(middle)) return std::nullopt;
  Vec2 reach(0);
  // Half-extents that land at (30, 0), (0, 40) and (10, 15) from the middle give a reach of (30,
  // 40), so a rectangle of 60 by 80.
  for (const Vec3 axis : {kRight, kUp, kForward}) {
    reach = glm::max(reach, glm::abs(Vec2(camera->WorldToScreenPoint(bounds.center + axis * bounds.extents) - middle)));
  }
  return Rect{middle.x - reach.x, middle.y - reach.y, 2 * reach.x, 2 * reach.y};
}

bool Reaches(const Target& target, Vec2 point) {
  if (!target.object) return true;
  const PointerHit hit = Touch::HitTest(point);
  // A world object without a collider cannot be hit itself, so only interface lying over it counts
  // against the touch.
  const bool is_marker = !target.on_canvas && !target.object->GetInChildren<Collider>(Search::kActive);
  if (is_marker) return !hit.on_interface;
  // Either nesting counts at first: a hit on a label inside a button is a hit on the button, and a
  // hit on a parent may stand for a part of it.
  if (!hit.target || !(hit.target->IsWithin(*target.object) || target.object->IsWithin(*hit.target))) return false;
  // The panel behind a control that takes no touches is not that control.
  if (target.object->Get<Selectable>() && !hit.target->IsWithin(*target.object)) return false;
  const auto control = hit.target->GetInParents<Selectable>();
  return !control || control->IsInteractable();
}

// Where a finger tries a target: its middle, then towards its sides and its corners.
std::vector<Vec2> Spots(const Target& target) {
  // The outer spots lie 0.3 of the size from the middle, where the edge is at 0.5: for a target of
  // 100 by 50, 30 to the side and 15 up or down.
  constexpr Vec2 kSpots[] = {{0, 0}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  std::vector<Vec2> points;
  for (const Vec2 spot : kSpots) points.push_back(target.rect.Center() + spot * target.rect.Size() * 0.3f);
  return points;
}

}  // namespace

std::vector<Ref<Object>> FindNamed(const std::string& path) {
  // The null scope stands for the whole scene. For Row[2]/Btn_Buy the first round finds the rows
  // and keeps the third, as indices begin at 0; the second looks for Btn_Buy among what lies under
  // that row.
  std::vector<Ref<Object>> scopes{nullptr}, found;
  // "Row[2]/Btn_Buy" is resolved up to each index in turn.
  for (std::string_view rest = path; !rest.empty(); scopes = std::exchange(found, {})) {
    const size_t open = rest.find('['), close = rest.find(']');
    const std::vector<std::string> names = Split(rest.substr(0, open), '/');
    for (const Ref<Object>& scope : scopes) {
      for (Object* top : scope ? scope->Children() : RootObjects()) {
        for (Object* object : top->SelfAndDescendants(Search::kActive)) {
          if (PathFits(*object, names)) found.emplace_back(object);
        }
      }
    }
    if (open == rest.npos) return found;
    const size_t index = ParseInt(rest.substr(open + 1, close - open - 1));
    found = index < found.size() ? std::vector{found[index]} : std::vector<Ref<Object>>();
    // Skips the bracket and the slash after it. A path that ends with the bracket leaves nothing,
    // so the loop ends with the kept object in scopes.
    rest.remove_prefix(std::min(close + 2, rest.size()));
  }
  return scopes;
}

std::vector<Target> FindVisible(const Word& word) {
  if (const auto point = ParsePoint(word)) return {{.rect = {point->x, point->y, 0, 0}}};
  std::vector<Target> targets;
  if (word.quoted) {
    for (const VisibleElement& element : VisibleElements()) {
      const std::string text = OneLine(element.text);
      if (text.empty() || !Contains(text, OneLine(word.text))) continue;
      // An exact match goes to the front, so that "Buy" is tried before "Buy all" wherever they
      // stand.
      targets.insert(text == word.text ? targets.begin() : targets.end(), {element.object, element.rect, true});
    }
    return targets;
  }
  const auto named = FindNamed(word.text);
  const auto elements = named.empty() ? std::vector<VisibleElement>() : VisibleElements();
  for (const Ref<Object>& object : named) {
    // An object of a canvas that is not among the visible elements gives no target; other objects
    // are sought through a camera.
    if (const auto element = std::ranges::find(elements, object, &VisibleElement::object); element != elements.end()) {
      targets.push_back({object, element->rect, true});
    } else if (!object->Get<RectTransform>() || !object->GetInParents<Canvas>()) {
      if (const auto rect = WorldObjectRect(*object)) targets.push_back({object, *rect});
    }
  }
  return targets;
}

std::optional<Vec2> FindTouchable(const Word& word) {
  for (const Target& target : FindVisible(word)) {
    for (const Vec2 point : Spots(target)) {
      if (Reaches(target, point)) return point;
    }
  }
  return std::nullopt;
}

bool IsTouchable(const Target& target) { return Reaches(target, target.rect.Center()); }

bool IsTouchableAllOver(const Target& target) {
  return std::ranges::all_of(Spots(target), [&](Vec2 point) { return Reaches(target, point); });
}

std::vector<Target> AllControls() {
  std::vector<Target> targets;
  for (const VisibleElement& element : VisibleElements()) {
    // Food and item slots have no receiver: their scene watches where presses land.
    const auto graphic = element.object->Get<Graphic>();
    // A set takes_taps outweighs what IsSolid says. The limit on size, 200 on a screen 1000 high,
    // keeps large panels from passing for slots.
    const bool may_be_slot = graphic && graphic->takes_taps.value_or(graphic->IsSolid()) &&
                             std::max(element.rect.width, element.rect.height) < Screen::Height() / 5.f;
    if (may_be_slot || element.object->Get<PointerReceiver>()) targets.push_back({element.object, element.rect, true});
  }
  for (Object* root : RootObjects()) {
    for (const auto& collider : root->GetAllInChildren<Collider>(Search::kActive)) {
      if (const auto rect = WorldObjectRect(collider->object())) targets.push_back({collider->object(), *rect});
    }
  }
  return targets;
}

Target AwaitVisible(Driver& driver, const Word& word) {
  std::vector<Target> targets;
  if (driver.WaitUntil([&] { return !(targets = FindVisible(word)).empty(); })) return targets.front();
  // A path that FindNamed still finds is in the scene but has no place on the screen. A text is
  // sought only among what is visible, so there the two cases cannot be told apart.
  Fail(fmt::format("\"{}\" {}", word.text,
                   word.quoted || FindNamed(word.text).empty() ? "is not there" : "is off the screen"));
}

namespace {

// Something that is neither part of it nor holds it lies over the point where it was seen.
bool IsCoveredAt(const Word& word, Vec2 point) {
  const std::vector<Target> targets = FindVisible(word);
  const Ref<Object> hit = Touch::HitTest(point).target;
  return !targets.empty() && hit && std::ranges::none_of(targets, [&](const Target& target) {
    return target.object && (hit->IsWithin(*target.object) || target.object->IsWithin(*hit));
  });
}

}  // namespace

Vec2 AwaitTouchable(Driver& driver, const Word& word, bool or_where_seen) {
  // A finger waits for a sliding panel to settle, but does catch a walking pig. Drawings far apart may catch a bouncing
  // panel twice in one place as it turns, so below 60 a second drawing must find it there too.
  constexpr float kSettled = 1, kCatchable = 8;
  const bool far_apart = driver.FramesADrawing() > 1;
  const int steady_looks = far_apart ? 2 : 1;
  std::optional<Vec2> point, before;
  int looks = 0, steady = 0;
  const auto ready = [&] {
    before = std::exchange(point, FindTouchable(word));
    // The target could be touched a look ago and something has since come over it; a caller that
    // allows this gets the last good place.
    if (or_where_seen && far_apart && before && !point && IsCoveredAt(word, *before)) {
      point = before;
      return true;
    }
    // Looks are counted only when the target was found twice running. The first 19 allow less than
    // 1 of movement, later ones less than 8, so a pig that moves 5 a look is caught at the 20th,
    // or at the 21st when drawings are far apart.
    const bool still = point && before && glm::distance(*point, *before) < (++looks < 20 ? kSettled : kCatchable);
    steady = still ? steady + 1 : 0;
    return steady >= steady_looks;
  };
  if (driver.WaitUntil(ready)) return *point;
  const Target target = FindVisible(word).empty() ? AwaitVisible(driver, word) : FindVisible(word).front();
  const Ref<Object> hit = Touch::HitTest(target.rect.Center()).target;
  Fail(fmt::format("\"{}\" is covered, disabled or restless; a touch there hits {}", word.text,
                   hit ? hit->Path() : "nothing"));
}

std::vector<std::string> VisibleTexts(const Ref<Object>& within) {
  std::vector<std::string> texts;
  for (const VisibleElement& element : VisibleElements()) {
    if (!element.text.empty() && (!within || element.object->IsWithin(*within))) texts.push_back(OneLine(element.text));
  }
  return texts;
}

void PrintTree() {
  const auto print = [](const Object& object, const Rect& rect, const std::string& text) {
    // Here y is turned back to count from the top, so that the printed middle can serve as a point
    // in a script.
    fmt::print("{} {:.0f},{:.0f} {:.0f}x{:.0f}{}\n", object.Path(), rect.Center().x, Screen::Height() - rect.Center().y,
               rect.width, rect.height, text.empty() ? "" : " \"" + OneLine(text) + "\"");
  };
  for (Object* root : RootObjects()) {
    for (const auto& collider : root->GetAllInChildren<Collider>(Search::kActive)) {
      if (const auto rect = WorldObjectRect(collider->object())) print(collider->object(), *rect, "");
    }
  }
  for (const VisibleElement& element : VisibleElements()) {
    if (!element.text.empty() || element.object->Get<PointerReceiver>())
      print(*element.object, element.rect, element.text);
  }
}

}  // namespace marl::drive
