/*
 * Displays a loaded web page as a list of paragraphs and passes taps on links to SampleWebView.
 * Show replaces the whole content each time, and AddBlock builds one paragraph with its link
 * ranges. Awake ties the window to the scenes: leaving or unloading one closes the page, and an
 * open page holds off the question about quitting.
 */
#include "ui/menu/web_view_panel.h"

#include "engine/base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/scenes.h"
#include "gamestate/sample_web_view.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/scenes/change_scene.h"

namespace marl {

void WebViewPanel::Awake() {
  Instance = this;
  ChangeScene::instance->leaving.Add(this, [] { SampleWebView::Instance().CloseWebView(); });
  Scenes::Unloaded().Add(this, [](const std::string&) { SampleWebView::Instance().CloseWebView(); });
  CommonUIManager::Instance->BlockBackKeyWhile(this, [] { return SampleWebView::Instance().IsOpen(); });
}

void WebViewPanel::Show(const WebPage& page) {
  loading_note->SetActive(page.state == WebPage::State::kLoading);
  failed_note->SetActive(page.state == WebPage::State::kFailed);
  back_button->object().SetActive(SampleWebView::Instance().CanGoBack());
  title_text->SetText(page.title);
  title_text->object().Parent()->SetActive(!page.title.empty());
  DestroyChildren(*view->content);
  for (const WebPage::Block& block : page.blocks) {
    // A title block that only repeats the window's title is left out.
    if (block.style != WebPage::Style::kTitle || block.Text() != page.title) AddBlock(block);
  }
  view->ScrollToStart();
}

void WebViewPanel::AddBlock(const WebPage::Block& block) {
  const Ref<Text> text = BuildWebParagraph(*view->content, block.style);
  // Nothing that a page says may be read as our own markup.
  text->rich = !Contains(block.Text(), "<");

  std::string words = block.style == WebPage::Style::kListItem ? "• " : "";
  int length = std::ssize(DecodeUtf8(words));
  std::vector<std::string> addresses;
  for (const WebPage::Span& span : block.spans) {
    // Bold needs markup, so a block that contains "<" loses its bold along with it.
    words += span.bold && text->rich ? "<b>" + span.text + "</b>" : span.text;
    // Link ranges count characters, not bytes, and leave out the bold tags. After the two
    // characters of a bullet, "See " takes 2 to 6 and a linked "café" 6 to 10, though it has five
    // bytes.
    const int begin = std::exchange(length, length + std::ssize(DecodeUtf8(span.text)));
    if (span.link.empty()) continue;
    text->links.push_back({begin, length});
    // Pushed together with the range above, so that a link and its address share one index; the
    // click handler depends on this.
    addresses.push_back(span.link);
  }
  text->SetText(words);
  if (addresses.empty()) return;

  text->object().Add<PointerTrigger>()->On(PointerEvent::kClick).Add(text, [text, addresses](const UiPointer& pointer) {
    const std::optional<Vec2> point = ScreenToLocal(text->object(), pointer.position);
    const auto link = point ? text->LinkAt(*point) : std::nullopt;
    if (link)
      SampleWebView::Instance().FollowLink(addresses[std::ranges::find(text->links, *link) - text->links.begin()]);
  });
}

}  // namespace marl
