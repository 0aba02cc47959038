/*
 * Decides whether the player is due to be asked for a review and leads them through the popup's
 * pages. ShowReviewPopup reads the stored state, the shipments, the logins and the last date, and
 * builds the popup only when one of two conditions holds. The first page branches to a review page
 * or a support page; both go through ShowLastPage, where the answer is stored. REVIEW_KEY ends at
 * 99, directly or by way of 1, and from then on neither condition can hold.
 */
#include "ui/features/review_popup_controller.h"

#include "content/text/localization_manager.h"
#include "gamestate/pig_data_manager.h"
#include "gamestate/sample_web_view.h"
#include "ui/ads/ad_manager.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/popups/common_animation.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

using gamestate::Store;

// Values of REVIEW_KEY
constexpr int kNeverPutOff = 0, kPutOffOnce = 1, kDone = 99;

// Keys of the "common" texts
constexpr int kEnjoying = 174, kPleaseReview = 175, kSorry = 176, kYes = 177, kNo = 178, kReview = 179, kLater = 180,
              kSupport = 181;

}  // namespace

bool ReviewPopupController::ShowReviewPopup() {
  const auto stamp = [] { Store().SetUserDefault(LAST_CHECK_REVIEW_DATE_KEY, gamestate::UtcNowText()); };
  int days = 0;
  // With no stored date `days` stays 0, which rules out the second asking but not the first, as
  // that one does not look at the date.
  if (const std::string last = Store().GetUserDefault(LAST_CHECK_REVIEW_DATE_KEY); !last.empty()) {
    const std::optional<DateTime> date = DateTime::TryParse(last);
    // A stored text that is no date is replaced by the present time and nothing is asked, so that
    // later calls have a date to count from.
    if (!date) {
      stamp();
      return false;
    }
    days = (Clock::UtcNow() - *date).Days();
  }
  const int state = Store().GetUserDefaultInt(REVIEW_KEY), shipped = PigDataManager::GetInstance().GetPigShipmentSum(0);
  const bool first_time = state == kNeverPutOff && shipped >= 5 && Store().GetUserDefaultInt("login_count") >= 2;
  // After a "later" at 5 shipments the state is 1: 9 shipments after 2 days are not enough, 9
  // shipments after 3 days are.
  const bool second_time = state == kPutOffOnce && shipped >= 9 && days >= 3;
  if (!first_time && !second_time) return false;

  // Stamped when the question is put, not when it is answered, so the days before the second
  // asking count from here.
  stamp();
  Instantiate(BuildReviewPopup, *CommonUIManager::Instance->FrontCanvasChild)->ShowFirstAsk();
  return true;
}

void ReviewPopupController::ShowFirstAsk() {
  ShowPage(kEnjoying, kYes, [this] { ShowRequestReview(); }, kNo, [this] { ShowSupport(); });
  Invoke("Open", 0.1f, [this] {
    CommonAnimation::Instance().PopUp(object(), true, true, {}, false, CommonAnimation::kDefaultTime, true);
  });
}

void ReviewPopupController::ShowRequestReview() { ShowLastPage(kPleaseReview, kReview, Common::URL_STORE.Url()); }

void ReviewPopupController::ShowSupport() {
  ShowLastPage(kSorry, kSupport, SampleWebView::SupportManager(Common::URL_SUPPORT.Url()));
}

void ReviewPopupController::ShowLastPage(int message_key, int accept_key, std::string url) {
  // The answer counts as final once the button is tapped; what the player then does on the opened
  // page is not looked at.
  const Action accept = [this, url] {
    Store().SetUserDefaultInt(REVIEW_KEY, kDone);
    Ads().OpenOutside(url);
    Close();
  };
  ShowPage(message_key, accept_key, accept, kLater, [this] {
    CountUpReviewCount();
    Close();
  });
}

void ReviewPopupController::ShowPage(int message_key, int upper_key, Action upper, int lower_key, Action lower) {
  const auto offer = [this](Button& button, Text& caption, int key, Action action) {
    caption.SetText(Tr("common", key));
    // Both pages use the same two buttons, so the previous page's handler has to go, or one tap
    // would run both actions.
    button.on_click.Clear();
    button.on_click.Add(this, [action] {
      PlaySound("click");
      action();
    });
  };
  message_text->SetText(Tr("common", message_key));
  offer(*upper_button, *upper_button_text, upper_key, std::move(upper));
  offer(*lower_button, *lower_button_text, lower_key, std::move(lower));
}

void ReviewPopupController::CountUpReviewCount() {
  // With a limit of 2, the first "later" turns 0 into 1, which is stored as it is; the second
  // makes 2, which is stored as 99 and ends the asking.
  const int count = Store().GetUserDefaultInt(REVIEW_KEY) + 1;
  Store().SetUserDefaultInt(REVIEW_KEY, count < MAX_CHECK_REVIEW_COUNT ? count : kDone);
}

void ReviewPopupController::Close() {
  CommonAnimation::Instance().PopDown(object(), true, [this] { Destroy(object()); }, nullptr, 0);
}

}  // namespace marl
