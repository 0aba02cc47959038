/*
 * Runs a script line by line: each line is split into words, its first word is looked up in a
 * table that Command objects fill, and the function found there acts on the Driver. Commands pass
 * time through Step, which only counts steps until a drawing is due; Draw then plays the waiting
 * input into the frames, moves the game's clock and runs them. So the steps given, the steps last
 * drawn and the frames run are counted apart, and Settle brings a look level with the steps.
 * Errors logged meanwhile are gathered under a lock and fail the script at the end of a drawing.
 */
#include "tests/play/driver/driver.h"

#include <fstream>
#include <iostream>

#include "content/text/localization_manager.h"
#include "engine/base/clock.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "engine/input/devices.h"
#include "engine/platform/browser.h"
#include "engine/platform/paths.h"
#include "engine/render/render.h"
#include "engine/scene/frame.h"

namespace marl::drive {
namespace {

struct Definition {
  size_t least_words, most_words;
  std::function<void(Driver&, const Words&)> run;
  Command::Kind kind;
};

// A static inside the function is built at first use. Commands register from several files during
// static initialisation, whose order between files is not fixed, so a plain global might not exist
// yet.
std::map<std::string, Definition>& Definitions() {
  static std::map<std::string, Definition> definitions;
  return definitions;
}

}  // namespace

Command::Command(std::string name, size_t least_words, size_t most_words,
                 std::function<void(Driver&, const Words&)> run, Kind kind) {
  // A name given twice keeps only the later definition.
  Definitions()[std::move(name)] = {least_words, most_words, std::move(run), kind};
}

Driver::Driver() {
  http::SetLockstep(true);
  SetUntimed(false);
  SetBrowser([this](const std::string& url) { opened_addresses.push_back(url); });
  SetErrorObserver([this](const std::string& error) {
    const std::lock_guard lock(errors_mutex_);
    errors_.push_back(error);
  });
}

Driver::~Driver() {
  SetErrorObserver(nullptr);
  input::SetEventClock(nullptr);
}

void Driver::RunFile(const std::filesystem::path& script) {
  std::ifstream file(script);
  if (script != "-" && !file) Fail("cannot read " + script.string());
  std::istream& lines = script == "-" ? std::cin : file;
  const auto outer_dir = std::exchange(script_dir, script.parent_path());
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Set before the line runs, so that after a throw Where() still names the line that failed.
    where_ = fmt::format("{}:{}: {}", script.string(), number, Trim(line));
    RunLine(line);
    std::fflush(stdout);
  }
  script_dir = outer_dir;
}

void Driver::RunLine(const std::string& line) {
  Words words = Parse(line);
  if (words.empty()) return;
  const auto command = Definitions().find(words.front().text);
  if (command == Definitions().end()) Fail("unknown command");
  // The command's own name goes first, so that the bounds count arguments alone.
  words.erase(words.begin());
  const auto& [least, most, run, kind] = command->second;
  if (words.size() < least || words.size() > most) Fail(fmt::format("needs {} to {} arguments", least, most));
  if (kind == Command::kLooks) Settle();
  run(*this, words);
}

// A `#` opens a comment only where a word would begin: `a#b` is one word. A blank line gives no
// words, while `""` gives an empty one that counts as an argument.
Words Driver::Parse(const std::string& line) const {
  Words words;
  for (size_t at = line.find_first_not_of(" \t\r"); at < line.size() && line[at] != '#';
       at = line.find_first_not_of(" \t\r", at)) {
    Word word{.quoted = line[at] == '"'};
    for (at += word.quoted; at < line.size() && (word.quoted ? line[at] != '"' : !std::isspace(line[at])); ++at) {
      const bool escaped = line[at] == '\\' && at + 1 < line.size();
      at += escaped;
      word.text += escaped && line[at] == 'n' ? '\n' : line[at];
    }
    if (word.quoted && at++ == line.size()) Fail("a quotation is not closed");
    // Variables are filled in after the split, so a value with spaces stays within its word. An
    // unknown name is left as written.
    for (const auto& [name, value] : variables) word.text = Replace(word.text, "${" + name + "}", value);
    words.push_back(std::move(word));
  }
  return words;
}

