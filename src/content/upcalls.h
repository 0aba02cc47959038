// What the content loaders ask of the day and night service. Popups, tutorials and scene changes are reached through
// gamestate/upcalls.h.
#pragma once

namespace marl::content {

struct Upcalls {
  virtual ~Upcalls() = default;

  virtual int GetHour();                               // by default the device's
  virtual bool IsHourHeld() { return false; }          // the scenes are lit at a fixed hour
  virtual bool IsDayNightToggleOn() { return false; }  // the switch in the settings
  virtual void ResetHour() {}
};

Upcalls& upcalls();
void SetUpcalls(Upcalls* upcalls);  // not owned; null restores the defaults

// Whether the basic lessons are over, after which the whole content is on the device.
bool AreBasicsComplete();

}  // namespace marl::content
