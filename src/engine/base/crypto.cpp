/*
 * Wraps OpenSSL's digest, cipher, comparison and random generator for binary data held in strings.
 * Both AES directions meet in Transform, which decodes the hexadecimal key and vector and refuses
 * bad input with an empty optional. The random names are bytes from RandomBytes written out by
 * ToHex. A digest or generator that fails throws instead, so no caller goes on with a blank
 * result.
 */
#include "engine/base/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <climits>
#include <memory>
#include <stdexcept>

namespace marl::crypto {
namespace {

constexpr size_t kBlockSize = 16;
constexpr size_t kKeySize = 32;
constexpr size_t kDigestSize = 32;

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

// Takes the bytes by value because they serve as both input and output: the cipher overwrites them
// in place.
std::optional<std::string> Transform(std::string bytes, std::string_view key_hex, std::string_view iv_hex,
                                     bool encrypt) {
  const auto key = FromHex(key_hex);
  const auto iv = FromHex(iv_hex);
  if (!key || key->size() != kKeySize || !iv || iv->size() != kBlockSize) return std::nullopt;
  // OpenSSL counts the length in an int, so anything longer than INT_MAX must be turned away
  // before the cast below.
  if (bytes.size() % kBlockSize != 0 || bytes.size() > INT_MAX) return std::nullopt;

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  const int size = static_cast<int>(bytes.size());
  int written = 0;
  // The data is already whole blocks, so OpenSSL's own padding is switched off. Left on,
  // decrypting would hold back the last block and the size check would fail. With it off nothing
  // remains buffered, and no final call is needed.
  const bool ok = context && EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(*key), In(*iv), encrypt) &&
                  EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
                  EVP_CipherUpdate(context.get(), Out(bytes), &written, In(bytes), size) && written == size;
  if (!ok) return std::nullopt;
  return bytes;
}

}  // namespace

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  // The bytes are read as unsigned, since a negative char would index outside the digits. 0xaf
  // gives 10 and 15, so "af".
  for (const unsigned char byte : bytes) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 15];
  }
  return hex;
}

std::optional<std::string> FromHex(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (size_t i = 0; i < hex.size(); i += 2) {
    unsigned char byte = 0;
    const char* pair = hex.data() + i;
    // Both characters must be consumed: "4g" stops after the first and is refused. Empty text
    // never gets here and decodes to an empty string.
    if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return std::nullopt;
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

std::string Sha256Hex(std::string_view bytes) {
  std::string digest(kDigestSize, '\0');
  if (!EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_sha256(), nullptr)) {
    throw std::runtime_error("SHA-256 is not available");
  }
  return ToHex(digest);
}

std::optional<std::string> Aes256Encrypt(std::string_view bytes, std::string_view key_hex, std::string_view iv_hex) {
  std::string padded(bytes);
  // Rounds up to whole blocks: 20 bytes become 35 / 16 * 16 = 32, while 16 stay 16 and gain no
  // extra block.
  padded.resize((bytes.size() + kBlockSize - 1) / kBlockSize * kBlockSize, '\0');
  return Transform(std::move(padded), key_hex, iv_hex, true);
}

std::optional<std::string> Aes256Decrypt(std::string_view bytes, std::string_view key_hex, std::string_view iv_hex) {
  return Transform(std::string(bytes), key_hex, iv_hex, false);
}

bool SecretsEqual(std::string_view a, std::string_view b) {
  // The lengths are compared first, because CRYPTO_memcmp reads the same count from both sides.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string RandomBytes(int count) {
  std::string bytes(static_cast<size_t>(count), '\0');
  if (RAND_bytes(Out(bytes), count) != 1) {
    throw std::runtime_error("the system's random generator is not available");
  }
  return bytes;
}

std::string RandomName() { return ToHex(RandomBytes(16)); }

std::string RandomUuid() {
  std::string bytes = RandomBytes(16);
  bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);  // version
  bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);  // variant
  std::string uuid = ToHex(bytes);
  // Inserted from the back, so that each hyphen leaves the positions still to come unmoved. The
  // groups become 8-4-4-4-12.
  for (const size_t at : {20, 16, 12, 8}) uuid.insert(at, 1, '-');
  return uuid;
}

}  // namespace marl::crypto
