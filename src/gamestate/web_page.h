// A web page reduced to what the game's own viewer shows: blocks of text with emphasis and links.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace marl {

struct WebPage {
  enum class State { kLoading, kLoaded, kFailed };
  enum class Style { kTitle, kHeading, kParagraph, kListItem };

  // The text is plain: whoever shows it as rich text must keep '<' from being read as markup.
  struct Span {
    std::string text;
    bool bold = false;
    std::string link;  // as written in the page; empty for ordinary text

    bool operator==(const Span&) const = default;
  };

  struct Block {
    Style style = Style::kParagraph;
    std::vector<Span> spans;

    std::string Text() const;
  };

  // Takes any text: unknown tags are passed over, and scripts and styles are left out.
  static WebPage Parse(std::string_view html);

  State state = State::kLoading;
  std::string title;
  std::vector<Block> blocks;
};

}  // namespace marl
