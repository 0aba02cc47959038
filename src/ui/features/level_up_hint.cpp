/*
 * Creates the hint in the front canvas, starts its opening animation and fills in its texts within
 * the same call. The hint shows either one text alone or a main and a second text, and closing
 * removes it after the animation.
 */
#include "ui/features/level_up_hint.h"

#include "ui/overlay/common_ui_manager.h"
#include "ui/popups/common_animation.h"
#include "ui/sound/sound_controller.h"

namespace marl {

void TapInfoLevelUpHint(const std::string& title, const std::string& main_text, const std::string& second_text,
                        bool only) {
  const auto hint = Instantiate(BuildLevelUpHint, *CommonUIManager::Instance->FrontCanvasChild);
  CommonAnimation::Instance().PopUp(hint->object(), true, true, {}, false, CommonAnimation::kDefaultTime, true);
  hint->SettingInfo(title, main_text, second_text, only);
}

void TapInfoLevelUpController::SettingInfo(const std::string& title, const std::string& main_text,
                                           const std::string& second_text, bool Only) {
  Title->SetText(title);
  // The lone label and the pair exclude each other, and main_text goes to whichever is visible.
  PElmoRankOnly->object().SetActive(Only);
  PelmoRankUpMain->object().SetActive(!Only);
  PelmoRankUpSec->object().SetActive(!Only);
  (Only ? PElmoRankOnly : PelmoRankUpMain)->SetText(main_text);
  PelmoRankUpSec->SetText(second_text);
}

void TapInfoLevelUpController::Close() {
  // Destroyed in the callback, so the object lasts until the animation has ended.
  CommonAnimation::Instance().PopDown(object(), true, [this] { Destroy(object()); });
  PlaySound("cancel");
}

}  // namespace marl
