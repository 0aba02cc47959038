// Scenes by name. A scene is a layout function that creates its root objects.
#pragma once

#include <string>

#include "engine/scene/event.h"
#include "engine/scene/task.h"

namespace marl {

struct Scenes {
  static void Register(std::string name, Action layout);
  static bool Exists(const std::string& name);
  static const std::string& ActiveName();  // empty before the first load

  // Loads happen early in the next frame, in this order: the old objects are disabled and destroyed, Unloaded, the
  // new objects wake, ActiveChanged, Loaded, the new objects start. Of several in one frame the last one counts.
  // An unknown name throws.
  static void Load(const std::string& name);
  // Lets the current scene run for a few more frames first.
  static Task<> LoadInBackground(std::string name);
  // Adds the scene's objects to the active one; raises only Loaded.
  static void LoadAdditive(const std::string& name);

  // Each passes the scene's name.
  static Event<const std::string&>& Unloaded();
  static Event<const std::string&>& ActiveChanged();
  static Event<const std::string&>& Loaded();
};

}  // namespace marl
