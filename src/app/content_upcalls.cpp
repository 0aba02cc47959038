#include "app/wiring.h"
#include "content/upcalls.h"
#include "pigs/weather.h"

namespace marl {
namespace {

// The service is gone while the game closes.
struct ContentUpcalls : content::Upcalls {
  int GetHour() override { return Rovo_WeatherSystem::Instance() ? Rovo_WeatherSystem::Instance()->GetHour() : 0; }
  bool IsHourHeld() override {
    return Rovo_WeatherSystem::Instance() && Rovo_WeatherSystem::Instance()->IsControlTime();
  }
  bool IsDayNightToggleOn() override { return !IsHourHeld(); }
  void ResetHour() override {
    // A held hour is the player's choice, and stays.
    if (Rovo_WeatherSystem::Instance() && !IsHourHeld()) Rovo_WeatherSystem::Instance()->Initialization();
  }
};

}  // namespace

void WireContent() {
  static ContentUpcalls upcalls;
  content::SetUpcalls(&upcalls);
}

}  // namespace marl
