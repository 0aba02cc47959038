#include "gamestate/sample_web_view.h"

#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "engine/platform/browser.h"
#include "engine/platform/http.h"
#include "engine/platform/paths.h"
#include "engine/platform/preferences.h"
#include "gamestate/endpoints.h"
#include "gamestate/owner.h"
#include "gamestate/upcalls.h"

namespace marl {
namespace {

using gamestate::upcalls;

void LeaveForBrowser(const std::string& address) {
  upcalls().SkipNextAppOpenAd();
  OpenInBrowser(address);
}

bool IsOfferWallContact(const std::string& address) {
  return address.starts_with(Common::URL_AD_OFFER_WALL_CONTACT.Url()) ||
         address.starts_with(Common::URL_AD_OFFER_WALL_STAGING_CONTACT.Url());
}

}  // namespace

void SampleWebView::SupportBut() { Open(SupportManager(Common::URL_SUPPORT.Url())); }

void SampleWebView::RegulationsBut() { Open(Common::URL_RULE.Url()); }

void SampleWebView::PrivacyPolicySupportBut() { Open(Common::URL_POLICY.Url()); }

void SampleWebView::AdOfferWallBut() {
  Open(Common::URL_AD_OFFER_WALL.Url() + "?_owp=" + Setting("offer_wall_token") +
       "&suid=" + gamestate::Store().GetOwnerID());
}

void SampleWebView::ShowPyraOwnerIdInput() {
  Open(Common::URL_INPUT_PYRA_OWNER_ID.Url() + "?uid=" + gamestate::Store().GetOwnerID() +
       "&checkId=" + Util::CreateSha256(gamestate::OwnerUuid()));
}

std::string SampleWebView::SupportManager(const std::string& url) {
  return url + "?v=" + http::Escape(Util::GetBuildVersion()) +
         "&uid=" + http::Escape(Util::GetOwnerID(preferences::GetInt("ownerNo"))) + "&os=Android";
}

void SampleWebView::Open(std::string url) {
  Url = std::move(url);
  PreviewWebView();
}

void SampleWebView::PreviewWebView() {
  upcalls().WebViewOpen(false);
  is_open_ = true;
  history_.clear();
  loading_.Stop();
  if (!Url.starts_with("http")) return ShowPackagedPage();
  loading_ = Load(Replace(Url, " ", "%20"));
}

void SampleWebView::CloseWebView() {
  if (!std::exchange(is_open_, false)) return;
  loading_.Stop();
  history_.clear();
  upcalls().WebViewOpen(true);
}

void SampleWebView::FollowLink(const std::string& link) {
  if (!is_open_) return;
  const std::string address = history_.empty() ? link : http::ResolveLink(history_.back(), Replace(link, " ", "%20"));
  if (!IsHttpUrl(address)) return;
  if (IsOfferWallContact(address) || http::HostOf(address) != http::HostOf(Url)) return LeaveForBrowser(address);
  loading_.Stop();
  loading_ = Load(address);
}

void SampleWebView::GoBack() {
  if (!CanGoBack()) return;
  std::string previous = history_[history_.size() - 2];
  history_.resize(history_.size() - 2);
  loading_.Stop();
  loading_ = Load(std::move(previous));
}

Task<> SampleWebView::Load(std::string address) {
  history_.push_back(address);
  upcalls().ShowWebPage({.state = WebPage::State::kLoading});
  const http::Response response = co_await http::Get(address);
  const bool was_sent_away = !response.Failed() && http::HostOf(response.url) != http::HostOf(address);
  if (response.Failed() || was_sent_away) {
    upcalls().ShowWebPage({.state = WebPage::State::kFailed});
  } else {
    history_.back() = response.url;
    upcalls().ShowWebPage(WebPage::Parse(response.Text()));
  }
  if (!was_sent_away) co_return;
  LeaveForBrowser(response.url);
  PostToMain([this] { GoBack(); });
}

// This viewer runs no scripts and draws no pictures, so it reads the page where it lies.
void SampleWebView::ShowPackagedPage() {
  const std::optional<std::string> html = paths::ReadFile(paths::Packaged() / Url);
  upcalls().ShowWebPage(html ? WebPage::Parse(*html) : WebPage{.state = WebPage::State::kFailed});
}

}  // namespace marl
