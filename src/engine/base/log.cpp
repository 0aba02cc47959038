/*
 * Sends each message through one spdlog logger to standard error, then hands errors to an observer
 * if one is set. The logger and the observer share a single state, built on first use.
 */
#include "engine/base/log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace marl {
namespace {

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  // Indexed by the value of LogLevel, so the two lists must keep the same order.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  return kLevels[static_cast<int>(level)];
}

// Never destroyed, so that destructors of other statics may still log.
struct LogState {
  spdlog::logger logger{"marl", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
  std::function<void(const std::string&)> error_observer;

  LogState() {
    logger.set_pattern("%l: %v");
    // Information stays hidden until SetLogLevel lowers this.
    logger.set_level(spdlog::level::warn);
  }
};

LogState& State() {
  static auto* state = new LogState;
  return *state;
}

}  // namespace

void Log(LogLevel level, const std::string& message) {
  // The message goes in as an argument, so braces inside it are not read as placeholders.
  State().logger.log(ToSpdlog(level), "{}", message);
  if (level == LogLevel::kError && State().error_observer) State().error_observer(message);
}

void SetLogLevel(LogLevel lowest_shown) { State().logger.set_level(ToSpdlog(lowest_shown)); }

void SetErrorObserver(std::function<void(const std::string&)> observer) {
  State().error_observer = std::move(observer);
}

void LogCurrentException(LogLevel level, std::string_view where) {
  try {
    // Rethrows to learn the type, so this may only be called while an exception is being handled;
    // otherwise the program terminates.
    throw;
  } catch (const std::exception& error) {
    Log(level, fmt::format("{}: {}", where, error.what()));
  } catch (...) {
    Log(level, fmt::format("{}: unknown exception", where));
  }
}

}  // namespace marl
