/*
 * Builds the notice rows, the list page and the detail panel, and hands their parts to the two
 * controllers through public fields. The texts and pictures that depend on a notice start out
 * empty here; CreateButton fills them for a row and Open for the panel. BuildNoticePage returns
 * the controller's object, whose activation makes the list.
 */
#include "ui/menu/menu_layout.h"
#include "ui/menu/notice_info_controller.h"

namespace marl {

using namespace theme;

Ref<NoticeInfoItemController> BuildNoticeRow(Object& list) {
  const auto card = Card(list, "Notice", Height(140));
  Tappable(card)->pressed_scale = 0.98f;
  const auto row = card->object().Add<NoticeInfoItemController>();
  // Has no sprite yet; CreateButton picks one from the array filled below.
  row->icon_image = Icon(card, {}, Left(20, 2, 108, 108));
  // The order is a contract with PresentationOf, whose icon numbers count from 0 here: type 1 has
  // icon 6, the truck. A sprite put in the middle would shift the pictures of the types after it.
  for (const char* icon : {"menu/notice0", "theme/heart", "theme/coin", "common/auction", "common/oops", "menu/trophy",
                           "common/truck1", "common/square"}) {
    row->notice_icon_array.push_back(LoadSprite(icon));
  }
  row->title_text = LeftLabel(card, "", Fill({150, 58, 240, 12}), 42);
  // The title may be the notice's own text rather than one of the game's, so rich text is turned
  // off.
  row->title_text->rich = false;
  row->date_text = LeftLabel(card, "", BottomLeft(150, 18, 500, 44), kSmallText, kQuiet);
  // CreateButton shows this mark only on unread rows, and a tap hides it.
  row->new_image = Named("NewMark", PlateOf(Tag(card, {"common", 1040}, Right(-96, 2, 128, 56))));
  Icon(card, "theme/arrow_right", Right(-20, 2, 64, 64))->color = kSand;
  return row;
}

Object& BuildNoticePage(Object& parent) {
  const auto notices = Group(parent, "NoticePage").Add<NoticeInfoController>();
  const PopupFrame page = MenuPage(notices, "Notices", {"common", 199}, kListPageSize);
  notices->scroll_view = ScrollList(page.body, "NoticeList");
  notices->NotInfomationTextAtInfo = EmptyListNote(page.body, {"common", 157});

  // Outside the page, so that hiding the page never takes the popup stack's dimmer along.
  const PopupFrame detail =
      Popup(parent.GetInParents<Canvas>(),
            {.name = "NoticeDetail",
             .size = {1240, 760},
             .buttons = {Main("Btn_OK", {"overlay", 9}, {notices, &NoticeInfoController::PushDetailOKButton})}});
  // Kept hidden until Open pops it up; the OK button above leads back to PushDetailOKButton.
  notices->InfoDetailPanel = Hidden(detail.root);
  Icon(detail.body, "menu/notice0", TopLeft(0, 0, 120, 120));
  notices->DetailTitleText = LeftLabel(detail.body, "", TopLeft(144, 0, 990, 76), 50);
  notices->DetailDateText = LeftLabel(detail.body, "", TopLeft(144, -76, 600, 44), kSmallText, kQuiet);
  // The text has to sit inside a scroll view, since Open looks for one among its parents to return
  // to the start.
  notices->DetailMessageText = Named(
      "Message", ScrollText(Well(detail.body, "Letter", Fill({0, 50, 0, 140})), "LetterScroll", "", Fill({30, 20})));
  notices->DetailMessageText->font_size = 40;
  notices->DetailTitleText->rich = notices->DetailMessageText->rich = false;
  // Open switches this line on or off for each notice, so its state here does not matter.
  notices->DetailIsCheckText =
      Named("Received", Label(detail.body, {"common", 46}, BottomStrip(52, -10), {.size = 34, .color = kAlert}))
          ->object();
  return notices->object();
}

}  // namespace marl
