// Commands that do what a player does.
#include "engine/base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_view.h"
#include "engine/input/devices.h"
#include "tests/play/driver/targets.h"

namespace marl::drive {
namespace {

constexpr float kMoveSeconds = 0.5f;

void Tap(Driver& driver, Vec2 point) {
  driver.Press(point);
  driver.Step();
  driver.Release();
}

// A held finger sets off at once towards where the last drawing shows the target, and follows it on the way.
void Move(Driver& driver, const Word& to, float seconds) {
  const auto targets = FindVisible(to);
  Vec2 goal = targets.empty() ? AwaitVisible(driver, to).rect.Center() : targets.front().rect.Center();
  const auto follow = [&] {
    const auto targets = FindVisible(to);
    return goal = targets.empty() ? goal : targets.front().rect.Center();
  };
  driver.MoveTo(follow, seconds);
}

float Number(const Words& words, size_t index, float otherwise) {
  return index < words.size() ? ParseDouble(words[index].text) : otherwise;
}

// Two fingers about the screen's middle; `offset` gives one finger's place over the gesture's progress, and `shift`
// where the point between them has gone.
void TwoFingers(
    Driver& driver, const std::function<Vec2(float)>& offset,
    const std::function<Vec2(float)>& shift = [](float) { return Vec2(0); }) {
  constexpr int kSteps = 30;
  for (int step = 0; step <= kSteps + 1; ++step) {
    const auto finger = step == 0 ? input::FingerDown : step > kSteps ? input::FingerUp : input::FingerMove;
    const float t = Clamp01(step / float{kSteps});
    const Vec2 middle = Screen::Size() / 2.f + shift(t), reach = offset(t);
    finger(1, middle + reach, input::kUntimed);
    finger(2, middle - reach, input::kUntimed);
    driver.Step();
  }
  driver.Step();
}

const Command tap("tap", 1, 1,
                  [](Driver& driver, const Words& words) { Tap(driver, AwaitTouchable(driver, words[0])); });

const Command double_tap("double-tap", 1, 1, [](Driver& driver, const Words& words) {
  const Vec2 point = AwaitTouchable(driver, words[0]);
  Tap(driver, point);
  Tap(driver, point);
});

const Command tap_if("tap-if", 1, 2, [](Driver& driver, const Words& words) {
  // A drawing later it may already be covered, when it has come for no longer than a hasty finger takes.
  if (driver.WaitUntil([&] { return FindTouchable(words[0]).has_value(); }, Number(words, 1, 2))) {
    Tap(driver, AwaitTouchable(driver, words[0], true));
  }
});

const Command tap_all("tap-all", 1, 1, [](Driver& driver, const Words& words) {
  constexpr int kMostTaps = 40;
  std::optional<Vec2> point = AwaitTouchable(driver, words[0]);
  for (int taps = 0; taps < kMostTaps; ++taps) {
    Tap(driver, *point);
    driver.Wait(0.1f);
    // It may be on its way out, so it is tapped where it was just seen, without waiting for it again.
    if (!driver.WaitUntil([&] { return (point = FindTouchable(words[0])).has_value(); }, 1)) return;
  }
  Fail("it never goes away");
});

const Command press("press", 1, 1,
                    [](Driver& driver, const Words& words) { driver.Press(AwaitTouchable(driver, words[0])); });
const Command move(
    "move", 1, 2, [](Driver& driver, const Words& words) { Move(driver, words[0], Number(words, 1, kMoveSeconds)); },
    Command::kGoesOn);
const Command release("release", 0, 0, [](Driver& driver, const Words&) { driver.Release(); }, Command::kGoesOn);

const Command move_by(
    "move-by", 2, 3,
    [](Driver& driver, const Words& words) {
      const Vec2 goal = driver.PointerPosition() + Vec2(Number(words, 0, 0), -Number(words, 1, 0));
      driver.MoveTo([goal] { return goal; }, Number(words, 2, kMoveSeconds));
    },
    Command::kGoesOn);

const Command drag("drag", 2, 3, [](Driver& driver, const Words& words) {
  driver.Press(AwaitTouchable(driver, words[0]));
  Move(driver, words[1], Number(words, 2, kMoveSeconds));
  driver.Wait(0.1f);
  driver.Release();
});

const Command pinch("pinch", 1, 1, [](Driver& driver, const Words& words) {
  const float factor = Number(words, 0, 1), start = Screen::Height() * (factor > 1 ? 0.2f : 0.45f);
  TwoFingers(driver, [=](float t) { return Vec2(Lerp(start, start * factor, t), 0); });
});

const Command twist("twist", 1, 1, [](Driver& driver, const Words& words) {
  const float radians = glm::radians(Number(words, 0, 0)), gap = Screen::FromReferencePixels(input::kTurnFingerGap);
  TwoFingers(driver, [=](float t) { return Vec2(std::cos(radians * t), std::sin(radians * t)) * gap; });
});

// `slide GAP DX DY`: two fingers GAP pixels apart side by side move together, DY downwards.
const Command slide("slide", 3, 3, [](Driver& driver, const Words& words) {
  const float half_gap = Number(words, 0, 0) / 2;
  const Vec2 by(Number(words, 1, 0), -Number(words, 2, 0));
  TwoFingers(driver, [=](float) { return Vec2(half_gap, 0); }, [=](float t) { return by * t; });
});

// One of several fingers on a touch screen: `finger 2 down 700 400`, then `move` or `up` with a place.
const Command finger(
    "finger", 4, 4,
    [](Driver& driver, const Words& words) {
      const std::string& what = words[1].text;
      if (what != "down" && what != "move" && what != "up") Fail("a finger can go down, move or go up");
      const auto send = what == "down" ? input::FingerDown : what == "move" ? input::FingerMove : input::FingerUp;
      send(ParseInt(words[0].text), {Number(words, 2, 0), Screen::Height() - Number(words, 3, 0)}, input::kUntimed);
      driver.Wait(0.05f);
    },
    Command::kGoesOn);

// `touches N`: N short touches of a touch screen in the bottom left corner, each with a finger of its own, as a touch
// screen numbers them: each goes down in a frame and up in the next.
const Command touches(
    "touches", 1, 1,
    [](Driver& driver, const Words& words) {
      constexpr int64_t kFirstFinger = 1000;  // clear of those that `finger` names
      constexpr Vec2 kCorner{20, 20};
      for (int64_t touch = 0, count = ParseInt(words[0].text); touch < count; ++touch) {
        input::FingerDown(kFirstFinger + touch, kCorner, input::kUntimed);
        driver.Step();
        input::FingerUp(kFirstFinger + touch, kCorner, input::kUntimed);
        driver.Step();
      }
    },
    Command::kGoesOn);

const Command right_drag("right-drag", 2, 2, [](Driver& driver, const Words& words) {
  const Vec2 from = AwaitTouchable(driver, words[0]), to = AwaitVisible(driver, words[1]).rect.Center();
  input::MouseDown(input::MouseButton::kRight, from);
  for (int step = 0; step <= 30; ++step) {
    input::MouseMove(Lerp(from, to, step / 30.f));
    driver.Step();
  }
  input::MouseUp(input::MouseButton::kRight, to);
  driver.Wait(0.05f);
});

const Command wheel("wheel", 2, 2, [](Driver& driver, const Words& words) {
  input::MouseWheel(AwaitVisible(driver, words[0]).rect.Center(), Number(words, 1, 0));
  driver.WaitUntil(input::IsIdle);
});

const Command scroll_to("scroll-to", 1, 1, [](Driver& driver, const Words& words) {
  if (!driver.WaitUntil([&] { return !FindNamed(words[0].text).empty(); })) Fail("it is not there");
  const Ref<Object> target = FindNamed(words[0].text).front();
  for (int turns = 0; turns < 300; ++turns) {
    const auto list = target->GetInParents<ScrollView>();
    const Rect window = ScreenRect(list->object()).value();
    const Vec2 place = ScreenRect(*target).value().Center();
    if (window.Contains(place) && turns % 5 == 0 && FindTouchable(words[0])) return driver.Wait(0.5f);
    const bool onwards = list->vertical ? place.y < window.Center().y : place.x > window.Center().x;
    if (!window.Contains(place)) input::MouseWheel(window.Center(), onwards ? -1 : 1);
    driver.Wait(0.15f);
  }
  Fail("the wheel does not bring it into view");
});

// `type "2" open` leaves the field taking text, as a player does who goes straight on to a button.
const Command type("type", 1, 2, [](Driver& driver, const Words& words) {
  if (!driver.WaitUntil(Keyboard::IsTyping)) Fail("no field is taking text");
  const bool stays_open = words.size() > 1;
  if (stays_open && words[1].text != "open") Fail("after the text only \"open\" may follow");
  // Keys keep their times also when the pointers' input has none, as under a window system that times only them.
  input::PressKey(EditKey::kSelectAll, false, driver.Now());
  words[0].text.empty() ? input::PressKey(EditKey::kDelete, false, driver.Now())
                        : input::TypeText(words[0].text, driver.Now());
  if (!stays_open) input::PressKey(EditKey::kEnter, false, driver.Now());
  driver.WaitUntil(input::IsIdle);
  driver.Step();
});

const Command back("back", 0, 0, [](Driver& driver, const Words&) {
  input::PressBack(driver.Now());
  driver.Wait(0.05f);
});

// As the window's minimise: it comes after the input given before it, in the same drawing.
const Command pause(
    "pause", 0, 0,
    [](Driver& driver, const Words&) {
      input::ReportPause(true);
      driver.WaitUntil(Application::IsPaused);
    },
    Command::kGoesOn);
const Command resume(
    "resume", 0, 0,
    [](Driver& driver, const Words&) {
      input::ReportPause(false);
      driver.Step();
    },
    Command::kGoesOn);

}  // namespace
}  // namespace marl::drive
