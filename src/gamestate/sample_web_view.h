// The game's web pages: their addresses, loading, history, and which links leave for the browser. The overlay's panel
// draws what arrives through the upcall ShowWebPage and reports taps on links to FollowLink.
#pragma once

#include <string>
#include <vector>

#include "datastore/singleton.h"
#include "engine/scene/task.h"
#include "gamestate/web_page.h"

namespace marl {

class SampleWebView : public Rovo_Singleton<SampleWebView> {
 public:
  // Opening and closing
  void SupportBut();
  void RegulationsBut();
  void PrivacyPolicySupportBut();
  void AdOfferWallBut();
  void ShowPyraOwnerIdInput();
  // Opens `Url`: a web address, or the name of a packaged page.
  void PreviewWebView();
  void CloseWebView();
  bool IsOpen() const { return is_open_; }

  // Moving about. A link to another host, or to the offer wall's contact page, opens in the browser.
  void FollowLink(const std::string& link);
  bool CanGoBack() const { return history_.size() > 1; }
  void GoBack();

  // The address with the query that tells support who is asking.
  static std::string SupportManager(const std::string& url);

  std::string Url;  // the page that was opened last; links followed from it do not change this

 private:
  void Open(std::string url);
  Task<> Load(std::string address);
  void ShowPackagedPage();

  bool is_open_ = false;
  std::vector<std::string> history_;
  TaskHandle loading_;
};

}  // namespace marl
