// What is printed in the newspaper: the valley's figures on the front sheet, and two rankings on every other.
#pragma once

#include <array>

#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"
#include "gamestate/news_data_manager.h"

namespace marl {

class NewsSheet : public Component {
 public:
  Ref<Text> date_text, target_date_text;

 protected:
  void PrintDates();
};

class NewsFirstPageSetting : public NewsSheet {
 public:
  struct AdSlot {
    Ref<Button> button;
    Ref<Image> picture;  // while it has no sprite, the slot's own poster shows
    Ref<Object> poster;
  };

  void SetPage();

  std::map<std::string, Ref<Text>> figures;  // by the setting that holds each
  std::array<AdSlot, 2> ads;
};

struct NewsRankingTextGroup {
  Ref<Object> root;
  Ref<Object> normal;
  Ref<Box> medal;  // behind no_text
  Ref<Text> no_text, value_text, name_text;
  Ref<Object> kiri;  // the look of round numbers and legends, which have no value
  Ref<Text> kiri_no_text, kiri_name_text;
};

class NewsNextPageSetting : public NewsSheet {
 public:
  static constexpr int LEFT_PAGE = 0, RIGHT_PAGE = 1, kSlots = 10;

  struct Side {
    Ref<Text> title_text, comment_text;
    std::array<NewsRankingTextGroup, kSlots> rows;
  };

  // `round_no` is the page of the list, from 1.
  void SetPageData(int page_type, NewsDataManager::NewsType news_type, int round_no);
  void SetPage(NewsDataManager::NewsType left_type, NewsDataManager::NewsType right_type, int left_round_no,
               int right_round_no) {
    SetPageData(LEFT_PAGE, left_type, left_round_no);
    SetPageData(RIGHT_PAGE, right_type, right_round_no);
  }

  std::array<Side, 2> sides;
  Ref<Image> RankImage, LegendTitleImage;  // on the left page only
  Color ink = kBlack;
  std::vector<Color> medal_colors;  // from first place on
};

}  // namespace marl
