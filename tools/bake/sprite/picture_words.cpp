/*
 * Swaps the English texts of an SVG for those of another language, found in a table by the
 * picture's name, and changes the font family along with them. English pictures and those without
 * text come back as they are and need no table.
 */
#include "tools/bake/sprite/picture_words.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

#include "engine/base/text.h"
#include "tools/bake/table_file.h"

namespace marl::bake {
namespace {

// The main face has only the Japanese forms of Han characters, and no Hangul.
constexpr const char* kMainFamily = "M PLUS 2";
const std::map<std::string, std::string> kFamilies = {
    {"jp", kMainFamily}, {"zh-TW", "Noto Sans CJK TC"}, {"zh", "Noto Sans CJK SC"}, {"kr", "Noto Sans CJK KR"}};

}  // namespace

std::string TranslatePicture(const std::filesystem::path& file, const std::string& name,
                             const std::filesystem::path& words_table, const std::string& language) {
  std::string svg = ReadSource(file);
  static const std::regex kText(">([^<>]+)</text>");
  std::vector<std::string> english(std::sregex_token_iterator(svg.begin(), svg.end(), kText, 1), {});
  english.erase(std::unique(english.begin(), english.end()), english.end());
  if (language == "en" || english.empty()) return svg;

  // A missing table counts as empty, so the error below names the picture that needs it.
  const TableRows rows = std::filesystem::exists(words_table) ? ReadTable(words_table) : TableRows{};
  const auto row = std::ranges::find(rows, name, &TableRow::key);
  if (row == rows.end()) {
    const auto line = 1 + std::ranges::count(svg.substr(0, svg.find("<text")), '\n');
    throw SourceError(file, static_cast<int>(line), "its words are missing from " + words_table.filename().string());
  }
  const auto words = Split(row->Text(language), '/');
  if (words.size() != english.size() || std::ranges::count(words, "") > 0) {
    throw row->Error(fmt::format("{} needs {} texts in {}", name, english.size(), language));
  }
  for (size_t i = 0; i < words.size(); ++i) {
    // The ampersand goes first, or it would be escaped again inside a fresh `&lt;`.
    const std::string escaped = Replace(Replace(words[i], "&", "&amp;"), "<", "&lt;");
    // Matching the marks around the text keeps the same words in attributes or ids from changing.
    svg = Replace(svg, ">" + english[i] + "</text>", ">" + escaped + "</text>");
  }
  return Replace(svg, kMainFamily, kFamilies.at(language));
}

}  // namespace marl::bake
