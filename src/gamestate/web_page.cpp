/*
 * Turns HTML into styled blocks in one forward pass, without building a tree. Parse cuts the input
 * at '<' and '>' and feeds a PageBuilder by turns: AddText for what lies between tags, ApplyTag
 * for the tags. The builder holds the current style, emphasis, link and a pending blank, and ends
 * a block at block tags. Finish comes last, as it flushes the open block and moves the result out.
 * Entities are decoded after the cutting, so an escaped '<' cannot start a tag.
 */
#include "gamestate/web_page.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <utility>

#include "engine/base/text.h"

namespace marl {
namespace {

using Style = WebPage::Style;

constexpr std::string_view kBlanks = " \t\r\n\f";
// Counts the '&' and the ';': the highest code point, written &#x10FFFF; or &#1114111;, takes
// exactly 10 characters. The limit also keeps a stray '&' from searching far ahead.
constexpr size_t kLongestEntity = 10;

const std::map<std::string, Style> kBlockTags = {
    {"h1", Style::kTitle},      {"h2", Style::kHeading},   {"h3", Style::kHeading},   {"h4", Style::kHeading},
    {"dt", Style::kHeading},    {"li", Style::kListItem},  {"p", Style::kParagraph},  {"dd", Style::kParagraph},
    {"div", Style::kParagraph}, {"tr", Style::kParagraph}, {"ul", Style::kParagraph}, {"ol", Style::kParagraph},
    {"hr", Style::kParagraph}};
const std::set<std::string> kUnshownTags = {"title", "script", "style"};
const std::map<std::string_view, std::string_view> kEntities = {
    {"amp", "&"},   {"lt", "<"},    {"gt", ">"},    {"quot", "\""}, {"apos", "'"},  {"nbsp", " "},  {"copy", "©"},
    {"ndash", "–"}, {"mdash", "—"}, {"lsquo", "‘"}, {"rsquo", "’"}, {"ldquo", "“"}, {"rdquo", "”"}, {"hellip", "…"}};

std::string Utf8(uint32_t code) {
  if (code < 0x80) return std::string(1, static_cast<char>(code));
  const int following = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  // The shift leaves the lead marker in the low byte: C0, E0 or F0 for 1, 2 or 3 following bytes.
  // Code 0x2026 has 2 of them and gives E2 80 A6.
  std::string bytes(1, static_cast<char>(0xFF80 >> following | code >> 6 * following));
  for (int i = following - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
  return bytes;
}

// "" when the name is no entity.
std::string EntityText(std::string_view name) {
  if (!name.starts_with('#')) return kEntities.contains(name) ? std::string(kEntities.at(name)) : "";
  const bool is_hex = name.starts_with("#x") || name.starts_with("#X");
  uint32_t code = 0;
  std::from_chars(name.data() + (is_hex ? 2 : 1), name.data() + name.size(), code, is_hex ? 16 : 10);
  // The code is still 0 when from_chars finds no digits or the number overflows, so both count as
  // no entity.
  return code >= ' ' && code <= 0x10FFFF ? Utf8(code) : "";
}

// Does not read its own output again, so "&amp;lt;" becomes "&lt;" and not "<". An '&' that starts
// no known entity stays as it is.
std::string Unescape(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t length = text[i] == '&' ? text.substr(i, kLongestEntity).find(';') : text.npos;
    const std::string entity = length == text.npos ? "" : EntityText(text.substr(i + 1, length - 1));
    if (entity.empty()) {
      plain += text[i];
    } else {
      plain += entity;
      i += length;
    }
  }
  return plain;
}

std::string LinkOf(std::string_view tag) {
  constexpr std::string_view kAttribute = "href=";
  const size_t at = ToLower(tag).find(kAttribute);
  if (at == tag.npos) return "";
  const std::string_view value = tag.substr(at + kAttribute.size());
  if (!value.starts_with('"') && !value.starts_with('\''))
    return Unescape(value.substr(0, value.find_first_of(kBlanks)));
  // Without a closing quote, find gives npos and the value runs to the end of the tag.
  return Unescape(value.substr(1, value.find(value.front(), 1) - 1));
}

class PageBuilder {
 public:
  void AddText(std::string_view html) {
    for (const char c : Unescape(html)) {
      if (kBlanks.find(c) != kBlanks.npos) {
        // Only noted here; Append writes it once a visible character follows. A run of blanks thus
        // shrinks to one, even across tags, and blanks at the end of a block vanish.
        blank_pending_ = true;
      } else {
        Append(c);
      }
    }
  }

