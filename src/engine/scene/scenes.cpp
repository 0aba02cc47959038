/*
 * Keeps the layouts by name and turns load requests into scene changes. Load and LoadAdditive only
 * check and note a name; nothing is built until RunSceneLoads takes the notes, so a scene may ask
 * for its own replacement from inside a callback. A later Load overwrites an earlier one, while
 * additions pile up in order.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"

namespace marl {
namespace {

struct SceneState {
  std::map<std::string, Action> layouts;
  std::string active, next;
  std::vector<std::string> additions;
  Event<const std::string&> unloaded, active_changed, loaded;
};

SceneState& State() {
  static auto* state = new SceneState;
  return *state;
}

std::string Known(const std::string& name) {
  if (!Scenes::Exists(name)) throw std::invalid_argument(fmt::format("there is no scene \"{}\"", name));
  return name;
}

void Build(const std::string& name) {
  // Objects made by the layout wake together when this scope ends, so before ActiveChanged and
  // Loaded are raised.
  LayoutScope scope;
  Guarded(name, State().layouts.at(name));
}

}  // namespace

void Scenes::Register(std::string name, Action layout) { State().layouts[std::move(name)] = std::move(layout); }
bool Scenes::Exists(const std::string& name) { return State().layouts.contains(name); }
const std::string& Scenes::ActiveName() { return State().active; }
void Scenes::Load(const std::string& name) { State().next = Known(name); }
void Scenes::LoadAdditive(const std::string& name) { State().additions.push_back(Known(name)); }

Task<> Scenes::LoadInBackground(std::string name) {
  co_await Frames(2);
  Load(name);
  co_await NextFrame();
}

Event<const std::string&>& Scenes::Unloaded() { return State().unloaded; }
Event<const std::string&>& Scenes::ActiveChanged() { return State().active_changed; }
Event<const std::string&>& Scenes::Loaded() { return State().loaded; }

void detail::RunSceneLoads() {
  SceneState& state = State();
  // Emptied before anything runs, so a Load made by a layout or listener waits for the next call
  // instead of being lost.
  if (const std::string name = std::exchange(state.next, {}); !name.empty()) {
    DestroyScenes(false);
    if (!state.active.empty()) state.unloaded(std::string(state.active));
    state.active = name;
    Build(name);
    state.active_changed(name);
    state.loaded(name);
  }
  // Comes after the main load, whose DestroyScenes would otherwise take the added objects away
  // again.
  for (const std::string& name : std::exchange(state.additions, {})) {
    Build(name);
    state.loaded(name);
  }
}

void detail::ForgetSceneLoads() {
  State().active.clear();
  State().next.clear();
  State().additions.clear();
}

}  // namespace marl
