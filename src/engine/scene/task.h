// Coroutines on the main thread. A task runs at once up to its first wait, and goes on whether or not anyone keeps
// or awaits it. A task that is a method of a component (or of any Tracked class), or whose first parameter is an
// Owner, ends with that owner; every other task outlives scenes. Take parameters by value; never capture in a lambda.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <variant>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/ref.h"

namespace marl {
namespace detail {

struct TaskState : std::enable_shared_from_this<TaskState> {
  ~TaskState();

  void Begin(std::coroutine_handle<> coroutine);
  void Resume();
  void Finish();
  void Stop();
  void WaitFor(const std::shared_ptr<TaskState>& other);
  void ReportUnobservedError();

  std::coroutine_handle<> frame;
  Owner owner;
  bool done = false, stopped = false, observed = false;
  std::exception_ptr error;
  std::weak_ptr<TaskState> awaited;
  std::vector<Action> on_end;  // run when it is done or stopped
};

template <class T>
struct ValueState : TaskState {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
struct PromiseBase {
  std::shared_ptr<ValueState<T>> state = std::make_shared<ValueState<T>>();
  void return_value(T value) { state->value.emplace(std::move(value)); }
};

template <>
struct PromiseBase<void> {
  std::shared_ptr<ValueState<void>> state = std::make_shared<ValueState<void>>();
  void return_void() {}
};

}  // namespace detail

// Any task, whatever it returns. An empty handle counts as finished.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::shared_ptr<detail::TaskState> state) : state_(std::move(state)) {}

  bool IsDone() const { return !state_ || state_->done; }
  bool IsRunning() const { return !IsDone() && !state_->stopped && state_->owner.IsAlive(); }
  // It is not resumed again; nor is whoever awaits it, nor a task of the same owner that it awaits.
  void Stop() const {
    if (state_) state_->Stop();
  }

  const std::shared_ptr<detail::TaskState>& State() const { return state_; }

 protected:
  std::shared_ptr<detail::TaskState> state_;
};

// An exception goes to whoever awaits the task; with nobody waiting it is logged.
template <class T = void>
class Task : public TaskHandle {
 public:
  using TaskHandle::TaskHandle;

  // The outcome of a task that is done.
  T Result() const {
    if (state_ && state_->error) {
      state_->observed = true;
      std::rethrow_exception(state_->error);
    }
    if constexpr (!std::is_void_v<T>) {
      if (!state_) throw std::bad_optional_access();
      auto& value = static_cast<detail::ValueState<T>&>(*state_).value;
      if constexpr (std::is_copy_constructible_v<T>) {
        return value.value();
      } else {
        return std::move(value.value());
      }
    }
  }

  bool await_ready() const { return IsDone(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) const {
    waiter.promise().state->WaitFor(state_);
  }
  T await_resume() const { return Result(); }

  struct promise_type : detail::PromiseBase<T> {
    promise_type() = default;
    template <class First, class... Rest>
    explicit promise_type(First& first, Rest&...) {
      if constexpr (std::is_convertible_v<First*, const Tracked*> || std::is_convertible_v<First*, const Owner*>) {
        this->state->owner = first;
      }
    }

    Task get_return_object() {
      this->state->Begin(std::coroutine_handle<promise_type>::from_promise(*this));
      return Task(this->state);
    }
    std::suspend_never initial_suspend() { return {}; }
    void unhandled_exception() { this->state->error = std::current_exception(); }

    auto final_suspend() noexcept {
      struct Finisher : std::suspend_always {
        void await_suspend(std::coroutine_handle<promise_type> self) noexcept {
          const auto state = self.promise().state;
          state->Finish();
        }
      };
      return Finisher{};
    }
  };
};

// A result that a callback delivers later: hand out a copy, call Set on it once, and `co_await` it meanwhile.
template <class T = void>
class Completion : public Task<T> {
 public:
  Completion() : Task<T>(std::make_shared<detail::ValueState<T>>()) {}

  template <class... Value>
  void Set(Value&&... value) const {
    const auto state = std::static_pointer_cast<detail::ValueState<T>>(this->state_);
    if (state->done) return;
    state->value.emplace(std::forward<Value>(value)...);
    state->Finish();
  }
  void Fail(std::exception_ptr error) const {
    const auto state = this->state_;
    if (state->done) return;
    state->error = std::move(error);
    state->Finish();
  }
};

// Waits. Each lasts at least until the next frame, but for Frames(0), a true Until and EndOfFrame.
Task<> Seconds(float seconds);          // game time
Task<> Milliseconds(int milliseconds);  // frame time that ignores the time scale
Task<> Frames(int count);
inline Task<> NextFrame() { return Frames(1); }
Task<> EndOfFrame();  // after drawing

// `co_await Until([this] { return ready_; })`: asked once a frame while the waiting task lives.
struct Until {
  std::function<bool()> condition;

  bool await_ready() const { return condition(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) {
    Poll(waiter.promise().state, std::move(condition));
  }
  void await_resume() const {}

 private:
  static void Poll(std::shared_ptr<detail::TaskState> waiter, std::function<bool()> condition);
};

// Awaits an operation that takes a handler: `co_await WhenCalled([&](Action done) { ShowPopup(done); })`.
Task<> WhenCalled(const std::function<void(Action)>& start);
Task<> WhenAll(std::vector<TaskHandle> tasks);     // rethrows the first failure once all have ended
Task<int> WhenAny(std::vector<TaskHandle> tasks);  // the index of the first to finish

// Runs an action in the next pass over posted work. May be called from any thread.
void PostToMain(Action action);
bool IsMainThread();

// Runs work on a pool thread and `then` on the main thread. The work must capture only copies.
void RunOnWorker(Action work, Action then);
// The same, awaitable, with the work's result or exception.
template <class F, class T = std::invoke_result_t<F&>>
Task<T> RunOnWorker(F work) {
  const auto outcome = std::make_shared<detail::ValueState<T>>();
  Completion<T> completion;
  RunOnWorker(
      [outcome, work = std::move(work)]() mutable {
        try {
          if constexpr (std::is_void_v<T>) {
            work();
            outcome->value.emplace();
          } else {
            outcome->value.emplace(work());
          }
        } catch (...) {
          outcome->error = std::current_exception();
        }
      },
      [outcome, completion] {
        if (outcome->error) return completion.Fail(std::exchange(outcome->error, nullptr));
        completion.Set(std::move(*outcome->value));
      });
  return completion;
}
// Blocks until no worker is busy. A fixed-step run calls it each frame, to stay repeatable.
void WaitForWorkers();

}  // namespace marl
