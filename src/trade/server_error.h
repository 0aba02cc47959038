// The numbered error popup as the trading screens show it.
#pragma once

#include "gamestate/scene_names.h"
#include "gamestate/server_request.h"
#include "ui/popups/info_canvas_controller.h"
#include "ui/scenes/change_scene.h"

namespace marl {

// Confirming a failed request, 100 or above, leads back to the loading scene.
inline void ShowTradeError(int code) {
  Messages().ShowError(code, [code] {
    // The popup of a refusal goes there by itself.
    if (code >= request_error::kFailed && code != request_error::kRefused)
      ChangeScene::instance->Change(scene_name::kLoading);
  });
}

}  // namespace marl
