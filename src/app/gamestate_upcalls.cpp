/*
 * Carries out what the game-state code asks of the layers above it: texts, popups, scene changes,
 * tutorials, rewards, content checks and map animations. WireGameState installs one object that
 * implements gamestate::Upcalls, and a call through that interface then lands in the matching
 * manager or director. The object has no fields, so whatever a call changes lives in those
 * managers. Except in WebViewOpen, a call that goes through an Instance pointer needs the object
 * behind it to exist already.
 */
#include "app/wiring.h"
#include "content/download/rovo_asset_bundle_down_manager.h"
#include "content/loaders/bundle_manager.h"
#include "content/loaders/item_manager.h"
#include "content/text/localization_manager.h"
#include "datastore/common.h"
#include "gamestate/server_request.h"
#include "gamestate/upcalls.h"
#include "map/map_game_direction.h"
#include "map/pigs/map_pig_generate.h"
#include "progress/rewards/reward_popups.h"
#include "trade/auction/auction_game_director.h"
#include "ui/ads/ad_manager.h"
#include "ui/features/buy_item_popup_controller.h"
#include "ui/features/popup_message_controller.h"
#include "ui/features/review_popup_controller.h"
#include "ui/menu/web_view_panel.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/popups/info_canvas_controller.h"
#include "ui/scenes/change_scene.h"
#include "ui/tutorial/tutorial_manager.h"

namespace marl {
namespace {

// The popup handlers are passed on and never run here, so the receiving controller decides when
// they are called.
struct GameStateUpcalls : gamestate::Upcalls {
  // Texts and scenes
  std::string Text(const std::string& file, int key) override { return Tr(file, key); }
  void ChangeScene(const std::string& scene_name, bool is_async) override {
    // Before "::" the compiler looks only for types and namespaces, so this names the class and
    // not the method of the same name around it.
    ChangeScene::instance->Change(scene_name, is_async);
  }

  // Message popups
  void ShowError(int code, Action handler) override { Messages().ShowError(code, handler); }
  void ShowErrorTexts(const std::string& large_text, const std::string& small_text, Action handler, int font_size_large,
                      int font_size_small) override {
    Messages().ShowError(large_text, small_text, handler, font_size_large, font_size_small);
  }
  void ShowMessage(const std::string& message, Action yes_handler, Action no_handler) override {
    Messages().ShowMessage(message, yes_handler, no_handler);
  }
  void ShowOKMessage(const std::string& message, Action handler, bool shrink_to_fit) override {
    Messages().ShowOKMessage(message, handler, shrink_to_fit);
  }
  void ShowWideOKMessage(const std::string& message, float width, float height, Action handler) override {
    // The braces build a size, which selects the overload with a given box and not the one above
    // that takes shrink_to_fit.
    Messages().ShowOKMessage(message, {.Width = width, .Height = height}, handler);
  }
  void ShowLoading() override { Messages().ShowLoading(); }
  void CloseLoading(Action handler) override { Messages().CloseLoading(handler); }

  // The overlay
  void RefreshRankIcon() override { CommonUIManager::Instance->CheckRanknig(); }
  void SetNoticeBadge(int new_count) override { CommonUIManager::Instance->SetNoticeBadge(new_count); }
  void WebViewOpen(bool control) override {
    // Without a panel this does nothing, whereas ShowWebPage below needs one to exist.
    if (WebViewPanel::Instance) WebViewPanel::Instance->WebViewOpen(control);
  }
  void ShowWebPage(const WebPage& page) override { WebViewPanel::Instance->Show(page); }

  // Tutorials
  void ShowTutorial(int tutorial_no, Action handler) override { Tutorials().ShowTutorial(tutorial_no, handler); }
  void SetEndTutorial(int tutorial_no, bool is_control) override {
    Tutorials().SetEndTutorial(tutorial_no, is_control);
  }
  void GuideEnding() override { TutorialFocusController::Instance->GuideEnding(); }
  void CheckTutorial() override { Tutorials().CheckTutorial(); }

