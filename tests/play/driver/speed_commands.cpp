// Commands that measure the game, for bench/. None of them fails for being slow.
#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "engine/base/text.h"
#include "engine/canvas/atlases.h"
#include "engine/render/render.h"
#include "engine/scene/scenes.h"
#include "tests/play/driver/driver.h"

namespace marl::drive {
namespace {

constexpr int kSampledFrames = 41, kEntries = 5;
constexpr float kSettlingSeconds = 2;

// Milliseconds on the wall, and of processor time in all threads. The second hardly changes on a busy machine.
struct Cost {
  double wall = 0, cpu = 0;
};
using Costs = std::vector<Cost>;

double Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

Cost CostOf(const Action& work) {
  const Cost start{Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_PROCESS_CPUTIME_ID)};
  work();
  return {Milliseconds(CLOCK_MONOTONIC) - start.wall, Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - start.cpu};
}

Cost Median(Costs costs) {
  const auto median = [&](double Cost::* part) {
    std::ranges::sort(costs, {}, part);
    return costs.at(costs.size() / 2).*part;
  };
  return {median(&Cost::wall), median(&Cost::cpu)};
}

// What these frames cost beyond as many ordinary ones, so that waiting for an animation or a timer is not counted.
Cost Excess(const Costs& frames) {
  const Cost usual = Median(frames);
  Cost sum;
  for (const Cost& frame : frames) sum = {sum.wall + frame.wall - usual.wall, sum.cpu + frame.cpu - usual.cpu};
  return sum;
}

std::string Format(Cost cost, int decimals = 0) {
  return fmt::format("{:.{}f} ({:.{}f})", cost.wall, decimals, cost.cpu, decimals);
}

// The cost of every frame that passes meanwhile.
Costs FramesOf(Driver& driver, const Action& play) {
  Costs frames;
  driver.around_frame = [&](const Action& frame) { frames.push_back(CostOf(frame)); };
  try {
    play();
  } catch (...) {
    driver.around_frame = nullptr;
    throw;
  }
  driver.around_frame = nullptr;
  return frames;
}

struct Sample {
  Costs logic, whole;
};

// The software renderer's threads go on for a moment after a picture is finished. They are given that moment before
// the logic is timed, so that its processor time is the game's own; the drawn frame's still counts it.
Sample DrawFrames(Driver& driver, int count) {
  constexpr auto kRendererRest = std::chrono::milliseconds(3);
  Sample sample;
  for (int i = 0; i < count; ++i) {
    const Cost logic = CostOf([&] { driver.Step(); }), drawing = CostOf(RenderFrame);
    const Cost rest = CostOf([&] { std::this_thread::sleep_for(kRendererRest); });
    sample.logic.push_back(logic);
    sample.whole.push_back({logic.wall + drawing.wall, logic.cpu + drawing.cpu + rest.cpu});
  }
  return sample;
}

long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

const Command frames("frames", 1, 1, [](Driver& driver, const Words& words) {
  const Sample sample = DrawFrames(driver, ParseInt(words[0].text));
  fmt::print("frame_ms={:.2f} logic_ms={:.3f}\n", Median(sample.whole).wall, Median(sample.logic).wall);
});

// As the game does at launch. The frames wait for the worker.
const Command decode_atlases("decode-atlases", 0, 0, [](Driver& driver, const Words&) {
  DecodeAtlasesAhead();
  driver.Wait(1);
});

const Command measure("measure", 2, 9, [](Driver& driver, const Words& words) {
  constexpr auto kRow = "{:<22}{:>14}{:>16}{:>14}{:>16}{:>10}\n";
  if (static bool headed = false; !std::exchange(headed, true)) {
    fmt::print(kRow, "ms: wall (processor)", "set-up", "first picture", "logic", "drawn frame", "peak MB");
  }
  const Cost set_up = Excess(FramesOf(driver, [&] {
    for (size_t i = 1; i < words.size(); ++i) driver.RunLine(words[i].text);
    driver.Wait(kSettlingSeconds);
  }));
  const Cost first = CostOf(RenderFrame);
  const Sample sample = DrawFrames(driver, kSampledFrames);
  fmt::print(kRow, words[0].text, Format(set_up), Format(first), Format(Median(sample.logic), 2),
             Format(Median(sample.whole), 1), PeakMegabytes());
});

const Command time_entry("time-entry", 1, 1, [](Driver& driver, const Words& words) {
  static std::map<std::string, Cost> first_timed;
  Costs entries;
  for (int i = 0; i < kEntries; ++i) {
    Scenes::Load(words[0].text);
    entries.push_back(Excess(FramesOf(driver, [&] { driver.Wait(kSettlingSeconds); })));
  }
  const Cost now = Median(entries);
  const auto [before, is_first] = first_timed.try_emplace(words[0].text, now);
  fmt::print("entering {:<13}{:>14}", words[0].text, Format(now));
  if (!is_first) fmt::print("   {} times", Format({now.wall / before->second.wall, now.cpu / before->second.cpu}, 2));
  fmt::print("\n");
});

// The drawing is judged by this thread's processor time, where shaders are compiled and pictures decoded.
const Command report_hitches("report-hitches", 1, 1, [](Driver& driver, const Words& words) {
  driver.around_frame = [&driver, limit = ParseDouble(words[0].text), count = 0,
                         last_drawing = 0.0](const Action& frame) mutable {
    const Cost logic = CostOf(frame);
    if (logic.cpu > limit) fmt::print("logic {} in {} at {}\n", Format(logic), Scenes::ActiveName(), driver.Where());
    if (++count % 20 != 0) return;
    const double start = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    RenderFrame();
    const double drawing = Milliseconds(CLOCK_THREAD_CPUTIME_ID) - start;
    if (drawing > std::exchange(last_drawing, drawing) + limit) {
      fmt::print("drawing {:.0f} in {} at {}\n", drawing, Scenes::ActiveName(), driver.Where());
    }
  };
});

}  // namespace
}  // namespace marl::drive
