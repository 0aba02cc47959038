// Commands that show that doing a thing again and again leaves nothing behind.
#include <malloc.h>

#include "engine/base/text.h"
#include "tests/play/driver/targets.h"

// Only there under the address sanitizer, whose heap the C library does not see.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();  // NOLINT(bugprone-reserved-identifier)

namespace marl::drive {
namespace {

int64_t HeapKilobytes() {
  if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes() / 1024;
  const struct mallinfo2 heap = mallinfo2();
  return (heap.uordblks + heap.hblkhd) / 1024;
}

const Command repeat_without_growth("repeat-without-growth", 2, 2, [](Driver& driver, const Words& words) {
  // Caches fill during the first passes, and containers keep the room that they once needed.
  constexpr int kWarmUpPasses = 3, kSlackKilobytes = 32;
  int warm_objects = 0;
  int64_t warm_heap = 0;
  for (int pass = 1; pass <= ParseInt(words[0].text); ++pass) {
    driver.variables["pass"] = std::to_string(pass);
    driver.RunFile(driver.script_dir / words[1].text);
    driver.requests.Take();
    const int objects = LiveObjectCount();
    const int64_t heap = HeapKilobytes();
    fmt::print("pass={} objects={} heap_kb={}\n", pass, objects, heap);
    if (pass <= kWarmUpPasses) {
      warm_objects = objects;
      warm_heap = heap;
    }
    if (objects > warm_objects) Fail(fmt::format("{} objects were left behind", objects - warm_objects));
    if (heap > warm_heap + kSlackKilobytes) Fail(fmt::format("the heap has grown by {} KB", heap - warm_heap));
  }
});

}  // namespace
}  // namespace marl::drive
