// The part of the farm's screens that each pig carries.
#pragma once

#include "farm/screens/main_ui_manager.h"

namespace marl {

Ref<Farm_UIMiniPIgInfoManager> BuildFarmMiniPanel(Object& pig);

}  // namespace marl
