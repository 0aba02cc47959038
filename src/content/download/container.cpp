/*
 * Turns a downloaded container into a decoded file in two passes. The bytes behind the header are
 * copied to a .zip file beside the target, and that file is then run through the Brotli decoder
 * and deleted. DecodeContainer drives both passes and calls the step after each, so that a caller
 * can act between them. Bad content is answered with false, while a file that cannot be opened
 * throws.
 */
#include "content/download/container.h"

#include <brotli/decode.h>

#include <fstream>

namespace marl {
namespace {

constexpr size_t kBufferSize = 65536;

template <class Stream>
Stream Open(const paths::Path& file) {
  Stream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot open " + file.string());
  // Reading up to the end of a file sets only eofbit and failbit, which the loops take as the
  // normal end, so just badbit may throw.
  stream.exceptions(std::ios::badbit);
  return stream;
}

void CopyRest(std::ifstream& from, const paths::Path& file) {
  auto to = Open<std::ofstream>(file);
  std::vector<char> chunk(kBufferSize);
  while (from.read(chunk.data(), kBufferSize).gcount() > 0) to.write(chunk.data(), from.gcount());
  to.flush();
}

bool Decompress(const paths::Path& compressed, const paths::Path& decoded) {
  auto from = Open<std::ifstream>(compressed);
  auto to = Open<std::ofstream>(decoded);
  const std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance);
  std::vector<char> chunk(kBufferSize);
  const uint8_t* next = nullptr;
  size_t left = 0;
  auto result = BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT;
  while (result != BROTLI_DECODER_RESULT_SUCCESS) {
    if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT) {
      // The decoder asks for more only after it has used up the chunk, so overwriting it loses
      // nothing.
      left = from.read(chunk.data(), kBufferSize).gcount();
      next = reinterpret_cast<const uint8_t*>(chunk.data());
      // The decoder still wants input but the file has ended: the stream was cut off.
      if (left == 0) return false;
    }
    // With no room given, the output stays in the decoder's window and is written straight from there.
    size_t room = 0;
    result = BrotliDecoderDecompressStream(decoder.get(), &left, &next, &room, nullptr, nullptr);
    if (result == BROTLI_DECODER_RESULT_ERROR) return false;
    while (BrotliDecoderHasMoreOutput(decoder.get())) {
      size_t size = 0;
      const uint8_t* output = BrotliDecoderTakeOutput(decoder.get(), &size);
      to.write(reinterpret_cast<const char*>(output), static_cast<std::streamsize>(size));
    }
  }
  to.flush();
  return true;
}

}  // namespace

bool DecodeContainer(const paths::Path& container, const paths::Path& decoded, const Action& step) {
  auto from = Open<std::ifstream>(container);
  std::string header(kContainerHeader.size(), '\0');
  from.read(header.data(), std::ssize(header));
  // A file shorter than the header leaves zeros at the end of the string and fails here too.
  if (header != kContainerHeader) return false;

  const paths::Path intermediate = paths::Path(decoded).replace_extension(".zip");
  CopyRest(from, intermediate);
  CallIfSet(step);
  const bool sound = Decompress(intermediate, decoded);
  paths::RemoveFile(intermediate);
  // Decompress writes as it goes, so a failure may leave a partly filled file.
  if (!sound) paths::RemoveFile(decoded);
  CallIfSet(step);
  return sound;
}

}  // namespace marl