void Driver::SetFrameRate(int frames_a_second) {
  if (frames_a_second < 1 || frames_a_second > 60 || 60 % frames_a_second != 0) {
    throw std::invalid_argument("the frame rate must divide 60");
  }
  steps_a_drawing_ = 60 / frames_a_second;
}

void Driver::SetDrawingTimes(std::vector<double> seconds) {
  // Written as a negation so that NaN is refused as well.
  if (seconds.empty() || std::ranges::any_of(seconds, [](double length) { return !(length > 0); })) {
    throw std::invalid_argument("each drawing must last a while");
  }
  drawing_seconds_ = std::move(seconds);
  next_drawing_ = 0;
  next_drawing_at_ = Now() + drawing_seconds_.front();
}

void Driver::SetUntimed(bool untimed) {
  input::SetEventClock(untimed ? nullptr : std::function<double()>([this] { return Now(); }));
}

int Driver::FramesToDrawing() const {
  if (drawing_seconds_.empty() || frame_by_frame_) {
    // At 20 drawings a second there are 3 steps to each: after step 7, 2 are left, and right after
    // a drawing the answer is 3, never 0.
    return frame_by_frame_ ? 1 : steps_a_drawing_ - static_cast<int>(steps_ % steps_a_drawing_);
  }
  // The small allowance keeps a rounding error from adding a step when the time left is a whole
  // number of them.
  return std::max(static_cast<int>(std::ceil((next_drawing_at_ - Now()) * 60 - 1e-9)), 1);
}

int Driver::FramesADrawing() const {
  if (drawing_seconds_.empty() || frame_by_frame_) return frame_by_frame_ ? 1 : steps_a_drawing_;
  return std::max(static_cast<int>(std::lround(std::ranges::max(drawing_seconds_) * 60)), 1);
}

void Driver::Step(bool draw) {
  // A request to draw is kept until the next drawing, even if later steps do not ask.
  shown_ |= draw;
  ++steps_;
  if (frame_by_frame_ || drawing_seconds_.empty()) {
    if (frame_by_frame_ || steps_ % steps_a_drawing_ == 0) Draw(Now());
    return;
  }
  // A drawing that ends within this step plays what was given before it. The next lasts its length, but as the main
  // loop, it does not begin before its first frame is nearly due.
  while (next_drawing_at_ <= Now()) {
    const double end = next_drawing_at_;
    Draw(end);
    next_drawing_at_ = std::max(end + drawing_seconds_[++next_drawing_ % drawing_seconds_.size()],
                                schedule_.Next() - FrameSchedule::kStep / 4);
  }
}

void Driver::FrameByFrame(const std::function<void()>& arrange) {
  // Steps still waiting are run first, so that inside `arrange` each step has a frame to itself.
  if (drawn_at_ < steps_) Draw(Now());
  const bool outer = std::exchange(frame_by_frame_, true);
  arrange();
  frame_by_frame_ = outer;
  // The current drawing starts its length afresh; its old end may have passed meanwhile, and Step
  // would then make up for it with extra drawings.
  if (!drawing_seconds_.empty()) next_drawing_at_ = Now() + drawing_seconds_[next_drawing_ % drawing_seconds_.size()];
}

