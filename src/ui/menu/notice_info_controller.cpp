/*
 * Builds the list of notices and opens the one that is tapped. OnEnable makes a row for each
 * stored notice, and a row's tap hands its notice to the page's Open. Open first lets an unread
 * notice grant its gift, then either changes the scene or fills the detail panel. The OK button
 * closes that panel and has the list rebuilt from the store.
 */
#include "ui/menu/notice_info_controller.h"

#include "content/text/localization_manager.h"
#include "engine/base/text.h"
#include "gamestate/scene_names.h"
#include "ui/ads/ad_manager.h"
#include "ui/menu/menu_rules.h"
#include "ui/menu/notice_gifts.h"
#include "ui/popups/common_animation.h"
#include "ui/scenes/change_scene.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

using NoticeData = OtherDataManager::NoticeData;

struct Presentation {
  // Index into the row's notice_icon_array, so it depends on the order in which BuildNoticeRow
  // loads the sprites.
  int icon = 0;
  int title_key = 0;            // 0: the notice's own title
  const char* scene = nullptr;  // where a tap leads, in place of the detail panel
};

Presentation PresentationOf(int type) {
  using namespace scene_name;
  constexpr Presentation kOwnNotices[] = {
      {}, {6, 13, kSquare}, {1, 14, kSquare}, {3, 15, kAuction}, {4, 16, kAuction}, {5, 17, kAuction}, {7, 18, kSquare},
      {2}};
  // The type is the index, so the table needs an entry for each number up to kOutbid. Type 3, for
  // example, gives icon 3, text 15 and the auction scene. Types outside the table get icon 0,
  // their own title and the detail panel.
  return type >= 0 && type <= notice_type::kOutbid ? kOwnNotices[type] : Presentation();
}

std::string TitleOf(const NoticeData& notice) {
  const int key = PresentationOf(notice.notice_type).title_key;
  return key == 0 ? notice.title : Tr("common", key);
}

}  // namespace

void NoticeInfoItemController::CreateButton(const NoticeData& notice) {
  title_text->SetText(TitleOf(notice));
  title_text->bold = notice.isCheck == 0;
  new_image->SetActive(notice.isCheck == 0);
  icon_image->sprite = notice_icon_array[PresentationOf(notice.notice_type).icon];
  date_text->SetText(LocalDateText(notice.date));
  // The handler holds its own copy of the notice, because the vector that OnEnable walks through
  // is gone by the time of a tap.
  Get<Button>()->on_click.Add(this, [this, notice] {
    if (!IsSingleTouch()) return;
    // The row drops its unread look by itself, as the list is not rebuilt until the page shows
    // again.
    new_image->SetActive(false);
    title_text->bold = false;
    object().GetInParents<NoticeInfoController>()->Open(notice);
  });
}

void NoticeInfoController::Awake() {
  // A link's path may hold spaces, which an address writes as %20.
  DetailMessageText->object().Add<TextLinks>(Util::RegexURL)->on_click.Add(this, [](const std::string& url) {
    Ads().OpenOutside(Replace(url, " ", "%20"));
  });
  // The detail panel hangs under the canvas, not under this page, so it has to be closed
  // separately when the scene is left.
  ChangeScene::instance->leaving.Add(this, [this] {
    if (InfoDetailPanel->ActiveSelf()) CommonAnimation::Instance().PopDown(InfoDetailPanel, true, {}, nullptr, 0);
  });
}

void NoticeInfoController::Refresh() {
  object().SetActive(false);
  object().SetActive(true);
}

void NoticeInfoController::OnEnable() {
  for (Object* row : scroll_view->content->Children()) DestroyImmediate(row);
  const std::vector<NoticeData> notices = OtherDataManager::GetInstance().GetNoticeDataList();
  NotInfomationTextAtInfo->SetActive(notices.empty());
  for (const NoticeData& notice : notices) Instantiate(BuildNoticeRow, *scroll_view->content)->CreateButton(notice);
}

void NoticeInfoController::Open(const NoticeData& notice) {
  PlaySound("click");
  // The store, not the row, says whether it is unread: a gift must never come twice.
  const bool unread =
      OtherDataManager::GetInstance().GetNoticeData(notice.notice_type, notice.checkno)["isCheck"] == "0";
  // Comes before the branch on the scene, so that notices which lead elsewhere are marked read
  // too.
  if (unread) OpenUnreadNotice(notice);
  if (const char* scene = PresentationOf(notice.notice_type).scene) {
    // The second argument is false for the auction and true for the other scene in the table.
    return ChangeScene::instance->Change(scene, std::string_view(scene) != scene_name::kAuction);
  }
  DetailTitleText->SetText(TitleOf(notice));
  DetailDateText->SetText(LocalDateText(notice.date));
  DetailMessageText->SetText(notice.comment);
  // `unread` was taken before the gift was granted, so the "received" line is missing on the first
  // opening and appears on later ones.
  DetailIsCheckText->SetActive(!unread && SaysGiftWasReceived(notice.notice_type));
  CommonAnimation::Instance().PopUp(InfoDetailPanel);
  // The panel is used for one notice after another, and a long letter may have left it scrolled
  // down.
  DetailMessageText->object().GetInParents<ScrollView>()->ScrollToStart();
}

void NoticeInfoController::PushDetailOKButton() {
  CommonAnimation::Instance().PopDown(InfoDetailPanel);
  PlaySound("click");
  Refresh();
}

}  // namespace marl
