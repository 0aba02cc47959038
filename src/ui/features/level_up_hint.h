// The hint that says what is needed before something locked opens. A tap closes it.
#pragma once

#include <string>

#include "engine/canvas/text.h"

namespace marl {

class TapInfoLevelUpController : public Component {
 public:
  void SettingInfo(const std::string& title, const std::string& main_text, const std::string& second_text, bool Only);
  void Close();

  Ref<Text> Title, PelmoRankUpMain, PelmoRankUpSec, PElmoRankOnly;
};

// With `only`, the second text is left out.
void TapInfoLevelUpHint(const std::string& title, const std::string& main_text, const std::string& second_text,
                        bool only);

Ref<TapInfoLevelUpController> BuildLevelUpHint(Object& parent);

}  // namespace marl
