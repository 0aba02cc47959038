/*
 * Checks how rich text is parsed, broken into lines and drawn from font faces, using the real
 * shaping code. Text goes through ParseRichText into a ShapedText, whose Lay or LayToFit returns
 * lines as ranges of glyphs. The region set for the fonts is shared state, so the font test sets
 * it before it shapes.
 */
#include "engine/canvas/text_layout.h"

#include <gmock/gmock.h>

#include "tests/support/test_support.h"

namespace marl {
namespace {

using testing::ElementsAre;

// Widths are given in ems: at size 10, a width of 7 becomes a wrap width of 70. Each glyph leads
// back to its character, and end_glyph is exclusive.
std::vector<std::string> Lines(const std::string& text, float width_in_em) {
  const ShapedText shaped(ParseRichText(text));
  const TextLayout layout = shaped.Lay({.size = 10, .wrap_width = width_in_em * 10});
  std::vector<std::string> lines;
  for (const TextLayout::Line& line : layout.lines) {
    std::u32string characters;
    for (int i = line.first_glyph; i < line.end_glyph; ++i)
      characters += shaped.Source().characters[shaped.Glyphs()[i].character];
    lines.push_back(EncodeUtf8(characters));
  }
  return lines;
}

TEST(RichText, TagsNestAndAnythingElseIsText) {
  const RichText text = ParseRichText("a<b><color=red>b<size=50>c</size></color></b>d</b> 1<2 <size=x> <color=#zz>");
  EXPECT_EQ(EncodeUtf8(text.characters), "abcd 1<2 <size=x> <color=#zz>");
  EXPECT_TRUE(text.styles[1].bold);
  // Styles are indexed by character, so index 2 is the c, which keeps the red of the outer tag and
  // adds its own size.
  EXPECT_EQ(text.styles[2].color, Color(1, 0, 0, 1));
  EXPECT_EQ(text.styles[2].size, 50);
  EXPECT_FALSE(text.styles[3].bold || text.styles[3].color || text.styles[3].size > 0);
  EXPECT_EQ(ParseRichText("<b>x</b>", false).characters.size(), 8);
}

TEST(TextLayout, BreaksWhereEachLanguageAllows) {
  // A space stays on the line it ends. Further down, an opening bracket may not end a line, nor a
  // small kana or long-vowel mark begin one, and at width 0 a line still takes one glyph.
  EXPECT_THAT(Lines("round pink pigs", 6.5f), ElementsAre("round pink ", "pigs"));
  EXPECT_THAT(Lines("a\n\nb\n", 9), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(Lines("牧場に戻しますか？", 7), ElementsAre("牧場に", "戻しますか？"));
  EXPECT_THAT(Lines("到商店买一台新的。", 7), ElementsAre("到商店买一", "台新的。"));
  EXPECT_THAT(Lines("あいう「え」", 4), ElementsAre("あいう", "「え」"));
  EXPECT_THAT(Lines("あいうしょー", 4), ElementsAre("あいう", "しょー"));
  EXPECT_THAT(Lines("돼지 농장입니다", 5), ElementsAre("돼지 ", "농장입니다"));
  EXPECT_THAT(Lines("돼지 10마리", 4), ElementsAre("돼지 ", "10마리"));
  EXPECT_THAT(Lines("WW", 0), ElementsAre("W", "W"));
}

TEST(TextLayout, BestFitShrinksRatherThanSplittingAWord) {
  const ShapedText shaped(ParseRichText("Decorations"));
  const TextLayout layout = shaped.LayToFit({.size = 60, .wrap_width = 200}, {200, 300}, 10);
  EXPECT_EQ(layout.lines.size(), 1);
  EXPECT_THAT(layout.extent.x, testing::AllOf(testing::Le(200), testing::Gt(190)));
}

TEST(Fonts, HanFormsFollowTheRegionPicturesHaveAFaceAndAMissingGlyphIsAnError) {
  std::set<int> faces;
  using enum fonts::Region;
  for (const auto region : {kKorea, kSimplifiedChinese, kTraditionalChinese, kJapan}) {
    fonts::SetRegion(region);
    faces.insert(fonts::Shape(U"骨")[0].face);
    fonts::Shape(U"∞：？、高級★");
  }
  EXPECT_EQ(faces.size(), 4);
  // A face of pictures in fixed sizes is drawn to fill the place that shaping gives it.
  const fonts::Glyph pig = fonts::Shape(U"🐷").at(0);
  const fonts::GlyphPicture& picture = fonts::PictureOf(pig.face, pig.id);
  EXPECT_GE(picture.page, 0);
  // The picture has a margin of kSpreadTexels on both sides, which is taken off in ems before
  // comparing with the advance.
  const float spread = 2.f * fonts::kSpreadTexels / fonts::kTexelsPerEm;
  EXPECT_NEAR(picture.max.x - picture.min.x - spread, pig.advance, 0.1f);
  EXPECT_THAT(TakeLoggedErrors(), testing::IsEmpty());
  fonts::Shape(U"\U000F1234");
  EXPECT_THAT(TakeLoggedErrors(), ElementsAre(testing::HasSubstr("U+F1234")));
}

}  // namespace
}  // namespace marl
