// What the map shows of the player's choices and of the calendar: adornments, the spaceship, news from the board.
#pragma once

#include "engine/animation/animator.h"
#include "engine/canvas/controls.h"

namespace marl {

// Dresses the fences and the truck below its object in the player's adornments.
class Map_ItemManager : public Component {
 public:
  std::vector<Ref<Object>> fences;  // each is merged into one mesh afterwards

 private:
  void Start() override;
};

// In May a spaceship visits.
class Map_AnniversaryManager : public Component {
 public:
  void StratSpaceship();

  Ref<Object> SpaceshipObject;

 private:
  void Start() override;
};

// A mark over the board while a reward waits, and the guide knocking on it while there is a new quest.
class Map_NoticeManager : public Component {
 public:
  void PelmoMoveAnimationControl() { Pelmo->SetBool("knock_start", true); }
  void PelmoMoveDirection(int id) { Pelmo->SetInteger("direction", id); }
  void KnockManager() { KnockObj->SetActive(true); }

  // The guide walks down the lane at XPos, and then turns to Rot on the last steps to PelmoMovePos.
  struct PelmoMoveData {
    float WalkTime = 0, XPos = 0, RosTime = 0;
    Vec3 Rot{0}, PelmoMovePos{0};
  };

  PelmoMoveData PelmoMoveManager;
  Ref<Object> NoticeUI, PelmoMove, KnockObj;
  Ref<Animator> Pelmo;

 private:
  void OnEnable() override;
};

// Passes the events of its object's clips on to the notice.
class Map_PelmoManager : public Component {
 public:
  enum Direction { kWalking, kArrived };

  Ref<Map_NoticeManager> NoticeManager;

 private:
  void Awake() override { Get<Animator>()->on_clip_event.Add(this, &Map_PelmoManager::OnClipEvent); }
  void OnClipEvent(const std::string& name);
};

// The button of the partner game's reward.
class Map_PyraRewardManager : public Component {
 public:
  void PyraRewardContol();

  Ref<Button> Button_PyraReward;

 private:
  void Start() override;
  void OnDisable() override;
};

// Shows its lamps from dusk until dawn.
class Map_NightLights : public Component {
 public:
  std::vector<Ref<Object>> lamps;

 private:
  void Start() override;
};

}  // namespace marl