void Driver::Draw(double end) {
  const bool shown = std::exchange(shown_, false), uneven = !drawing_seconds_.empty();
  drawn_at_ = steps_;
  // At a steady rate the frames catch up with the steps; at uneven drawings the window's main loop counts them, and
  // the clock follows the time that each frame stands for, as the window's does real time.
  const int frames = uneven ? schedule_.FramesAt(end) : static_cast<int>(steps_ - steps_run_);
  input::PlayInto(frames, end);
  for (int frame = 0; frame < frames; ++frame, ++steps_run_) {
    // At a steady rate the time comes from the total count, 16, 33, 50 ms, so that cut-off
    // fractions never add up. At uneven drawings the last frame stands for `end` and the others
    // lie one step apart before it, but never earlier than the clock already is.
    const int64_t ms = uneven ? std::max(static_cast<int64_t>(std::floor(
                                             (end - (frames - 1 - frame) * FrameSchedule::kStep) * 1000 + 1e-6)),
                                         clock_ms_)
                              : (steps_run_ + 1) * 1000 / 60;
    Clock::Advance({ms - std::exchange(clock_ms_, ms)});
    // Only the last frame of a drawing is rendered, and only on request; the others just update
    // the game.
    const bool drawn = shown && frame + 1 == frames;
    const Action run = [drawn] {
      WaitForWorkers();
      RunFrame(1 / 60.f, drawn ? Action(RenderFrame) : nullptr);
    };
    // A wrapper must call what it is handed: the frame is counted as run either way.
    around_frame ? around_frame(run) : run();
  }

  const std::lock_guard lock(errors_mutex_);
  // The list is emptied before the check, so an error is reported once.
  for (const std::string& error : std::exchange(errors_, {})) {
    const auto allows = [&](const std::string& part) { return Contains(error, part); };
    if (std::ranges::none_of(allowed_errors, allows)) Fail("the game logged: " + error);
  }
}

void Driver::Wait(float seconds) {
  for (long left = std::lround(seconds * 60); left > 0; --left) Step();
}

void Driver::Settle() {
  while (drawn_at_ < steps_) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
  Settle();
  // The condition is tested before the time limit, so one that already holds costs no steps beyond
  // Settle.
  for (const int64_t end = steps_ + std::lround(seconds * 60); !condition();) {
    if (steps_ >= end) return false;
    // Each look sees a new drawing.
    Step();
    Step();
    Settle();
  }
  return true;
}

bool Driver::WaitUntilInAFrame(const std::function<bool()>& condition, float seconds) {
  bool held = false;
  const auto outer = around_frame;
  // An outer wrapper still gets each frame, so timing goes on during the wait.
  around_frame = [&](const Action& frame) {
    outer ? outer(frame) : frame();
    held = held || condition();
  };
  try {
    WaitUntil([&] { return held || condition(); }, seconds);
  } catch (...) {
    // The wrapper refers to this call's locals and must not outlive it, even when the wait throws.
    around_frame = outer;
    throw;
  }
  around_frame = outer;
  return held || condition();
}

void Driver::Press(Vec2 point) {
  input::MouseDown(input::MouseButton::kLeft, pointer_ = point);
  Step();
}

void Driver::MoveTo(const std::function<Vec2()>& point, float seconds) {
  for (long left = std::max(std::lround(seconds * 60), 1L); left > 0; --left) {
    // Each step covers its share of what is left, asking for the target anew. From 0 to 12 in
    // three steps gives 4, 8, 12; if the target moves to 16 after the first, 4, 10, 16.
    input::MouseMove(pointer_ += (point() - pointer_) / static_cast<float>(left));
    Step();
  }
}

void Driver::Release() {
  input::MouseUp(input::MouseButton::kLeft, pointer_);
  Step();
  Step();
}

std::filesystem::path Driver::SavePicture(const std::filesystem::path& name) {
  const std::string& language = LocalizationManager::Instance().language;
  // An empty folder name adds no level to the path, and an absolute `name` replaces all that
  // stands before it.
  const auto file = ShareDir().parent_path().parent_path() / "shots" / (language == "en" ? "" : language) / name;
  std::filesystem::create_directories(file.parent_path());
  CaptureScreen().SavePng(file);
  return file;
}

std::vector<std::filesystem::path> GalleryFiles() {
  std::vector<std::filesystem::path> files;
  try {
    files.assign(std::filesystem::directory_iterator(paths::Pictures()), {});
  } catch (const std::filesystem::filesystem_error& error) {
    Fail(fmt::format("cannot read the gallery {}: {}", error.path1().string(), error.code().message()));
  }
  // A directory is listed in no particular order.
  std::ranges::sort(files);
  return files;
}

Bitmap ReadPicture(const std::filesystem::path& file) {
  const std::optional<std::string> bytes = paths::ReadFile(file);
  if (!bytes) Fail("cannot read the picture " + file.string());
  std::optional<Bitmap> picture = Bitmap::Decode(*bytes);
  if (!picture) Fail(file.string() + " is no picture");
  return std::move(*picture);
}

}  // namespace marl::drive
