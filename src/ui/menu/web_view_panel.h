// Shows the pages that SampleWebView loads, and reports taps on their links.
#pragma once

#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "gamestate/web_page.h"

namespace marl {

class WebViewPanel : public Component {
 public:
  static inline Ref<WebViewPanel> Instance;

  // False makes room for a page; true gives it back.
  void WebViewOpen(bool control) { WebViewRoot->SetActive(!control); }
  void Show(const WebPage& page);

  // Set by the layout
  Ref<Object> WebViewRoot, loading_note, failed_note;
  Ref<Text> title_text;
  Ref<Button> back_button;
  Ref<ScrollView> view;

 private:
  void Awake() override;
  void AddBlock(const WebPage::Block& block);
};

void BuildWebViewPanel(Object& canvas);
Ref<Text> BuildWebParagraph(Object& page, WebPage::Style style);

}  // namespace marl
