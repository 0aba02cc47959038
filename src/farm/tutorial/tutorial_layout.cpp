// The lessons' pointing fingers, and the three demonstrations of the camera.
#include "farm/farm_layout.h"
#include "farm/tutorial/tutorial_animation.h"
#include "pigs/camera_controller.h"
#include "ui/overlay/canvas_order.h"
#include "ui/theme.h"

namespace marl {
namespace {

using namespace theme;

constexpr float kSwingSeconds = 1.5f;

// Its tip lies on its parent's origin.
Object& Finger(Node parent, std::string name, float size) {
  Object& tip = Group(parent, std::move(name), Size(0, 0));
  Icon(tip, "common/finger", Center(0.06f * size, -0.45f * size, size * 0.81f, size));
  return tip;
}

// Each finger swings between two places while `swing` moves the camera through 0 to 1 and back.
Ref<Farm_TutorialAnimationEvent> Demonstration(Object& parent, std::string name,
                                               const std::vector<std::pair<Vec2, Vec2>>& strokes,
                                               std::function<void(Rovo_CameraController&, float step)> swing) {
  Object& root = Hidden(Group(parent, std::move(name)));
  const auto demonstration = root.Add<Farm_TutorialAnimationEvent>();
  demonstration->pose_seconds = kSwingSeconds;
  std::vector<Ref<Object>> fingers;
  Object& outwards = Group(root, "Outwards");
  Object& back = Group(root, "Back");
  demonstration->ShowObject = {outwards, back};
  for (const auto& [from, to] : strokes) {
    const Vec2 middle = (from + to) / 2.f + Vec2(0, 110);
    const bool goes_right = to.x > from.x;
    Icon(outwards, goes_right ? "theme/arrow_right" : "theme/arrow_left", Center(middle.x, middle.y, 110, 110));
    Icon(back, goes_right ? "theme/arrow_left" : "theme/arrow_right", Center(middle.x, middle.y, 110, 110));
    fingers.emplace_back(Finger(root, "Finger", 230));
    Shape(fingers.back(), "Touch", {.fill = WithAlpha(kWhite, 0.55f), .radius = 50}, Size(100, 100))
        ->object()
        .SetAsFirstSibling();
  }
  root.Add<FadeGroup>()->takes_taps = false;
  demonstration->AutoCamera = [=, shown = std::make_shared<float>(0), owner = Owner(root)] {
    return TweenValue<float>(owner, 0, 1, kSwingSeconds,
                             [=](float t) {
                               for (size_t i = 0; i < fingers.size(); ++i) {
                                 RectOf(fingers[i]).SetAnchoredPosition(Lerp(strokes[i].first, strokes[i].second, t));
                               }
                               swing(*Rovo_CameraController::Instance, t - std::exchange(*shown, t));
                             })
        .SetEase(Ease::kInOutSine)
        .SetLoops(-1, Loop::kYoyo);
  };
  return demonstration;
}

void Pan(Rovo_CameraController& rig, float step) {
  rig.Pivot->SetLocalPosition(rig.Pivot->LocalPosition() + kRight * 3.f * step);
}
void Zoom(Rovo_CameraController& rig, float step) { rig.SetFieldOfView(rig.Cam->field_of_view - 14 * step); }
void Rotate(Rovo_CameraController& rig, float step) {
  rig.Pivot->SetLocalEuler(rig.Pivot->LocalEuler() + kUp * 30.f * step);
}

}  // namespace

void BuildLessonPointers(Farm_TutorialAnimation& lessons) {
  Object& pointer = *(lessons.FingerSprite = Hidden(Object::Create("FingerSprite")));
  Object& face = pointer.AddChild("Canvas").SetLocalScale(0.007f);
  face.layer = pig_layer::kInHand;
  face.Add<Canvas>(Canvas::Space::kWorld)->takes_taps = false;
  Finger(face, "Finger", 170);
  lessons.PresetPos = {-1.16f, 0.4f, 1.61f};

  Object& above_spotlight = ScreenCanvas("LessonFinger", canvas_order::kSpotlight + 1);
  lessons.FingerImage = Hidden(Finger(above_spotlight, "FingerImage", 170));
  lessons.FingerImage->SetLocalPosition({0, -319, 0});  // where the first food's stroke sets out from

  Object& canvas = ScreenCanvas("CameraLessons", canvas_order::kScenePopup);
  lessons.CameraTutorialMask = Hidden(Tappable(Blocker(canvas, "CameraTutorialMask")));
  lessons.CameraTutorialMask->DropFeedback();
  Caption(lessons.CameraTutorialMask, {"farm", 1013}, Center(0, -440, 800, 80));
  lessons.autoCameraEvent = {
      Demonstration(canvas, "Pan", {{{200, -40}, {-200, -40}}}, Pan),
      Demonstration(canvas, "Zoom", {{{-110, -40}, {-380, -40}}, {{110, -40}, {380, -40}}}, Zoom),
      Demonstration(canvas, "Rotate", {{{-290, -40}, {110, -40}}, {{-130, -40}, {270, -40}}}, Rotate)};
}

}  // namespace marl
