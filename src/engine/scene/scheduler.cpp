/*
 * Drives what happens later: coroutines, timed calls, posted actions and worker jobs. A timed wait
 * is a Completion that a delayed call sets; setting it runs Finish, whose on_end callbacks resume
 * the coroutine waiting on it. A stopped task is only marked, and SweepTasks frees its frame
 * later. The delayed calls, tasks and end-of-frame waits have no lock and belong to the main
 * thread, while the posted actions, jobs and counters are used under the mutex.
 */
#include "engine/scene/scheduler.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/scene/frame.h"
#include "engine/scene/task.h"

namespace marl {
namespace {

using detail::TaskState;

struct Pending {
  detail::DelayedCall call;
  double due_time;
  int64_t due_frame;
  bool over = false;
};

struct Scheduler {
  std::vector<std::shared_ptr<Pending>> delayed;
  std::vector<std::shared_ptr<TaskState>> tasks;
  std::vector<Completion<>> end_of_frame;

  // Shared with other threads.
  std::mutex mutex;
  std::condition_variable work_queued, work_ended;
  std::vector<Action> posted;
  std::deque<Action> jobs;
  int threads = 0, unfinished_jobs = 0;
};

Scheduler& State() {
  static auto* state = new Scheduler;
  return *state;
}

const std::thread::id main_thread = std::this_thread::get_id();

double NowFor(const detail::DelayedCall& call) { return call.unscaled ? Time::Unscaled() : Time::Elapsed(); }

// A call's default of one frame applies here too, so a wait of zero seconds still ends no sooner
// than the next frame.
Task<> Wait(detail::DelayedCall call) {
  Completion<> completion;
  call.action = [completion] { completion.Set(); };
  detail::Schedule(std::move(call));
  return completion;
}

void WorkerLoop() {
  Scheduler& state = State();
  std::unique_lock lock(state.mutex);
  while (true) {
    state.work_queued.wait(lock, [&] { return !state.jobs.empty(); });
    Action job = std::move(state.jobs.front());
    state.jobs.pop_front();
    lock.unlock();
    // The temporary dies with this statement, so the job's captures are gone before the count
    // drops and WaitForWorkers can return.
    std::exchange(job, nullptr)();
    lock.lock();
    --state.unfinished_jobs;
    state.work_ended.notify_all();
  }
}

void RunAll(std::vector<Action> actions) {
  for (const Action& action : actions) Guarded("posted work", action);
}

}  // namespace

namespace detail {

TaskState::~TaskState() { ReportUnobservedError(); }

void TaskState::ReportUnobservedError() {
  if (error && !std::exchange(observed, true)) Guarded("task", [&] { std::rethrow_exception(error); });
}

void TaskState::Begin(std::coroutine_handle<> coroutine) {
  frame = coroutine;
  State().tasks.push_back(shared_from_this());
}

void TaskState::Resume() {
  if (frame && !stopped && owner.IsAlive()) frame.resume();
}

void TaskState::Finish() {
  // Set before the callbacks run, for they read it to choose between Resume and Stop.
  done = true;
  if (frame) std::exchange(frame, nullptr).destroy();
  RunAll(std::exchange(on_end, {}));
}

// The frame is only marked here, for it may be running; SweepTasks frees it.
void TaskState::Stop() {
  if (done || std::exchange(stopped, true)) return;
  // An awaited task is stopped too only if it has the same owner; one of another owner, or of
  // none, may serve others and runs on.
  if (const auto child = awaited.lock(); child && !owner.IsForever() && child->owner == owner) child->Stop();
  RunAll(std::exchange(on_end, {}));
}

void TaskState::WaitFor(const std::shared_ptr<TaskState>& other) {
  if (other->stopped) return Stop();
  awaited = other;
  // The callback is stored in other itself, so it holds other by plain pointer; a shared one would
  // be a cycle.
  other->on_end.push_back(
      [self = shared_from_this(), other = other.get()] { other->done ? self->Resume() : self->Stop(); });
}

void Schedule(DelayedCall call) {
  // The margin keeps a wait of exactly n frames' time from slipping to frame n + 1 through rounding.
  const double due_time = NowFor(call) + call.seconds - 1e-5;
  // Both limits must be met: asked in frame 10 with frames = 1 and seconds = 0, the call is due in
  // frame 11.
  const int64_t due_frame = Time::FrameCount() + call.frames;
  State().delayed.push_back(std::make_shared<Pending>(std::move(call), due_time, due_frame));
}

// Calls are only marked, because RunDelayedCalls may be in the middle of its pass. With a null
// name, unnamed calls such as waits are left alone.
void CancelDelayedCalls(const Owner& owner, const std::string* name) {
  for (const auto& pending : State().delayed) {
    const DelayedCall& call = pending->call;
    if (call.owner == owner && (name ? call.name == *name : !call.name.empty())) pending->over = true;
  }
}

bool HasDelayedCall(const Owner& owner, const std::string& name) {
  return std::ranges::any_of(State().delayed, [&](const auto& pending) {
    return !pending->over && pending->call.owner == owner && pending->call.name == name;
  });
}

void RunPostedWork() {
  std::unique_lock lock(State().mutex);
  // Swapped out under the lock and run without it, so an action may post again without deadlock.
  auto posted = std::exchange(State().posted, {});
  lock.unlock();
  RunAll(std::move(posted));
}

void RunDelayedCalls() {
  for (const auto& pending : std::vector(State().delayed)) {
    const DelayedCall& call = pending->call;
    if (!call.owner.IsAlive()) pending->over = true;
    if (pending->over || Time::FrameCount() < pending->due_frame || NowFor(call) < pending->due_time) continue;
    pending->over = call.repeat_seconds < 0;
    // Counted from the due time, not from now, so lateness does not add up: due at 2.0, repeated
    // every 0.5 and run at 2.1, it is next due at 2.5.
    pending->due_time += call.repeat_seconds;
    if (call.action) Guarded("delayed call", call.action);
  }
  std::erase_if(State().delayed, [](const auto& pending) { return pending->over; });
}

void RunEndOfFrameWaits() {
  for (const auto& completion : std::exchange(State().end_of_frame, {})) completion.Set();
}

// No stopped task may be running when this is called, for destroying a coroutine that is not
// suspended is undefined.
void SweepTasks() {
  for (auto& task : std::exchange(State().tasks, {})) {
    if (!task->owner.IsAlive()) task->Stop();
    if (task->stopped && task->frame) std::exchange(task->frame, nullptr).destroy();
    task->ReportUnobservedError();
    if (task->frame) State().tasks.push_back(std::move(task));
  }
}

void DropScheduledWork() {
  // A job posts its `then` before it counts as finished, so after this wait the posted list holds
  // them all and can be dropped whole.
  WaitForWorkers();
  for (const auto& task : std::vector(State().tasks)) task->Stop();
  SweepTasks();
  State().delayed.clear();
  State().end_of_frame.clear();
  std::unique_lock lock(State().mutex);
  const auto dropped = std::exchange(State().posted, {});
  lock.unlock();
}

}  // namespace detail

Task<> Seconds(float seconds) { return Wait({.seconds = seconds}); }
Task<> Milliseconds(int milliseconds) { return Wait({.seconds = milliseconds / 1000.f, .unscaled = true}); }
Task<> Frames(int count) { return count > 0 ? Wait({.frames = count}) : Task<>(); }
Task<> EndOfFrame() { return State().end_of_frame.emplace_back(); }

void Until::Poll(std::shared_ptr<TaskState> waiter, std::function<bool()> condition) {
  detail::Schedule({.owner = waiter->owner, .action = [waiter, condition] {
                      if (waiter->stopped) return;
                      try {
                        if (!condition()) return Poll(waiter, condition);
                      } catch (...) {
                        // The task ends as if it had thrown this itself, so that whoever awaits it is not left waiting.
                        waiter->error = std::current_exception();
                        return waiter->Finish();
                      }
                      waiter->Resume();
                    }});
}

Task<> WhenCalled(const std::function<void(Action)>& start) {
  Completion<> completion;
  start([completion] { completion.Set(); });
  return completion;
}

Task<> WhenAll(std::vector<TaskHandle> tasks) {
  for (const TaskHandle& task : tasks) {
    // Marked up front, or a task that fails while an earlier one is still awaited would be logged
    // as unobserved.
    if (task.State()) task.State()->observed = true;
  }
  std::exception_ptr first_error;
  for (const TaskHandle& task : tasks) {
    try {
      co_await Task<>(task.State());
    } catch (...) {
      if (!first_error) first_error = std::current_exception();
    }
  }
  if (first_error) std::rethrow_exception(first_error);
}

// A stopped task does not count, a failed one does, and with an empty list the result never comes.
Task<int> WhenAny(std::vector<TaskHandle> tasks) {
  Completion<int> first;
  for (int i = 0; i < std::ssize(tasks) && !first.IsDone(); ++i) {
    if (tasks[i].IsDone()) {
      first.Set(i);
    } else {
      tasks[i].State()->on_end.push_back([first, i, task = tasks[i].State().get()] {
        if (task->done) first.Set(i);
      });
    }
  }
  return first;
}

void PostToMain(Action action) {
  std::lock_guard lock(State().mutex);
  if (action) State().posted.push_back(std::move(action));
}

bool IsMainThread() { return std::this_thread::get_id() == main_thread; }

void RunOnWorker(Action work, Action then) {
  Scheduler& state = State();
  // Never in the frame that asked, however quick the worker: a run on a fixed step must not depend on threads.
  then = [then = std::move(then), asked_in = Time::FrameCount()] {
    Time::FrameCount() == asked_in ? PostToMain(then) : CallIfSet(then);
  };
  std::lock_guard lock(state.mutex);
  state.jobs.push_back([work = std::move(work), then = std::move(then)]() mutable {
    Guarded("worker", work);
    PostToMain(std::move(then));
  });
  const int most_threads = std::max(2u, std::thread::hardware_concurrency());
  // A thread is added only when jobs outnumber threads: with two threads and two jobs unfinished,
  // a third job starts a third thread if the limit allows.
  if (++state.unfinished_jobs > state.threads && state.threads < most_threads) {
    ++state.threads;
    std::thread(WorkerLoop).detach();
  }
  state.work_queued.notify_one();
}

void WaitForWorkers() {
  std::unique_lock lock(State().mutex);
  // The count covers queued and running jobs, so a job that called this would wait for itself.
  State().work_ended.wait(lock, [] { return State().unfinished_jobs == 0; });
}

}  // namespace marl
