// The log, and the two ways in which an exception may be stopped.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace marl {

using Action = std::function<void()>;

enum class LogLevel { kInfo, kWarning, kError };

void Log(LogLevel level, const std::string& message);
void SetLogLevel(LogLevel lowest_shown);

// Hears every error, on the thread that logs it. Tests and the play driver fail through it.
void SetErrorObserver(std::function<void(const std::string&)> observer);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::kInfo, fmt::format(format, std::forward<Args>(args)...));
}

// For trouble that the game expects and handles, such as a failed request.
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::kWarning, fmt::format(format, std::forward<Args>(args)...));
}

// For faults of our own code or content. Fails any test that did not expect it.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::kError, fmt::format(format, std::forward<Args>(args)...));
}

// Logs the exception being handled.
void LogCurrentException(LogLevel level, std::string_view where);

// Runs a callback; an exception ends only that callback and is logged as an error.
template <class F>
void Guarded(std::string_view where, F&& callback) {
  try {
    callback();
  } catch (...) {
    LogCurrentException(LogLevel::kError, where);
  }
}

// Runs a step whose failure is meant to be passed over. Returns whether it ran to its end.
template <class F>
bool IgnoreErrors(F&& step) {
  try {
    step();
    return true;
  } catch (...) {
    LogCurrentException(LogLevel::kInfo, "passed over");
    return false;
  }
}

// Calls a handler that may be absent. It is held by value, so it may safely destroy its own holder.
inline void CallIfSet(Action handler) {
  if (handler) handler();
}

}  // namespace marl
