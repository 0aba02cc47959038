// The layouts of the breeding square.
#pragma once

#include "engine/scene/object.h"

namespace marl {

class Square_PigController;

void BuildSquareScene();
// Its buttons and popups; the stage must be there already.
void BuildSquareScreens();

// A body without a model, with its mini panel. Use it inside a LayoutScope.
Ref<Square_PigController> BuildSquarePig();
// Effects at a pairing place; they remove themselves.
void BuildPairParticle(Object& place);
void BuildBirthParticle(Object& place);

}  // namespace marl
