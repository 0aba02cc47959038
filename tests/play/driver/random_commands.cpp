// Commands that play at random, to find what no script thought of.
#include "datastore/numbers.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/input/devices.h"
#include "engine/scene/scenes.h"
#include "farm/tutorial/tutorial_animation.h"
#include "gamestate/scene_names.h"
#include "tests/play/driver/targets.h"

namespace marl::drive {
namespace {

// It keeps no plan: the controls are looked up afresh for each act. A fault put on the network
// outlasts the act that caused it, so a command that lets this do anything must call MendNetwork
// at the end.
class Monkey {
 public:
  explicit Monkey(Driver& driver) : driver_(driver) {}

  void DoAnything() {
    struct Habit {
      // In thousandths: the weights add up to 1000, which the roll below relies on. With a smaller
      // sum, a high roll would run past the end of the table.
      int weight;
      void (Monkey::*act)();
    };
    static constexpr Habit kHabits[] = {
        {640, &Monkey::TapControl}, {60, &Monkey::TapAnywhere},  {160, &Monkey::Drag}, {30, &Monkey::Hold},
        {30, &Monkey::Wheel},       {20, &Monkey::TwoTaps},      {12, &Monkey::Back},  {6, &Monkey::Minimise},
        {8, &Monkey::JumpClock},    {14, &Monkey::BreakNetwork}, {20, &Monkey::Linger}};
    // A roll of 699 less 640 leaves 59, and less 60 falls below zero, so it is TapAnywhere; 700
    // comes to just 0 there and goes on to Drag.
    int roll = Dice().Range(0, 1000);
    const Habit* habit = kHabits;
    while ((roll -= habit->weight) >= 0) ++habit;
    (this->*habit->act)();
    TypeIfAsked();
    // Often too soon for an animation to end.
    driver_.Wait(Dice().Chance(0.5) ? Dice().Range(0.f, 0.1f) : Dice().Range(0.2f, 0.6f));
    // Drawn after each act, so a fault tends to last a few acts, and the game is also seen
    // recovering from it.
    if (Dice().Chance(0.3)) MendNetwork();
  }

  // Prefers what closes things, but also drags, and holds long enough to loose an
  // arrow.
  void TryToLeave() {
    std::vector<Target> closers;
    for (const Target& target : AllControls()) {
      for (const char* word : {"Close", "OK", "Ok", "No", "Next", "Return", "Back", "Cancel", "Start", "Btn_Map"}) {
        if (Contains(target.object->name, word) && IsTouchable(target)) closers.push_back(target);
      }
    }
    if (!closers.empty() && Dice().Chance(0.7)) {
      Tap(Dice().Pick(closers).rect.Center());
    } else {
      (this->*Dice().Pick(std::array{&Monkey::TapControl, &Monkey::TapControl, &Monkey::Drag, &Monkey::Hold}))();
    }
    TypeIfAsked();
    driver_.Wait(0.7f);
  }

  // The farm's lessons end only with the drag that they show, which chance takes long to find.
  void DragIfTaught() {
    if (Scenes::ActiveName() != scene_name::kFarm) return;
    if (Farm_TutorialAnimation::IsRunning(tutorial::kFeeding)) DragIfThere("Image_Food1", "Pig_*");
    if (Farm_TutorialAnimation::IsRunning(tutorial::kShipment)) DragIfThere("Pig_*", "Truck");
  }

  void MendNetwork() { driver_.requests.Otherwise({}); }

 private:
  // A stream of its own, seeded at the first throw and shared by every Monkey, so a second
  // random-play in one run goes on in the sequence and does not repeat the first.
  static RandomStream& Dice() {
    static RandomStream dice(RandomSeed() ^ 0x6d6f6e6b6579);
    return dice;
  }

  static Vec2 AnyPoint() { return Screen::Size() * Vec2{Dice().Range(0.f, 1.f), Dice().Range(0.f, 1.f)}; }

  // Tests only the control it has drawn, and draws again without it if a touch would not arrive.
  // The list shrinks each time, so the loop ends; with nothing left, a bare point must do.
  Vec2 AnyControl() {
    std::vector<Target> targets = AllControls();
    // The overlay is the same everywhere, and its map button would leave the scene unexplored.
    if (Dice().Chance(0.85))
      std::erase_if(targets, [](const Target& target) { return Contains(target.object->Path(), "/Overlay/"); });
    while (!targets.empty()) {
      const auto target = targets.begin() + Dice().Range(0, static_cast<int>(targets.size()));
      if (IsTouchable(*target)) {
        LogInfo("{}: {}", Scenes::ActiveName(), target->object->Path());
        return target->rect.Center();
      }
      targets.erase(target);
    }
    return AnyPoint();
  }

