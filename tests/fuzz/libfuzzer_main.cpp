// marl-fuzz TARGET CORPUS_DIR [libFuzzer's options]. Without arguments it lists the targets.
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "engine/platform/paths.h"
#include "tests/fuzz/targets.h"

namespace {

const marl::fuzz::Target* target;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  using namespace marl;
  for (const fuzz::Target& each : fuzz::Targets()) {
    if (*argc > 2 && (*argv)[1] == std::string_view(each.name)) target = &each;
  }
  if (!target) {
    for (const fuzz::Target& each : fuzz::Targets()) fmt::print("{}\n", each.name);
    std::exit(*argc > 1 ? 2 : 0);
  }
  // Baking under the sanitizers would take long, and give the same files.
  paths::SetShareDir(ShareDir() / "../../../dev/share/marl");
  SetLogLevel(LogLevel::kError);
  SetErrorObserver([](const std::string& error) {
    if (fuzz::IsFault(error)) std::abort();
  });
  const paths::Path corpus = (*argv)[2];
  for (int i = 0; const std::string& seed : target->seeds())
    paths::WriteFile(corpus / fmt::format("seed{}", i++), seed);
  (*argv)[1] = (*argv)[0];
  ++*argv;
  --*argc;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
  target->run({bytes, size});
  return 0;
}
