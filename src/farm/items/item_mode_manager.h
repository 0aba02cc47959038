// Puts the player's equipment and adornments on the farm when the scene starts.
#pragma once

#include <optional>
#include <vector>

#include "content/settings/settings_records.h"
#include "engine/scene/object.h"

namespace marl {

class Farm_ItemModeManager : public Component {
 public:
  static inline Ref<Farm_ItemModeManager> Instance;
  Farm_ItemModeManager() { Instance = this; }

  // Set by the layout
  std::vector<Ref<Object>> GetAdornmentSystemObj;  // the slots lie below these
  SetFunbaPosData MachineRange;

  // The home of the cleaner, if there is one; nothing may be put down there.
  std::optional<SetFunbaPosData> SetFunbaPosRange;

  void AddArticleItemObject();
  void AddAdornmentItemObject();
  static bool CheckItemDataContent(int id);
  void TurnSunflowers();

 private:
  static Object& BronGameObject(Object& stand, int id, float size);
  void BornFunbaGameObject(int id);
};

}  // namespace marl
