// Plays the game from a script, on a fixed step. docs/play_scripts.md lists the commands.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/platform/http.h"
#include "engine/render/bitmap.h"
#include "engine/scene/frame_schedule.h"

namespace marl::drive {

// One word of a script's line.
struct Word {
  std::string text;
  bool quoted = false;
};
using Words = std::vector<Word>;

class Driver {
 public:
  // How long, in game time, a command waits for what it needs.
  static constexpr float kPatience = 20;

  Driver();
  ~Driver();

  // Both throw at the first line that fails. "-" is the standard input.
  void RunFile(const std::filesystem::path& script);
  void RunLine(const std::string& line);
  const std::string& Where() const { return where_; }

  // Passing time, 1/60 s a step. Each throws when the game logs an error that the script has not allowed.
  // Steps are run a drawing at a time, as the window runs them at the frame rate set here (which divides 60); the
  // input given between two drawings bears its time and is played into the frames of the next.
  void SetFrameRate(int frames_a_second);
  // Or the drawings last these many seconds, in turn and from the first again, and each runs the frames that the
  // window's main loop would (FrameSchedule): the script's steps are then real time, which the game may fall behind.
  void SetDrawingTimes(std::vector<double> seconds);
  // The pointers' input comes without times, as a touch screen's, and is spread over the drawing in which it falls.
  // Keys and Back keep theirs.
  void SetUntimed(bool untimed);
  void Step(bool draw = false);
  // Runs `arrange` with a drawing a step, for a set-up that must catch a state that lasts one frame.
  void FrameByFrame(const std::function<void()>& arrange);
  void Wait(float seconds);
  // A look sees what the window shows: each first runs the frames up to the next drawing, so that the input given so
  // far has been played.
  void Settle();
  bool WaitUntil(const std::function<bool()>& condition, float seconds = kPatience);
  // Whether `condition` holds after any frame within `seconds`, drawn or not: for what lasts a single frame, which a
  // drawing at a lower rate may not show.
  bool WaitUntilInAFrame(const std::function<bool()>& condition, float seconds = kPatience);
  // The script's time, in seconds: the steps given so far. Its input bears it.
  double Now() const { return static_cast<double>(steps_) / 60; }
  int64_t FramesRun() const { return steps_run_; }
  // Steps still to be given before the next drawing, and from one drawing to the next (at uneven drawings, in the
  // longest): 1 at 60.
  int FramesToDrawing() const;
  int FramesADrawing() const;

  // The one pointer, in pixels from the bottom left.
  void Press(Vec2 point);
  void MoveTo(const std::function<Vec2()>& point, float seconds);
  void Release();
  Vec2 PointerPosition() const { return pointer_; }

  // A relative name lies in build/<preset>/shots/, or in a folder there for each language but English.
  std::filesystem::path SavePicture(const std::filesystem::path& name);

  http::Recorder requests;
  std::vector<std::string> allowed_errors, opened_addresses;
  std::map<std::string, std::string> variables;
  std::filesystem::path script_dir;
  // When set, it is handed each frame to run, so that it can be timed.
  std::function<void(const Action& frame)> around_frame;

 private:
  Words Parse(const std::string& line) const;

  // A drawing at `end` on the script's time: plays the input given so far into its frames and runs them.
  void Draw(double end);

  std::string where_;
  Vec2 pointer_{0};
  int64_t steps_ = 0, steps_run_ = 0;
  int64_t drawn_at_ = 0;  // the steps given by the last drawing
  int64_t clock_ms_ = 0;  // how far the frames have moved the clock
  int steps_a_drawing_ = 1;
  std::vector<double> drawing_seconds_;
  size_t next_drawing_ = 0;
  double next_drawing_at_ = 0;
  FrameSchedule schedule_;
  bool frame_by_frame_ = false;
  bool shown_ = false;  // whether the next drawing is to be drawn
  std::mutex errors_mutex_;
  std::vector<std::string> errors_;
};

// Declared at file scope, in any file of this folder. A command fails by throwing.
struct Command {
  // Most commands look at the game or arrange it, and so first let the input given so far be played, as a player
  // sees the drawing that follows it before going on. Those that only give more input or let time pass go on at once,
  // into the drawing still to come, so that a gesture keeps the timing that its lines give it.
  enum Kind { kLooks, kGoesOn };
  Command(std::string name, size_t least_words, size_t most_words, std::function<void(Driver&, const Words&)> run,
          Kind kind = kLooks);
};

[[noreturn]] inline void Fail(const std::string& reason) { throw std::runtime_error(reason); }

// The gallery's pictures, in the order of their names, and one of them decoded. Each fails with one line where the
// gallery or the file cannot be read, or the file is no picture.
std::vector<std::filesystem::path> GalleryFiles();
Bitmap ReadPicture(const std::filesystem::path& file);

}  // namespace marl::drive
