// Digests, AES and unguessable names. Binary data travels in std::string.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace marl::crypto {

// Hexadecimal: two digits a byte, written in lower case and read in either.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view hex);

// The SHA-256 digest as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

// AES-256-CBC with a key of 64 and a vector of 32 hexadecimal digits; absent when either is
// malformed. Encrypting pads with zeros to a multiple of 16 bytes. Decrypting needs such a
// multiple and leaves the zeros in place.
std::optional<std::string> Aes256Encrypt(std::string_view bytes, std::string_view key_hex, std::string_view iv_hex);
std::optional<std::string> Aes256Decrypt(std::string_view bytes, std::string_view key_hex, std::string_view iv_hex);

// Compares secrets in a time that does not tell where they differ.
bool SecretsEqual(std::string_view a, std::string_view b);

// Drawn from the system's generator, never from the game's seeded one.
std::string RandomBytes(int count);
std::string RandomName();  // 32 hexadecimal digits
std::string RandomUuid();  // version 4, with hyphens

}  // namespace marl::crypto
