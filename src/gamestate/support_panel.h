// What the two support panels of the developer screen share: a log that their layout shows.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace marl {

class SupportPanel : public Component {
 public:
  std::string log_text;  // rich text
  Event<> changed;       // one of the panel's texts has changed

 protected:
  void ClearLog() {
    log_text.clear();
    changed();
  }
  void AppendLog(std::string_view line) {
    log_text.append("\n").append(line);
    changed();
  }
};

}  // namespace marl
