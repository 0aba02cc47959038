// Asks a seasoned player whether they enjoy the game, then for a review or a word to support.
#pragma once

#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"

namespace marl {

class ReviewPopupController : public Component {
 public:
  static constexpr char REVIEW_KEY[] = "isReview";
  static constexpr char LAST_CHECK_REVIEW_DATE_KEY[] = "last_check_review_date";
  static constexpr int MAX_CHECK_REVIEW_COUNT = 2;

  // True when the question was due and is opening.
  static bool ShowReviewPopup();

  // Set by the layout
  Ref<Text> message_text, upper_button_text, lower_button_text;
  Ref<Button> upper_button, lower_button;

 private:
  void ShowFirstAsk();
  void ShowRequestReview();
  void ShowSupport();
  void ShowLastPage(int message_key, int accept_key, std::string url);
  void ShowPage(int message_key, int upper_key, Action upper, int lower_key, Action lower);
  static void CountUpReviewCount();
  void Close();
};

Ref<ReviewPopupController> BuildReviewPopup(Object& parent);

}  // namespace marl
