// Commands that recognise a text by its key, so that a script holds in every language.
#include "content/text/localization_manager.h"
#include "tests/play/driver/targets.h"
#include "ui/popups/info_canvas_controller.h"

namespace marl::drive {
namespace {

// Its first line, as far as the first gap for a value, is enough to know it by.
void AwaitText(Driver& driver, const std::string& file, int key) {
  const std::string text = Tr(file, key), start = text.substr(0, text.find_first_of("\n{"));
  const auto is_shown = [&] {
    return std::ranges::any_of(VisibleTexts(), [&](const std::string& shown) { return Contains(shown, start); });
  };
  if (start.empty() || !driver.WaitUntil(is_shown)) Fail("not shown: " + text);
}

const Command expect_text("expect-text", 2, 2, [](Driver& driver, const Words& words) {
  AwaitText(driver, words[0].text, ParseInt(words[1].text));
});

const Command confirm_error("confirm-error", 1, 1, [](Driver& driver, const Words& words) {
  const auto [title, explanation] = ErrorTextKeys(ParseInt(words[0].text));
  AwaitText(driver, "error", title);
  AwaitText(driver, "error", explanation);
  driver.RunLine("tap ErrorPopup/Btn_OK");
});

}  // namespace
}  // namespace marl::drive