  void Tap(Vec2 point) {
    driver_.Press(point);
    driver_.Release();
  }

  void TapControl() { Tap(AnyControl()); }
  void TapAnywhere() { Tap(AnyPoint()); }
  void Back() { input::PressBack(driver_.Now()); }
  void Linger() { driver_.Wait(Dice().Range(1.f, 6.f)); }
  void Wheel() { input::MouseWheel(AnyPoint(), Dice().Range(-4.f, 4.f)); }
  // The longest leap, 1500 minutes, is 25 hours and so reaches another day at whatever hour it
  // starts.
  void JumpClock() { Clock::Advance(TimeSpan::FromMinutes(Dice().Pick(std::array{4, 11, 61, 200, 1500}))); }

  void Drag() {
    driver_.Press(AnyControl());
    driver_.Wait(Dice().Chance(0.5) ? 0 : 0.7f);
    const Vec2 goal = Dice().Chance(0.5) ? AnyControl() : AnyPoint();
    driver_.MoveTo([goal] { return goal; }, Dice().Range(0.05f, 0.5f));
    if (Dice().Chance(0.02)) Minimise();
    driver_.Release();
  }

  // Both ends are found before the press, and the goal stays the point found then, even if what
  // stood there walks on.
  void DragIfThere(const std::string& from, const std::string& to) {
    const auto start = FindTouchable({from}), goal = FindTouchable({to});
    if (!start || !goal) return;
    driver_.Press(*start);
    driver_.MoveTo([goal] { return *goal; }, 0.8f);
    driver_.Release();
    driver_.Wait(2);
  }

  void Hold() {
    driver_.Press(Dice().Chance(0.5) ? AnyControl() : AnyPoint());
    driver_.Wait(Dice().Range(0.3f, 2.f));
    driver_.Release();
  }

  // Two fingers on two controls in the same frame.
  void TwoTaps() {
    // Both points are chosen before a finger lands. The first round puts both fingers down, the
    // second lifts both after 0.05 seconds.
    const Vec2 points[] = {AnyControl(), AnyControl()};
    for (const auto finger : {input::FingerDown, input::FingerUp}) {
      finger(1, points[0], input::kUntimed);
      finger(2, points[1], input::kUntimed);
      driver_.Wait(0.05f);
    }
  }

  // The driver is not stepped between the pause and the return; a leap of the clock there makes it
  // a long absence.
  void Minimise() {
    LogInfo("minimised");
    Application::SetPaused(true);
    if (Dice().Chance(0.3)) JumpClock();
    Application::SetPaused(false);
  }

  void BreakNetwork() {
    using http::Verdict;
    const std::array faults{Verdict::Drop(), Verdict::Stall(), Verdict::Answer("", 500), Verdict::Answer(""),
                            Verdict::Answer("<x>&,")};
    driver_.requests.Otherwise(Dice().Pick(faults));
  }

  void TypeIfAsked() {
    if (!Keyboard::IsTyping()) return;
    // What the field holds is selected first, so that the new text replaces it.
    input::PressKey(EditKey::kSelectAll, false, driver_.Now());
    input::TypeText(
        Dice().Pick(std::array{"Truffle", "ぶた", "7", "4200", "99999999999", "-1", "a,b&c", "<b>", " ", "abcdefgh12"}),
        driver_.Now());
    input::PressKey(EditKey::kEnter, false, driver_.Now());
  }

  Driver& driver_;
};

const Command random_play("random-play", 1, 1, [](Driver& driver, const Words& words) {
  Monkey monkey(driver);
  for (int left = ParseInt(words[0].text); left > 0; --left) monkey.DoAnything();
  monkey.MendNetwork();
  driver.requests.Take();
});

const Command find_way_out("find-way-out", 0, 0, [](Driver& driver, const Words&) {
  constexpr int kMostTries = 500;
  Monkey monkey(driver);
  // It looks before each try, so on the open map it does nothing. Every try waits at least 0.7
  // seconds, so giving up takes 350 seconds of play or more.
  for (int tries = 0; tries < kMostTries; ++tries) {
    // The scene alone is not enough: something may still lie over the map and keep a touch from
    // this button.
    if (Scenes::ActiveName() == scene_name::kMap && FindTouchable({"Btn_Info"})) return;
    driver.RunLine("aim-if-taught");
    monkey.DragIfTaught();
    monkey.TryToLeave();
  }
  Fail("this screen has no way out");
});

}  // namespace
}  // namespace marl::drive
