// The menu's list of notices, newest first, and the panel that shows one of them.
#pragma once

#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "gamestate/other_data_manager.h"

namespace marl {

class NoticeInfoItemController : public Component {
 public:
  void CreateButton(const OtherDataManager::NoticeData& notice);

  Ref<Text> title_text, date_text;
  Ref<Image> icon_image;
  Ref<Object> new_image;
  std::vector<SpritePtr> notice_icon_array;
};

class NoticeInfoController : public Component {
 public:
  // Hides the page and shows it again, so that the list is built anew.
  void Refresh();
  void Open(const OtherDataManager::NoticeData& notice);
  void PushDetailOKButton();

  // Set by the layout
  Ref<ScrollView> scroll_view;
  Ref<Object> NotInfomationTextAtInfo, InfoDetailPanel, DetailIsCheckText;
  Ref<Text> DetailTitleText, DetailDateText, DetailMessageText;

 private:
  void Awake() override;
  // The list is built whenever it shows, and goes back to its top when it hides.
  void OnEnable() override;
  void OnDisable() override {
    if (scroll_view) scroll_view->ScrollToStart();
  }
};

Ref<NoticeInfoItemController> BuildNoticeRow(Object& list);

}  // namespace marl
