/*
 * Builds the window for web pages and the text objects for their paragraphs. The close and back
 * buttons call SampleWebView directly, while WebViewPanel only displays the page it is given. The
 * panel component sits on the canvas, not on the hidden root, so hiding the window does not
 * deactivate the component's own object.
 */
#include "gamestate/sample_web_view.h"
#include "ui/menu/menu_layout.h"
#include "ui/menu/web_view_panel.h"

namespace marl {

using namespace theme;

Ref<Text> BuildWebParagraph(Object& page, WebPage::Style style) {
  // Body text is the default; a style without a case below, such as a list item, keeps it.
  Type type{.size = 36, .align = anchor::kTopLeft};
  if (style == WebPage::Style::kTitle) type = {.size = kTitleText, .color = kPink.edge, .align = anchor::kTopLeft};
  if (style == WebPage::Style::kHeading) type = {.size = 44, .color = kMain.edge, .align = anchor::kTopLeft};
  return Paragraph(page, "", type);
}

void BuildWebViewPanel(Object& canvas) {
  const auto panel = canvas.Add<WebViewPanel>();
  Object& root = *(panel->WebViewRoot = Hidden(Group(canvas, "WebView")));
  Backdrop(root, kSky);
  Blocker(root, "WebViewCover");
  const PopupFrame page =
      Popup(Group(root, "Lowered", Fill({0, 0, 0, 40})), {.name = "WebPage",
                                                          .size = {1700, 920},
                                                          .title = "",
                                                          .close = [] { SampleWebView::Instance().CloseWebView(); },
                                                          .tone = kInfo});
  Sounding(page.close, "cancel");
  panel->title_text = page.title;
  // The title comes from the page shown, so its markup must stay plain text.
  page.title->rich = false;
  panel->back_button = Sounding(RoundButton(page.root, "Btn_Return", kCancel, "theme/back", TopLeft(-28, 28, 104, 104),
                                            [] { SampleWebView::Instance().GoBack(); }),
                                "cancel");
  panel->view = ScrollList(page.body, "Document", Fill({30, 0, 0, 0}), 22);
  panel->loading_note = EmptyListNote(page.body, {"common", 84});
  panel->failed_note = EmptyListNote(page.body, {"common", 1044});
}

}  // namespace marl
