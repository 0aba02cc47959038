// A shop-like screen at 1280x720: the cost of a drawn frame, and of one that is only laid out.
#include <benchmark/benchmark.h>

#include "engine/render/render.h"
#include "ui/theme.h"

namespace marl::theme {
namespace {

// The state's argument sets the number of shop rows, so Arg(200) lays out 200 cards in the
// scrolling list. The two benchmarks build the same screen and differ only in the draw action that
// they hand to RunFrame.
void RunShop(benchmark::State& state, const Action& draw) {
  Screen::SetSize(1280, 720);
  Object& canvas = ScreenCanvas();
  Backdrop(canvas);
  Sign(canvas, "Valley Shop", Top(0, -24, 480, 104));
  const auto list = ScrollList(Panel(canvas, "Shelf", Fill({120, 40, 120, 160})), "List", Fill(30));
  for (int i = 0; i < state.range(0); ++i) {
    const auto row = Card(list->content, "Row", Height(130));
    FramedPicture(row, "theme/star", Left(16, 0, 98, 98));
    LeftLabel(row, fmt::format("A sack of acorns, number {}", i), Fill({130, 10, 500, 10}));
    Price(row, Right(-260, 0, 200, 52), "1,200");
    MainButton(row, "Btn_Buy", "Buy", Right(-16, 0, 220, 94));
  }
  // One frame runs before the timed loop, so work done only on the first frame of a new screen
  // stays out of the figures.
  RunFrame(1 / 60.f, draw);
  for (auto _ : state) RunFrame(1 / 60.f, draw);
  Application::Shutdown();
}

void ShopDrawn(benchmark::State& state) { RunShop(state, RenderFrame); }
void ShopUndrawn(benchmark::State& state) { RunShop(state, nullptr); }
// Measured by the wall clock, as CPU time would leave out any waiting while a frame is drawn.
BENCHMARK(ShopDrawn)->Arg(10)->Arg(200)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ShopUndrawn)->Arg(10)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marl::theme
