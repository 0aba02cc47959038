/*
 * Lets a seed be dragged out of its list and plants it on the plot under its picture. Press and
 * drag only set flags and move the object; Update casts the ray and plants, frame after frame
 * while the seed is held. While the screen has a LandTemp, only that plot is accepted; planting
 * there clears it, and then other unlocked empty plots will do. BackUI returns the seed to the
 * list after a release and on each enable.
 */
#include "map/crops/seed_cursor.h"

#include "engine/physics/physics.h"
#include "map/crops/land_controller.h"
#include "map/crops/plant_generator.h"
#include "map/cropscreen/map_ui_manager.h"

namespace marl {
namespace {

constexpr float kSecondsBeforeHint = 1.75f, kSeedRayLength = 1000;
constexpr Vec2 kFingerStart{50, -50};

}  // namespace

void Map_Cursor_control::OnEnable() {
  BackUI();
  PointerTrigger& trigger = *Get<PointerTrigger>();
  trigger.On(PointerEvent::kDown).Add(this, &Map_Cursor_control::OnPointDown);
  trigger.On(PointerEvent::kDrag).Add(this, [this](const UiPointer& pointer) {
    draging = true;
    MoveToScreenPoint(object(), pointer.position);
  });
  trigger.On(PointerEvent::kUp).Add(this, [this](const UiPointer& pointer) { OnPointUp(!draging); });
  // A cancelled touch does not count as a tap, even if the finger did not move.
  trigger.On(PointerEvent::kCancel).Add(this, [this](const UiPointer& pointer) { OnPointUp(false); });
}

void Map_Cursor_control::OnDisable() {
  for (const auto event : {PointerEvent::kDown, PointerEvent::kDrag, PointerEvent::kUp, PointerEvent::kCancel})
    Get<PointerTrigger>()->On(event).RemoveAll(this);
}

void Map_Cursor_control::BackUI() {
  Pressing = draging = once = false;
  drag_time = 0;
  // The parent comes first, as the scale and position set below are relative to it.
  object().SetParent(Ori_pos);
  object().SetLocalScale(1.f);
  RectOf(object()).SetAnchoredPosition({0, 0});
  RectOf(child_Sickle).SetAnchoredPosition({0, 0});
}

void Map_Cursor_control::OnPointDown() {
  // Out of the popup, so that it stays in the hand when the first planting closes that.
  const Map_UImanager& screen = *Map_UImanager::Instance;
  object().SetParent(screen.MainCanvas, Keep::kWorld);
  object().SetLocalScale(screen.ScaleHint);
  RectOf(child_Sickle).SetAnchoredPosition(screen.offset);
  Pressing = true;
}

void Map_Cursor_control::OnPointUp(bool was_tap) {
  Map_UImanager::Instance->HintFinger->SetActive(false);
  if (was_tap && Pressing) mBut->Click();
  BackUI();
}

void Map_Cursor_control::Update() {
  // Time adds up only while dragging and until the hint has had its turn, so one drag shows it
  // once at most.
  if (draging && !once && (drag_time += Time::Delta()) > kSecondsBeforeHint) ShowHintFinger();
  if (Pressing) PlantUnderSeed();
}

void Map_Cursor_control::ShowHintFinger() {
  // Set before the check below, so that a drag without a chosen plot does not try again each
  // frame.
  once = true;
  const Map_UImanager& screen = *Map_UImanager::Instance;
  if (!screen.LandTemp) return;
  Object& finger = *screen.HintFinger;
  finger.SetActive(true);
  // The loop below has no end, so one left from an earlier showing would pull the finger against
  // the new one.
  KillTweens(finger);
  MoveToScreenPoint(finger, Camera::Main()->WorldToScreenPoint(screen.LandTemp->object().Position()));
  const Vec2 plot = RectOf(finger).AnchoredPosition();
  RectOf(finger).SetAnchoredPosition(plot + kFingerStart);
  TweenAnchoredPosition(finger, plot, 1).SetEase(Ease::kInSine).SetLoops(-1);
}

void Map_Cursor_control::PlantUnderSeed() {
  const auto point = LocalToScreen(*child_Sickle);
  if (!point) return;
  const auto hit =
      Physics::Raycast(Camera::Main()->ScreenPointToRay(*point), kSeedRayLength, LayerBit(map::kDefaultLayer));
  if (!hit || hit->object->name != map::kPlotName) return;
  const auto plot = hit->object->Get<Map_LandCotroller>();
  if (plot->IsFull() || !plot->unlock) return;

  Map_UImanager& screen = *Map_UImanager::Instance;
  if (screen.LandTemp) {
    if (screen.LandTemp != plot) return;
    plot->SetChangeColor(false);
    screen.FoodPopUp->SetActive(false);
    screen.HintFinger->SetActive(false);
    screen.LandTemp = nullptr;
    once = true;
  }
  // The new crop makes the plot full, so the next frame does not plant here again.
  Map_FarmPlantGenerator::Instnace->generate(m_Planet_type, plot->land_number, true);
}

}  // namespace marl
