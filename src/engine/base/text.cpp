/*
 * Parses and formats numbers, fills numbered placeholders in patterns, and cuts, folds, encodes
 * and searches UTF-8 text. The number parsers share one strict template, and the throwing forms
 * wrap the optional ones. Filling a pattern runs from the brace scan to those parsers, which tell
 * whether an argument is a number, and then to the formatters. Where whole characters matter, text
 * goes to UTF-16 for ICU, so positions found there must be turned back into bytes. The functions
 * keep no state between calls.
 */
#include "engine/base/text.h"

#include <unicode/normalizer2.h>
#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/log.h"

namespace marl {
namespace {

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  text = Trim(text);
  // from_chars accepts no leading plus, so one is dropped here. "+-5" keeps its plus and therefore
  // fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must end where the text ends, so "12px" gives nothing, as does a value beyond the
  // type's range.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

template <class Number>
std::string Shortest(Number value) {
  // Negative zero lands here too and loses its sign. The buffer holds the longest fixed form of a
  // double, which stays under 330 characters.
  if (value == 0) return "0";
  char digits[400];
  return {digits, std::to_chars(digits, std::end(digits), value, std::chars_format::fixed).ptr};
}

std::string ApplyNumberFormat(const std::string& argument, std::string_view format) {
  const auto number = TryParseDouble(argument);
  // Arguments that are not numbers pass through unchanged, whatever the format says.
  if (!number || format.empty()) return argument;
  if (Contains(format, ",") || format == "N0") return FormatGrouped(std::llround(*number));
  const int named_digits = std::clamp(TryParseInt(format.substr(1)).value_or(0), 0, 20);
  if (format[0] == 'F') return FormatFixed(*number, named_digits);
  // Decimals are counted after the point: "0.0" has length 3 and its point at 1, which leaves 1.
  if (const size_t point = format.find('.'); point != format.npos) {
    return FormatFixed(*number, format.size() - point - 1);
  }
  const int64_t whole = std::llround(*number);
  const int width = format[0] == 'D' ? named_digits : static_cast<int>(format.size());
  // The width includes the sign, so negative numbers get one place more: -7 under "D3" becomes
  // "-007". A pattern of zeros pads to its own length: 7 under "00" becomes "07".
  return fmt::format("{:0{}}", whole, std::max(width + (whole < 0), 1));
}

icu::UnicodeString ToUnicode(std::string_view text) {
  return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string shifted(text);
  for (char& c : shifted) {
    // The bytes of a multi-byte UTF-8 character lie outside both letter ranges, so they stay
    // intact.
    if (c >= from && c < from + 26) c += to - from;
  }
  return shifted;
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }
std::optional<int64_t> TryParseInt64(std::string_view text) { return TryParse<int64_t>(text); }

std::optional<double> TryParseDouble(std::string_view text) {
  const auto value = TryParse<double>(text);
  // from_chars also reads "inf" and "nan"; they are turned away here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

int ParseInt(std::string_view text) {
  if (auto value = TryParseInt(text)) return *value;
  throw FormatError(fmt::format("\"{}\" is not a whole number", text));
}

double ParseDouble(std::string_view text) {
  if (auto value = TryParseDouble(text)) return *value;
  throw FormatError(fmt::format("\"{}\" is not a number", text));
}

std::string FormatGrouped(int64_t value) {
  std::string text = std::to_string(value);
  // Commas go in from the right, so earlier positions stay valid. The bound keeps one from
  // following the minus sign: "-480" starts at 1 and gets none.
  for (int at = static_cast<int>(text.size()) - 3; at > (value < 0 ? 1 : 0); at -= 3) text.insert(at, ",");
  return text;
}

std::string FormatFixed(double value, int decimals) {
  // The nudge lets 1.005, which is stored a hair below, round as it reads.
  const double scale = std::pow(10.0, decimals);
  const double rounded = std::round(value * scale * (1 + 1e-15)) / scale;
  // A small negative value can round to negative zero: -0.001 with two decimals prints as "0.00".
  return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string FormatShortest(double value) { return Shortest(value); }
// A separate overload, because widening to double first would show the float's error: 0.1f would
// no longer print as "0.1".
std::string FormatShortest(float value) { return Shortest(value); }

std::string FormatTextWith(std::string_view pattern, const std::vector<std::string>& arguments) {
  std::string text;
  while (!pattern.empty()) {
    if (const size_t close = pattern[0] == '{' ? pattern.find('}') : pattern.npos; close != pattern.npos) {
      const std::string_view field = pattern.substr(1, close - 1);
      const size_t colon = field.find(':');
      if (const int index = TryParseInt(field.substr(0, colon)).value_or(-1);
          index >= 0 && index < std::ssize(arguments)) {
        // The inserted argument is not scanned again, so braces inside it stay as text.
        text += ApplyNumberFormat(arguments[index], colon == field.npos ? "" : field.substr(colon + 1));
        pattern.remove_prefix(close + 1);
        continue;
      }
    }
    // Only one character is passed on, so a field may still start right after a stray brace:
    // "{{0}}" with "5" gives "{5}".
    text += pattern[0];
    pattern.remove_prefix(1);
  }
  return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
    pieces.emplace_back(text.substr(0, at));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  // An empty `from` would match at 0 for ever. The search resumes behind each match, so text put
  // in by `to` is not replaced again.
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    replaced.append(text.substr(0, at)).append(to);
  }
  return replaced.append(text);
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  // In a text of blanks alone both searches return npos: the first is cut to the size, the second
  // wraps to 0 when 1 is added, and the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

// Characters beyond U+FFFF count as two.
int Utf16Length(std::string_view text) { return ToUnicode(text).length(); }

bool IsWhiteSpaceOnly(std::string_view text) {
  const icu::UnicodeString characters = ToUnicode(text);
  for (int i = 0; i < characters.length(); i = characters.moveIndex32(i, 1)) {
    if (!u_isUWhiteSpace(characters.char32At(i))) return false;
  }
  return true;
}

std::string FoldWidth(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* forms = icu::Normalizer2::getNFKCInstance(status);
  const icu::UnicodeString source = ToUnicode(text);
  icu::UnicodeString folded;
  for (int i = 0; i < source.length(); i = source.moveIndex32(i, 1)) {
    const UChar32 c = source.char32At(i);
    const int type = u_getIntPropertyValue(c, UCHAR_DECOMPOSITION_TYPE);
    icu::UnicodeString ordinary(c);
    // Only wide and narrow forms are mapped, such as U+FF21 to "A". Normalizing the whole text
    // would also rewrite ligatures and superscripts.
    if (forms && (type == U_DT_WIDE || type == U_DT_NARROW)) forms->getRawDecomposition(c, ordinary);
    folded += ordinary;
  }
  std::string result;
  return folded.toUTF8String(result);
}

std::string UrlEncode(std::string_view text) {
  std::string encoded;
  for (const unsigned char c : text) {
    // The range check comes first so that the C locale setting cannot make a byte of a multi-byte
    // character pass as a letter.
    if ((c < 128 && std::isalnum(c)) || c == '-' || c == '_' || c == '.' || c == '~') {
      encoded += c;
    } else {
      encoded += c == ' ' ? "+" : fmt::format("%{:02X}", c);
    }
  }
  return encoded;
}

std::string UrlDecode(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    const char* digits = text.data() + i + 1;
    unsigned char byte = 0;
    // Both digits must be present and hexadecimal, or the percent sign stays as it is. A decoded
    // "%2B" yields a plus that is not then read as a space.
    if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      decoded += byte;
      i += 2;
    } else {
      decoded += text[i] == '+' ? ' ' : text[i];
    }
  }
  return decoded;
}

LinkMatch FindLink(std::string_view text, std::string_view pattern, size_t from) {
  if (from > text.size()) return {};
  UErrorCode status = U_ZERO_ERROR;
  // A named variable, because the matcher refers to its input instead of copying it.
  const auto rest = icu::UnicodeString::fromUTF8({text.data() + from, static_cast<int32_t>(text.size() - from)});
  icu::RegexMatcher matcher(icu::UnicodeString::fromUTF8({pattern.data(), static_cast<int32_t>(pattern.size())}), rest,
                            0, status);
  if (U_FAILURE(status)) {
    LogError("Bad pattern \"{}\"", pattern);
    return {};
  }
  if (!matcher.find(status) || U_FAILURE(status)) return {};
  const int32_t start = matcher.start(status);
  const int32_t greedy_end = matcher.end(status);
  int32_t end = greedy_end, reach = greedy_end;
  // A link may run on, through its spaced path or straight on from a letter or a slash, into the start of another
  // that goes on past it: the next link. Then the words from its first space on lie between the two.
  for (int32_t at = start + 1; at < greedy_end && matcher.find(at, status) && U_SUCCESS(status);
       at = matcher.start(status) + 1) {
    if (matcher.start(status) >= greedy_end) break;
    // Matches ending inside the first one are passed over. Say the first covers 0 to 20, another
    // covers 12 to 30 and a space stands at 8: `reach` becomes 12 and `end` 8. Without that space
    // both are 12.
    if (matcher.end(status) > greedy_end) {
      reach = matcher.start(status);
      const int32_t space = rest.indexOf(u' ', start + 1);
      end = space >= 0 && space < reach ? space : reach;
      break;
    }
  }
  // Back from UTF-16 positions to UTF-8 bytes.
  const auto bytes = [&](int32_t from_unit, int32_t to_unit) {
    // The UTF-8 length of a stretch of units: "é" is one unit but two bytes.
    std::string part;
    rest.tempSubStringBetween(from_unit, to_unit).toUTF8String(part);
    return part.size();
  };
  const std::string_view found = text.substr(from + bytes(0, start));
  return {found.substr(0, bytes(start, end)), found.substr(0, bytes(start, reach))};
}

bool IsHttpUrl(std::string_view text) {
  if (std::ranges::any_of(text, [](unsigned char c) { return c <= ' ' || c == 127; })) return false;
  const std::string lower = ToLower(text);
  const size_t host = lower.starts_with("http://") ? 7 : lower.starts_with("https://") ? 8 : lower.size();
  return host < lower.size() && !Contains("/?#", lower.substr(host, 1));
}

}  // namespace marl
