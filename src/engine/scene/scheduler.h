// The engine's own bookkeeping of what happens later. Game code uses object.h and task.h instead.
#pragma once

#include <string>

#include "engine/base/log.h"
#include "engine/scene/ref.h"

namespace marl::detail {

struct DelayedCall {
  Owner owner;
  std::string name;
  float seconds = 0;
  int frames = 1;
  bool unscaled = false;
  float repeat_seconds = -1;
  Action action;
};

void Schedule(DelayedCall call);
// An absent name means every named call of the owner.
void CancelDelayedCalls(const Owner& owner, const std::string* name);
bool HasDelayedCall(const Owner& owner, const std::string& name);

// The steps of a frame.
void RunPostedWork();
void RunDelayedCalls();
void RunEndOfFrameWaits();
void SweepTasks();
void DropScheduledWork();

void RunStarts();
void RunFixedUpdates();
void RunUpdates();
void RunLateUpdates();
void RunPauseCallbacks(bool paused);
void RunDestruction();
void RunSceneLoads();
void DestroyScenes(bool persistent_too);
void ForgetSceneLoads();

}  // namespace marl::detail
