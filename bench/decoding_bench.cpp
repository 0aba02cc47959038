// Decoding the whole content, files and all, may take no longer than Brotli alone takes in memory on one thread.
#include <benchmark/benchmark.h>
#include <brotli/decode.h>

#include <chrono>

#include "content/download/baked_content.h"
#include "content/download/bundle_cache.h"
#include "content/download/container.h"
#include "datastore/store_tools.h"
#include "engine/scene/frame.h"

namespace marl {
namespace {

// Wall time rather than CPU time, so work done on other threads counts in full. The steady clock
// never jumps when the system time is changed.
double SecondsFor(const Action& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void DecodeAllContent(benchmark::State& state) {
  const paths::TemporaryDir dir;
  datastore::UseDataDir(dir.path());
  InstallBakedContent();
  const auto& folders = Rovo_AssetBundleSystem::Instance();
  std::vector<std::string> streams;
  size_t largest = 0;
  for (const paths::Path& file : ListBundles(folders.NewCreatePath())) {
    streams.push_back(paths::ReadFile(file)->substr(kContainerHeader.size()));
    // The output buffer is shared by all streams, so it must hold the largest decoded file. The
    // decoded files must already be there under the same names, or file_size throws.
    largest = std::max<size_t>(largest, std::filesystem::file_size(folders.NewDecryptorPath() / file.filename()));
  }
  std::vector<uint8_t> output(largest);

  double ours = 0, bare = 0;
  for (auto _ : state) {
    // Without this the decoded files of the pass before would still be there. It stays outside the
    // timed part.
    RemoveFolder(folders.NewDecryptorPath());
    const double seconds = SecondsFor([] {
      const auto step = BundleCache::Instance().CreatCacheABFile("");
      WaitForWorkers();
      while (!step.IsDone()) RunFrame();
    });
    // Only this time is reported. The removal above and the Brotli run below would otherwise count
    // as well.
    state.SetIterationTime(seconds);
    ours += seconds;
    bare += SecondsFor([&] {
      for (const std::string& stream : streams) {
        // Brotli reads the buffer's capacity from size and writes the decoded length back, so it
        // must be set again for each stream.
        size_t size = output.size();
        BrotliDecoderDecompress(stream.size(), reinterpret_cast<const uint8_t*>(stream.data()), &size, output.data());
      }
    });
  }
  state.counters["ratio_to_brotli"] = ours / bare;
  if (ours > bare) state.SkipWithError(fmt::format("{:.2f} times as long as Brotli alone", ours / bare).c_str());
  Application::Shutdown();
  datastore::UseDataDir({});
}
BENCHMARK(DecodeAllContent)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marl
