/*
 * Packs named files into one string and reads them back. After the magic come the entry count and,
 * for each entry, its path and its bytes, both led by their length. The reading helpers cut what
 * they take off the front of the view, so their calls must follow the order of writing, and
 * unpacking gives nothing as soon as a part does not fit.
 */
#include "tools/bake/archive.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

namespace marl::bake {
namespace {

constexpr std::string_view kMagic = "MARLPAK1";

// Writes the low 32 bits, lowest byte first: 300 becomes 2C 01 00 00.
void PutNumber(std::string& bytes, size_t number) {
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(number >> shift);
}

bool TakeNumber(std::string_view& bytes, size_t& number) {
  if (bytes.size() < 4) return false;
  number = 0;
  // The cast keeps a byte above 7F from turning negative and flooding the higher bits.
  for (int i = 3; i >= 0; --i) number = number << 8 | static_cast<unsigned char>(bytes[i]);
  bytes.remove_prefix(4);
  return true;
}

bool TakeField(std::string_view& bytes, std::string& field) {
  size_t size = 0;
  if (!TakeNumber(bytes, size) || size > bytes.size()) return false;
  field = bytes.substr(0, size);
  bytes.remove_prefix(size);
  return true;
}

}  // namespace

std::string PackArchive(const Outputs& entries) {
  std::string bytes(kMagic);
  PutNumber(bytes, entries.size());
  for (const Output& entry : entries) {
    for (const std::string* field : {&entry.path, &entry.bytes}) {
      PutNumber(bytes, field->size());
      bytes += *field;
    }
  }
  return bytes;
}

std::optional<Outputs> UnpackArchive(std::string_view bytes) {
  if (!bytes.starts_with(kMagic)) return std::nullopt;
  bytes.remove_prefix(kMagic.size());
  size_t count = 0;
  if (!TakeNumber(bytes, count)) return std::nullopt;
  Outputs entries;
  while (entries.size() < count) {
    Output& entry = entries.emplace_back();
    if (!TakeField(bytes, entry.path) || !TakeField(bytes, entry.bytes)) return std::nullopt;
  }
  // Bytes left over after the last entry also make the archive invalid.
  if (!bytes.empty()) return std::nullopt;
  return entries;
}

std::string Digest(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace marl::bake
