// The newspaper that the map's mailbox opens. Activating its object opens it: that marks it read, pays the player's
// places in its rankings and shows its two advertisements. Deactivating closes it.
#pragma once

#include <array>

#include "engine/canvas/controls.h"
#include "gamestate/news_data_manager.h"
#include "progress/news/news_pages.h"
#include "progress/paper/page_turner.h"

namespace marl {

class NewsFlipbooks : public PageTurner {
 public:
  using NewsType = NewsDataManager::NewsType;

  static inline Ref<NewsFlipbooks> Instance;  // from the layout on, also while the paper is closed

  Event<> opened;  // the paper has been marked read

  void CloseNews() { Free(); }
  int BookPages() const override { return LastNo; }
  void SetTotalPageAngle(float angle) override;
  static NewsType GetNewsType(int page);
  void OpenAd(int slot);

  // The map binds all three, and shows the close button, which starts hidden. The paper shows and hides the arrows.
  Ref<Button> NewspaperCloseBut, NewspaperRightBut, NewspaperLeftBut;

  Ref<NewsFirstPageSetting> front_page;
  Ref<NewsNextPageSetting> now_page, next_page;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Free();
  void ShowSpread(int sheet) override;
  Task<> CheckNewsBonus();
  Task<> SetAd();
  void ShowAds(bool shown);

  int LastNo = 4;
  std::array<std::string, 2> ad_links_;
};

// The paper, hidden, in the middle of the canvas. The map shows, scales and hides its object.
Ref<NewsFlipbooks> BuildNewspaper(Object& canvas);

}  // namespace marl
