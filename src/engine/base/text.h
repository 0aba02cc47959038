// Parsing, formatting and cutting of UTF-8 text. Nothing here depends on the locale.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace marl {

struct FormatError : std::runtime_error {
  using runtime_error::runtime_error;
};

// Strict parsing: blanks around the number and a sign are allowed, nothing else. Parse* throws FormatError.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);  // finite values only
int ParseInt(std::string_view text);
double ParseDouble(std::string_view text);

// Number texts. None of them ever shows a negative zero.
std::string FormatGrouped(int64_t value);             // "12,480"
std::string FormatFixed(double value, int decimals);  // "1.50"; halves, as written in decimal, round away from zero
std::string FormatShortest(double value);             // "22.5", "60"; never an exponent
std::string FormatShortest(float value);

// Fills "{0}", "{1}" ... of a text that comes from a table. An argument may name a format: "{0:D3}", "{0:00}",
// "{0:F1}", "{0:0.0}", "{0:#,0}". Braces that name no argument stay as they are.
std::string FormatTextWith(std::string_view pattern, const std::vector<std::string>& arguments);
template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... args) {
  [[maybe_unused]] const auto plain = [](const auto& value) {
    if constexpr (std::is_floating_point_v<std::decay_t<decltype(value)>>) {
      return FormatShortest(value);
    } else {
      return fmt::format("{}", value);
    }
  };
  return FormatTextWith(pattern, {plain(args)...});
}

// Cutting and joining. Split keeps empty pieces: an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
std::string ToLower(std::string_view text);  // ASCII letters only
std::string ToUpper(std::string_view text);

// Unicode
int Utf16Length(std::string_view text);
std::string FoldWidth(std::string_view text);  // full-width and half-width forms become their ordinary ones
// Empty, or nothing but white space of any script: no-break, ideographic and the other wide and narrow spaces too.
bool IsWhiteSpaceOnly(std::string_view text);

// Addresses
std::string UrlEncode(std::string_view text);  // as in a form: a space becomes '+'
std::string UrlDecode(std::string_view text);
bool IsHttpUrl(std::string_view text);  // http or https, with a host, without blanks or control characters

// Links
// A link found in a text, as views into it; `match` is empty when there is none.
struct LinkMatch {
  std::string_view match;
  // What the pattern itself took from the link's start, up to where the next link begins: longer than `match` only
  // where the link ran on into the next and was ended short of it.
  std::string_view reach;
};
// The first link at or after byte `from`: a match of the ICU regular expression `pattern`, which says what a link
// looks like; none when the pattern does not compile. A link that runs on into another (a spaced path into the link
// that follows, whatever stands before that one) ends at its first space, or where the other begins: two links in a
// text stay two.
LinkMatch FindLink(std::string_view text, std::string_view pattern, size_t from = 0);

}  // namespace marl
