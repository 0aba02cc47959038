// What the game's rules ask of the screens above them. Without screens every popup counts as confirmed at once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace marl {

struct WebPage;

// What a reward popup hands out.
enum class RewardKind { kSeed = 2, kItem = 3, kPoints = 4 };

// The outcome of the check of the downloaded content.
enum class ContentState { kBroken, kCurrent, kAlreadyHandled };

namespace gamestate {

// Every handler may be absent.
struct Upcalls {
  virtual ~Upcalls() = default;

  // Texts and scenes
  virtual std::string Text(const std::string& file, int key) { return ""; }
  virtual void ChangeScene(const std::string& scene_name, bool is_async) {}
  // Makes the next auction scene open on the tab of the player's own exhibits.
  virtual void StartAuctionOnExhibits() {}

  // Message popups. Font sizes of 0 keep the popup's own.
  virtual void ShowError(int code, Action handler) { CallIfSet(handler); }
  virtual void ShowErrorTexts(const std::string& large_text, const std::string& small_text, Action handler,
                              int font_size_large, int font_size_small) {
    CallIfSet(handler);
  }
  virtual void ShowMessage(const std::string& message, Action yes_handler, Action no_handler) { CallIfSet(no_handler); }
  virtual void ShowOKMessage(const std::string& message, Action handler, bool shrink_to_fit) { CallIfSet(handler); }
  // The same, in a popup of the given size, for a message too long for the usual one.
  virtual void ShowWideOKMessage(const std::string& message, float width, float height, Action handler) {
    ShowOKMessage(message, std::move(handler), true);
  }
  virtual void ShowLoading() {}
  // Closes every loading popup. `handler` must run exactly once, after they have closed, also when none was open.
  virtual void CloseLoading(Action handler) { CallIfSet(handler); }

  // The overlay
  virtual void RefreshRankIcon() {}
  // Shows the notice badge with this count and the menu's "new" mark; 0 hides both.
  virtual void SetNoticeBadge(int new_count) {}
  // With false the overlay makes room for a web page; with true it takes that room back.
  virtual void WebViewOpen(bool control) {}
  virtual void ShowWebPage(const WebPage& page) {}

  // Tutorials
  virtual void ShowTutorial(int tutorial_no, Action handler) { CallIfSet(handler); }
  // By default these two only read and write the tutorial table.
  virtual bool IsEndTutorial(int tutorial_no);
  virtual void SetEndTutorial(int tutorial_no, bool is_control);
  virtual void GuideEnding() {}
  virtual void CheckTutorial() {}

  // Feature popups
  virtual bool ShowReviewPopup() { return false; }
  virtual void ShowServerPopupMessage(Action handler) { CallIfSet(handler); }
  // Offers one piece of an item; `bought` runs after a purchase.
  virtual void ShowBuyItemPopup(int item_no, Action bought) {}
  virtual void ShowRankPopup(int rank, Action handler) { CallIfSet(handler); }
  virtual void ShowBadgePopup(int badge_no, Action handler) { CallIfSet(handler); }

  // Reward popups; each credits its reward inside the call. An empty title or message keeps the popup's own.
  virtual void ShowBonusPopup(const std::string& title, const std::string& message, RewardKind kind, int item_no,
                              int count, Action handler) {
    CallIfSet(handler);
  }
  virtual void ShowLoginBonusPopup(int code, int count, const std::vector<int>& next_codes, Action handler) {
    CallIfSet(handler);
  }
  virtual void ShowRankupBonusPopup(int rank, Action handler) { CallIfSet(handler); }

  // Advertisements
  virtual void UpdateNewsPaperAd(int slot) {}
  // The player is about to leave for the browser, so the return must not be greeted with an advertisement.
  virtual void SkipNextAppOpenAd() {}

  // Downloaded content
  virtual void CheckContent(std::function<void(ContentState)> done) { done(ContentState::kCurrent); }
  virtual void ShowContentError() {}
  virtual void UpdateAdornmentItem(int item_type, int item_no, bool is_setting) {}

  // The map; called only while it is showing. Both trucks also note the pig as the one that the truck carries.
  virtual void RefreshMapLocks() {}
  virtual void StartRentGoOutTruck(int pig_no) {}
  virtual void StartRentBackTruck(int pig_no) {}
};

Upcalls& upcalls();
// Not owned; null brings the defaults back.
void SetUpcalls(Upcalls* upcalls);

}  // namespace gamestate
}  // namespace marl