  void ApplyTag(const std::string& name, bool closes, std::string_view tag) {
    if (kBlockTags.contains(name)) {
      EndBlock();
      block_.style = closes ? Style::kParagraph : kBlockTags.at(name);
    } else if (name == "b" || name == "strong" || name == "em") {
      bold_ = !closes;
    } else if (name == "a") {
      link_ = closes ? "" : LinkOf(tag);
    } else if (name == "td" || name == "th") {
      blank_pending_ = true;
    } else if (name == "br") {
      blank_pending_ = false;
      Append('\n');
    }
  }

  std::vector<WebPage::Block> Finish() {
    EndBlock();
    return std::move(blocks_);
  }

 private:
  // Opens a new span when emphasis or link has changed. The pending blank is used up in any case,
  // and dropped at the start of a block or after a line break. "see rules now" with a link on
  // "rules" gives "see ", "rules" and " now".
  void Append(char c) {
    std::vector<WebPage::Span>& spans = block_.spans;
    const bool blank = std::exchange(blank_pending_, false) && !spans.empty() && !spans.back().text.ends_with('\n');
    const bool continues = !spans.empty() && spans.back().bold == bold_ && spans.back().link == link_;
    // A blank at the edge of a link stays outside it.
    const bool blank_goes_first = blank && (continues || spans.back().link.empty());
    if (blank_goes_first) spans.back().text += ' ';
    if (!continues) spans.push_back({blank && !blank_goes_first ? " " : "", bold_, link_});
    spans.back().text += c;
  }

  void EndBlock() {
    if (!block_.spans.empty()) blocks_.push_back(std::exchange(block_, {}));
  }

  std::vector<WebPage::Block> blocks_;
  WebPage::Block block_;
  std::string link_;
  bool bold_ = false;
  bool blank_pending_ = false;
};

}  // namespace

std::string WebPage::Block::Text() const {
  std::string text;
  for (const Span& span : spans) text += span.text;
  return text;
}

WebPage WebPage::Parse(std::string_view html) {
  WebPage page{.state = State::kLoaded};
  PageBuilder builder;
  // Tags are searched in `lower` but cut from `html` at the same offsets, so both must have the
  // same length.
  const std::string lower = ToLower(html);
  size_t at = 0;
  // Moves on to just before `mark`, or to the end, and gives what lay between.
  const auto take_until = [&](std::string_view mark) {
    // After an unclosed tag, `at` stands one past the end.
    const size_t start = std::min(at, html.size());
    at = std::min(lower.find(mark, start), html.size());
    return html.substr(start, at - start);
  };
  for (builder.AddText(take_until("<")); at < html.size(); builder.AddText(take_until("<"))) {
    if (html.substr(at).starts_with("<!--")) take_until("-->");
    std::string_view tag = take_until(">");
    ++at;
    const bool closes = tag.starts_with("</");
    tag.remove_prefix(std::min<size_t>(closes ? 2 : 1, tag.size()));
    const std::string name = ToLower(tag.substr(0, tag.find_first_of(" \t\r\n/")));
    // For an unshown tag, take_until is what skips the content, so it has to run for scripts and
    // styles too. If the closing tag is missing, the rest of the page is skipped.
    if (closes || !kUnshownTags.contains(name)) {
      builder.ApplyTag(name, closes, tag);
    } else if (const std::string_view content = take_until("</" + name); name == "title") {
      page.title = Unescape(Trim(content));
    }
  }
  page.blocks = builder.Finish();
  return page;
}

}  // namespace marl
