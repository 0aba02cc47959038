// What the shared interface asks of the scenes above it.
#pragma once

#include "datastore/records.h"
#include "engine/canvas/graphic.h"
#include "engine/render/camera.h"

namespace marl::ui {

enum class MapBuilding { kShop, kFarm, kHunt, kBoard };

struct Upcalls {
  virtual ~Upcalls() = default;

  // Rewards and the book. The popup credits its gift inside the call; `kind` is Common::SEED, ITEM or POINT.
  virtual void ShowBonusPopup(int kind, int item_no, int count, Action handler) { CallIfSet(handler); }

  // The map; called only while it is showing, but for the last.
  virtual Vec3 MapTapAreaPosition(MapBuilding building) { return Vec3(0); }
  virtual void RevealAuction() {}
  virtual void RevealExchange() {}
  virtual void StartPlantingLesson() {}
  virtual void FlyToSquare() {}
  virtual bool IsNewspaperOpen() { return false; }

  // The first step of the farm's and the square's lessons
  virtual void StartPigInfoLesson() {}
  virtual void StartFeedingLesson() {}
  virtual void StartShipmentLesson() {}
  virtual void StartPastureLesson(const PigData& pig) {}
  virtual void StartCameraLesson() {}
  virtual void StartPairingLesson() {}

  // The shop's cell of the cheapest piglet
  virtual Ref<Object> ShopRankButton() { return nullptr; }

  // A live model of a pig's form, shown in a picture
  virtual void WatchPig(int nType, Image& picture) {}

  // Day and night
  virtual void SetDayNight(bool follows_clock) {}
  virtual bool IsHourHeld() { return false; }
  virtual void SetHour(bool held, int hour) {}

  // Camera mode, on the farm and the square. Without a scene camera the main one takes the picture.
  virtual Ref<Camera> SceneCamera() { return nullptr; }
  virtual void SetCanResetCameraPosTutorial(bool can) {}
  virtual void CallCameraControlAnimation(int step) {}

  // The hunt's catch; the two questions are also asked outside the hunt.
  virtual bool IsEventHunt() { return false; }
  virtual bool IsHuntCatchLesson() { return false; }
  virtual void KeepCaughtPig(int pig_no, const PigData& pig) {}
  virtual void ReleaseCaughtPig() {}

  // For the developer panel
  virtual void ShowEventPopup() {}
};

Upcalls& upcalls();
void SetUpcalls(Upcalls* upcalls);  // not owned; null restores the defaults

}  // namespace marl::ui
