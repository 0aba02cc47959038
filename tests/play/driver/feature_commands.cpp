// Commands that open the shared popups as a scene would, and make the advertising network misbehave.
#include "content/text/localization_manager.h"
#include "engine/base/text.h"
#include "engine/input/keyboard.h"
#include "engine/platform/paths.h"
#include "engine/render/bitmap.h"
#include "gamestate/owner.h"
#include "tests/play/driver/driver.h"
#include "ui/ads/ad_manager.h"
#include "ui/features/buy_item_popup_controller.h"
#include "ui/features/pig_modal_panel_controller.h"
#include "ui/popups/info_canvas_controller.h"

namespace marl::drive {
namespace {

int Number(const Words& words, size_t index) { return ParseInt(words.at(index).text); }

// A handler that adds a word to the setting "handlers", where a script can see what ran.
Action Noting(std::string word) {
  return [word] {
    gamestate::Store().SetUserDefault("handlers", gamestate::Store().GetUserDefault("handlers") + word + ";");
  };
}

const Command open_arrival("open-arrival", 1, 1, [](Driver&, const Words& words) {
  CreatePigArrivalModalPanel().ShowArrivalPopup(Number(words, 0), {}, "", Noting("full"));
});

const Command open_buy("open-buy", 2, 3, [](Driver&, const Words& words) {
  const bool needed = words.size() == 3;
  BuyItemPopupController::ShowItemPopup(Number(words, 0), Number(words, 1), Noting("bought"),
                                        needed ? Noting("used") : nullptr, needed ? Number(words, 2) : 1);
});

// `open-ad rewarded|interstitial`; `open-ad rewarded waiting`: the reward's handler waits 2 s behind a popup of its
// own, as one that asks a server would.
const Command open_ad("open-ad", 1, 2, [](Driver&, const Words& words) {
  if (words.size() == 2) {
    return Ads().StartAdMovie(
        [] {
          Noting("reward")();
          Messages().ShowLoading();
          Ads().DelaySeconds(2, [] { Messages().CloseNoButtonInfo(); });
        },
        Noting("none"));
  }
  if (words[0].text == "rewarded") return Ads().StartAdMovie(Noting("reward"), Noting("none"));
  Ads().StartInterstitialAd(Noting("after"));
});

const Command ad_fault("ad-fault", 1, 1, [](Driver&, const Words& words) {
  using enum AdNetwork::Fault;
  const std::map<std::string, AdNetwork::Fault> faults = {
      {"none", kNone},          {"no-fill", kNoFill},         {"no-display", kNoDisplay},
      {"no-reward", kNoReward}, {"late-reward", kLateReward}, {"late-display", kLateDisplay}};
  Ads().network->SetFault(faults.at(words[0].text));
});

// Shows each code of a range, checks that it has texts of its own and that they fit, and confirms it.
const Command show_errors("show-errors", 2, 2, [](Driver& driver, const Words& words) {
  for (int code = Number(words, 0); code <= Number(words, 1); ++code) {
    const auto [title, explanation] = ErrorTextKeys(code);
    if (std::pair(title, explanation) == ErrorTextKeys(-1)) Fail(fmt::format("code {} is not in the table", code));
    for (const std::string& text : {Tr("error", title), Tr("error", explanation)}) {
      if (text.empty() || Contains(text, "{")) Fail(fmt::format("code {} says \"{}\"", code, text));
    }
    Messages().ShowError(code);
    driver.RunLine("expect ErrorPopup/Title");
    driver.RunLine(fmt::format("shot errors/{:03}.png", code));
    driver.RunLine("tap ErrorPopup/Btn_OK");
    driver.RunLine("expect-no ErrorPopup");
  }
});

const Command expect_clipboard("expect-clipboard", 1, 1, [](Driver&, const Words& words) {
  if (Clipboard::Text() != words[0].text) Fail("the clipboard holds \"" + Clipboard::Text() + "\"");
});

// The sizes of the pictures in the gallery, oldest first: "600x600 1920x1080".
const Command expect_pictures("expect-pictures", 1, 1, [](Driver&, const Words& words) {
  std::vector<std::string> sizes;
  for (const auto& file : GalleryFiles()) {
    const Bitmap picture = ReadPicture(file);
    sizes.push_back(fmt::format("{}x{}", picture.Width(), picture.Height()));
  }
  if (Join(sizes, " ") != words[0].text) Fail("the gallery holds \"" + Join(sizes, " ") + "\"");
});

}  // namespace
}  // namespace marl::drive
