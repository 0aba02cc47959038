/*
 * Checks when objects, components, tasks, tweens and events run and when they end. Probe and the
 * lambdas append words to the global notes, and tests compare the joined list, so order and
 * absence are checked together. Time moves only where a test runs frames, which separates effects
 * that are immediate from those that wait for a frame. TakeNotes empties the list and is also
 * called to discard what the setup wrote.
 */
#include <gmock/gmock.h>

#include "engine/animation/tween.h"
#include "engine/base/text.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "tests/support/test_support.h"

namespace marl {
namespace {

std::vector<std::string> notes;
std::string TakeNotes() { return Join(std::exchange(notes, {}), " "); }

struct Probe : Copyable<Probe> {
  Ref<Object> friend_object;

  // Reads the object's name, so it may run only while the owner exists. Code that might run after
  // the owner's end appends to notes directly.
  void Note(const std::string& what) { notes.push_back(object().name + ":" + what); }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  // Without this a copy's friend_object would still point into the object it was copied from.
  void OnCopied(const CopyMap& map) override { map.Relink(friend_object); }

  Task<> NoteAfter(Task<> wait, std::string what) {
    co_await wait;
    Note(what);
  }
  Task<> KillAfterWait(Action kill) {
    co_await Seconds(0.05f);
    kill();
    // The owner is gone by now, so the task must end at this wait and never note "resumed".
    co_await NextFrame();
    notes.push_back("resumed");
  }
  Task<> DestroySelfAndWait() {
    DestroyImmediate(object());
    co_await NextFrame();
    notes.push_back("resumed");
  }
};

class SceneTest : public testing::Test {
  void TearDown() override {
    // Shutdown comes first because probes that are still alive write notes while they are
    // destroyed; clearing earlier would leak those into the next test.
    Application::Shutdown();
    notes.clear();
  }
};

TEST_F(SceneTest, AChangeOfSceneRunsInTheDocumentedOrder) {
  Scenes::Register("Old", [] {
    Object::Create("old").Add<Probe>();
    // Owns the listeners added below, so it has to outlive the change of scene that they report.
    KeepAcrossScenes(Object::Create("kept"));
  });
  Scenes::Register("New", [] {
    Object &a = Object::Create("a"), &hidden = a.AddChild("hidden");
    // Added before a's probe although a was created first: waking follows the order in which
    // components were added.
    Object::Create("b").Add<Probe>();
    a.Add<Probe>();
    hidden.Add<Probe>();
    // Comes after the probe was added and still prevents its awake, so components wake only once
    // the scene's function has returned.
    hidden.SetActive(false);
  });
  Scenes::Load("Old");
  RunFrame();
  TakeNotes();
  Object& kept = *FindObject("kept");
  Scenes::Unloaded().Add(kept, [](auto& name) { notes.push_back("unloaded:" + name); });
  Scenes::ActiveChanged().Add(kept, [](auto& name) { notes.push_back("active:" + name); });
  Scenes::Loaded().Add(kept, [](auto& name) { notes.push_back("loaded:" + name); });

  Scenes::Load("New");
  RunFrame();
  EXPECT_EQ(
      TakeNotes(),
      "old:disable old:destroy unloaded:Old b:awake b:enable a:awake a:enable active:New loaded:New b:start a:start");
  FindObject("a")->Child(0).SetActive(true);
  // Activation wakes the probe at once, without a frame; no start is noted because that waits for
  // the next one.
  EXPECT_EQ(TakeNotes(), "hidden:awake hidden:enable");
}

TEST_F(SceneTest, ACopyWakesAtOnceAndRefersToItself) {
  const auto original = Object::CreateTemplate("pig");
  original->Add<Probe>()->friend_object = original->AddChild("tail");
  EXPECT_EQ(TakeNotes(), "");

  const Ref<Object> copy = Instantiate(*original);
  EXPECT_EQ(TakeNotes(), "pig(Clone):awake pig(Clone):enable");
  EXPECT_EQ(copy->Get<Probe>()->friend_object, &copy->Child(0));

  Destroy(copy);
  // Destroy takes effect in the frame, so the reference holds until RunFrame and is empty
  // afterwards.
  EXPECT_TRUE(copy);
  RunFrame();
  EXPECT_FALSE(copy);
  EXPECT_THROW(copy->ChildCount(), std::logic_error);
}

// A free function has no owning component, so nothing cuts its wait short.
Task<> Request() {
  co_await Seconds(0.1f);
  notes.push_back("stored");
}

TEST_F(SceneTest, WorkEndsWithItsOwnerButARequestGoesOn) {
  const auto probe = Object::Create("p").Add<Probe>();
  Event<> event;
  event.Add(probe, [&] { probe->DestroySelfAndWait(); });
  event.Add(probe, [] { notes.push_back("listener"); });
  probe->Invoke("call", 0.05f, [] { notes.push_back("call"); });
  // The waiting task belongs to the probe and dies with it, so "shown" never appears, while the
  // request it waited for goes on to note "stored".
  probe->NoteAfter(Request(), "shown");
  TweenScale(probe->object(), Vec3(2), 0.05f).OnComplete([] { notes.push_back("tween"); });
  TakeNotes();

  // No frame has run yet, which is why the expected notes contain no start.
  event();
  RunFor(1);
  EXPECT_EQ(TakeNotes(), "p:disable p:destroy stored");
}

// Each kind of work destroys its owner from inside its own call: the call runs to its end, and nothing else that the
// owner asked for runs afterwards.
TEST_F(SceneTest, WorkMayDestroyItsOwnerMidCall) {
  Event<> raised;
  using Start = std::function<void(Probe&, Action)>;
  const std::vector<std::pair<const char*, Start>> cases = {
      {"delayed call", [](Probe& p, Action kill) { p.Invoke("kill", 0.05f, kill); }},
      {"repeating call", [](Probe& p, Action kill) { p.InvokeRepeating("kill", 0.05f, 0.05f, kill); }},
      {"tween start", [](Probe& p, Action kill) { TweenScale(p.object(), Vec3(2), 0.3f).OnStart(kill); }},
      {"tween update", [](Probe& p, Action kill) { TweenScale(p.object(), Vec3(2), 0.3f).OnUpdate(kill); }},
      {"tween end",
       [](Probe& p, Action kill) { TweenScale(p.object(), Vec3(2), 0.05f).OnComplete(kill).OnKill(kill); }},
      {"resumed task", [](Probe& p, Action kill) { p.KillAfterWait(kill); }},
      {"event listener",
       [&](Probe& p, Action kill) {
         raised.Add(p, kill);
         raised.Add(p, [] { notes.push_back("second listener"); });
         p.Invoke("raise", 0.05f, [&] { raised(); });
       }},
  };
  for (const auto& [name, start] : cases) {
    SCOPED_TRACE(name);
    const Ref<Probe> probe = Object::Create("p").Add<Probe>();
    int kills = 0;
    TakeNotes();
    // The closure holds its own copy of the reference and reads it after the destruction, so
    // whatever stores the closure must keep it alive until the call returns.
    start(*probe, [&, probe] {
      ++kills;
      DestroyImmediate(probe->object());
      notes.push_back(probe ? "alive" : "gone");
    });
    // These three are due at 0.2 s, after every kill, and would leave a note if any outlived the
    // probe.
    probe->Invoke("later", 0.2f, [] { notes.push_back("later"); });
    probe->NoteAfter(Seconds(0.2f), "waited");
    TweenLocalMove(probe->object(), Axis::kX, 1, 0.2f).OnComplete([] { notes.push_back("moved"); });
    RunFor(0.5f);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(probe);
    EXPECT_EQ(TakeNotes(), "p:start p:disable p:destroy gone");
  }
}

TEST_F(SceneTest, RoutinesEndOnDeactivationButDelayedCallsFire) {
  const auto probe = Object::Create("p").Add<Probe>();
  // Only work begun through StartRoutine ends when the object is deactivated; the plain task below
  // and the delayed calls go on.
  probe->StartRoutine(probe->NoteAfter(Seconds(0.1f), "routine"));
  probe->NoteAfter(Seconds(0.2f), "task");
  for (const char* name : {"kept", "dropped", "dropped"}) probe->Invoke(name, 0.1f, [=] { probe->Note(name); });
  // Cancels both calls of that name.
  probe->CancelInvoke("dropped");
  probe->object().SetActive(false);
  TakeNotes();
  RunFor(1);
  EXPECT_EQ(TakeNotes(), "p:kept p:task");
}

Task<int> FailOnWorker() {
  co_return co_await RunOnWorker([]() -> int { throw std::runtime_error("boom"); });
}

Task<> CatchFailure() {
  try {
    // The exception thrown on the worker is raised again here, in the task that waits.
    co_await FailOnWorker();
  } catch (const std::runtime_error& error) {
    notes.push_back(error.what());
  }
}

TEST_F(SceneTest, AFailureReachesItsWaiterOrElseTheLog) {
  CatchFailure();
  // Nobody waits for this one, so its failure goes to the log.
  FailOnWorker();
  WaitForWorkers();
  RunFrame();
  EXPECT_EQ(TakeNotes(), "boom");
  EXPECT_THAT(TakeLoggedErrors(), testing::ElementsAre("task: boom"));
}

TEST_F(SceneTest, ReparentingCanKeepTheWorldPlace) {
  Object& cart = Object::Create("cart").SetPosition({1, 2, 3}).SetEuler({0, 90, 0}).SetLocalScale(2);
  Object& pig = Object::Create("pig").SetPosition({5, 2, 3});
  pig.SetParent(cart, Keep::kWorld);
  // The pig is 4 units along world x from the cart. Undoing the scale of 2 leaves 2, and undoing
  // the turn of 90 degrees puts them on local z.
  EXPECT_LT(glm::distance(pig.LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
  EXPECT_EQ(pig.LocalScale(), Vec3(0.5f));
  cart.SetPosition({0, 0, 0});
  EXPECT_LT(glm::distance(pig.Position(), Vec3(4, 0, 0)), 1e-5f);
  // The pig is already the cart's child, so this would close a cycle.
  EXPECT_THROW(cart.SetParent(pig), std::logic_error);
}

TEST_F(SceneTest, TweensCompleteLaterAndOnlyIfNotKilled) {
  Object& box = Object::Create("box");
  TweenScale(box, Vec3(3), 0).OnComplete([] { notes.push_back("instant"); });
  TweenLocalMove(box, Axis::kX, 9, 1).SetId("Move").OnComplete([] { notes.push_back("killed"); });
  TweenLocalMove(box, Axis::kY, 4, 1).SetId("End").OnComplete([] { notes.push_back("forced"); });
  KillTweensById("Move");
  KillTweensById("End", true);
  // Even a tween of zero length waits for a frame. That is why "forced", noted inside
  // KillTweensById, comes before "instant".
  EXPECT_EQ(box.LocalScale(), Vec3(1));
  RunFor(2);
  EXPECT_EQ(TakeNotes(), "forced instant");
  EXPECT_EQ(box.LocalPosition(), Vec3(0, 4, 0));
  EXPECT_FALSE(IsTweening(box));
}

TEST_F(SceneTest, ATasksLocalsAreDestroyedBeforeItsOwnerIsFreed) {
  struct Waiter : Component {
    ~Waiter() override { notes.push_back("owner"); }
    Task<> Wait() {
      // A shared_ptr made from nullptr with a deleter still calls that deleter, so this notes the
      // moment when the task's locals are destroyed. It must come before the owner's destructor,
      // since locals may refer to the owner's members.
      const std::shared_ptr<void> guard(nullptr, [](void*) { notes.push_back("local"); });
      co_await Seconds(9);
    }
  };
  Object& box = Object::Create("box");
  box.Add<Waiter>()->Wait();
  Destroy(box);
  RunFrame();
  EXPECT_EQ(TakeNotes(), "local owner");
}

TEST_F(SceneTest, AConditionThatThrowsEndsItsTask) {
  // The lambda captures nothing: the closure is gone after this statement while the task runs on.
  const Task<> task = []() -> Task<> {
    co_await Until([] { return Time::FrameCount() > 1 ? throw std::runtime_error("gone") : false; });
  }();
  RunFor(1);
  EXPECT_TRUE(task.IsDone());
  // One error after a second of frames shows that the condition is not polled again once it has
  // thrown.
  EXPECT_EQ(TakeLoggedErrors().size(), 1);
}

TEST_F(SceneTest, ATweenMayCompleteItselfFromItsOwnUpdate) {
  Object& box = Object::Create("box");
  // Completing from inside the update must jump to the end value and note "done" once, long before
  // the nine seconds are over.
  TweenScale(box, Vec3(2), 9).OnUpdate([&] { KillTweens(box, true); }).OnComplete([] { notes.push_back("done"); });
  RunFor(1);
  EXPECT_EQ(TakeNotes(), "done");
  EXPECT_EQ(box.LocalScale(), Vec3(2));
}

TEST_F(SceneTest, ALoopingSequenceReplaysItsSteps) {
  Object& box = Object::Create("box");
  Sequence(box)
      .Append(TweenLocalMove(box, Axis::kX, 2, 0.5f).SetEase(Ease::kLinear))
      .AppendCallback([&] { notes.push_back(FormatFixed(box.LocalPosition().x, 1)); })
      .Append(TweenLocalMove(box, Axis::kX, 6, 0.5f))
      .SetLoops(2)
      .OnComplete([] { notes.push_back("done"); });
  RunFor(1.25f);
  // One round takes a second, so this is 0.25 s into the second: halfway through the linear step
  // from 0 to 2. The repeat starts from 0 again, not from the 6 where the first round ended.
  EXPECT_NEAR(box.LocalPosition().x, 1, 1e-3);
  RunFor(1);
  EXPECT_EQ(TakeNotes(), "2.0 2.0 done");
  EXPECT_EQ(box.LocalPosition().x, 6);
}

}  // namespace
}  // namespace marl
