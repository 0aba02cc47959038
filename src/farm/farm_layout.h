// The layouts of the farm: its screens, and the templates of what appears in it.
#pragma once

#include "engine/scene/object.h"

namespace marl {

class Farm_DecoControl;
class Farm_FoodController;
class Farm_FunbaMainManager;
class Farm_PigController;
class Farm_TutorialAnimation;
class Farm_UnchiController;

// Templates; use them inside a LayoutScope.
Ref<Farm_PigController> BuildFarmPig();
void BuildBornEffect(Object& pig);
Ref<Farm_FoodController> BuildFood(int type);
Ref<Farm_UnchiController> BuildDung(Object& group);
Ref<Farm_FunbaMainManager> BuildCleaner(const std::string& name, bool is_pig);
Object& BuildAirconStand();
Ref<Farm_DecoControl> BuildDecoHolder();
Object& BuildBubble(Object& pool);

// The bars, buttons and popups, and the lessons' pointers.
void BuildFarmScreens(Farm_TutorialAnimation& lessons);
void BuildLessonPointers(Farm_TutorialAnimation& lessons);

}  // namespace marl
