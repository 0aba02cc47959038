// Two facing pages of the pig book, six kinds to a page.
#pragma once

#include <array>
#include <span>

#include "datastore/records.h"
#include "engine/canvas/text.h"

namespace marl {

inline constexpr int kKindsPerPage = 6, kKindsPerSpread = 12;

// A kind's rating: five stars, or six for a legend.
struct StarLevel {
  void RareChange(int star_value, int pigno) const;

  std::array<Ref<Image>, 6> child_image;
  Color Pink, Blue, Gray;
};

class BookSpread : public Component {
 public:
  struct Cell {
    Ref<Object> root;
    Ref<Object> photo, new_mark, new_flash;  // the flash blinks within the mark
    Ref<Image> icon;
    Ref<Text> number_text, name_text;
    StarLevel stars;
  };
  struct Page {
    Ref<Text> number_text, empty_text;
    Ref<Object> empty, prize, prize_stamp;  // `prize` counts towards the page's reward
    Ref<Object> room;                       // frames for kinds yet to come
    Ref<Text> prize_text;
  };

  // Shows spread `no` of a book; positions past its end stay blank.
  void Show(std::span<const PigStarInfo> book, int no, bool pays_for_pages);
  void ShowEmpty(const std::string& left_text, const std::string& right_text);

  std::array<Cell, kKindsPerSpread> cells;
  std::array<Page, 2> pages;

 private:
  void Update() override;
};

// The kinds on one page, counted from 0.
std::vector<int> KindsOnPage(std::span<const PigStarInfo> book, int page);
// "????" until one has been shipped.
std::string CheckPigName(int Pig_no, bool keep_line_break = true);

}  // namespace marl