  // Feature popups and advertisements
  bool ShowReviewPopup() override { return ReviewPopupController::ShowReviewPopup(); }
  void ShowServerPopupMessage(Action handler) override { PopupMessageController::ShowPopup(handler); }
  void ShowBuyItemPopup(int item_no, Action bought) override {
    BuyItemPopupController::ShowItemPopup(Common::ITEM, item_no, bought);
  }
  void UpdateNewsPaperAd(int slot) override { AdManager::UpdateNewsPaperAd(slot); }
  void SkipNextAppOpenAd() override { Ads().SkipNextAppOpenAd(); }

  // Rewards
  void ShowRankPopup(int rank, Action handler) override { RankPopupController::ShowRankPopup(rank, handler); }
  void ShowBadgePopup(int badge_no, Action handler) override {
    BadgePopupController::ShowBadgePopup(badge_no, handler);
  }
  void ShowBonusPopup(const std::string& title, const std::string& message, RewardKind kind, int item_no, int count,
                      Action handler) override {
    // The popup takes the kind as a plain number, so changing the values of RewardKind changes
    // what it is asked to show.
    BonusPopupController::ShowBonusTitlePopup(title, message, static_cast<int>(kind), item_no, count, handler);
  }
  void ShowLoginBonusPopup(int code, int count, const std::vector<int>& next_codes, Action handler) override {
    BonusPopupController::ShowLoginBonusPopup(code, count, next_codes, handler);
  }
  void ShowRankupBonusPopup(int rank, Action handler) override {
    BonusPopupController::ShowRankupBonusPopup(rank, handler);
  }

  // Downloaded content
  void CheckContent(std::function<void(ContentState)> done) override {
    using Check = Rovo_AssetBundleDownManager::Check;
    // The check is a task, so the answer may come after this method has returned; that is why the
    // lambda holds its own copy of done. Two results have a state of their own, and whatever else
    // the check reports becomes kAlreadyHandled. For example, kIncomplete fails the first test,
    // passes the second and reaches the caller as kBroken.
    WhenDone(Rovo_AssetBundleDownManager::CheckABData(), [done](Check check) {
      done(check == Check::kUsable       ? ContentState::kCurrent
           : check == Check::kIncomplete ? ContentState::kBroken
                                         : ContentState::kAlreadyHandled);
    });
  }
  void ShowContentError() override { Rovo_LoadAssetBundleManager::Instance().ABDataError(); }
  void UpdateAdornmentItem(int item_type, int item_no, bool is_setting) override {
    Rovo_ItemManager::Instance().UpdateAdornmentItem(item_type, item_no, is_setting);
  }

  // The auction
  void StartAuctionOnExhibits() override { AuctionGameDirector::mStartTab = AuctionGameDirector::Tab::EXBID; }

  // The map
  void RefreshMapLocks() override { Map_GameDirection::Instance->CheckUnlock(); }
  void StartRentGoOutTruck(int pig_no) override {
    // The pig's number is stored before the truck starts, so code that runs during the next call
    // finds this pig there and not the one of an earlier trip. StartRentBackTruck keeps the same
    // order.
    MapPigGenerate::Instance->TempTruckPigNo = pig_no;
    Map_GameDirection::Instance->BeRentGoOutTruck(pig_no);
  }
  void StartRentBackTruck(int pig_no) override {
    MapPigGenerate::Instance->TempTruckPigNo = pig_no;
    Map_GameDirection::Instance->StartRentBackTruck(pig_no);
  }
};

}  // namespace

void WireGameState() {
  // Only the address is handed over, so the object has to outlive this function; being static, it
  // lasts until the program ends.
  static GameStateUpcalls upcalls;
  gamestate::SetUpcalls(&upcalls);
}

}  // namespace marl
