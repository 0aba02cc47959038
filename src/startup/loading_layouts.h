// The popups of the loading scene.
#pragma once

#include "engine/scene/object.h"

namespace marl {

class Loading_GameDirectorController;

// Each hands the director its references.
void BuildGuidePopup(Object& canvas, Ref<Loading_GameDirectorController> director);
void BuildNamePopup(Object& canvas, Ref<Loading_GameDirectorController> director);
void BuildDataPopup(Object& canvas, Ref<Loading_GameDirectorController> director);
void BuildMigrationPopup(Object& canvas, Ref<Loading_GameDirectorController> director);
void BuildDownloadPopup(Object& canvas, Ref<Loading_GameDirectorController> director);

}  // namespace marl
