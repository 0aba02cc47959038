/*
 * Drives one pig of the square through walking, being held, pairing, shipment and birth. While it
 * is held, Update searches for a partner in place of the usual checks, and InitializationRelease
 * then settles the drop: it offers the pairing, puts the pig back into a permitted area and hands
 * it to its agent again. Touching the truck while held leads to the shipment prompt instead. A pig
 * at a pairing place is left out of the movement code by IsStationed; a mother returns to it
 * through GiveBirth, PairEndWakeUp and PairEndIdle. The flags isCatch, isShipment, isPairPig and
 * isBornPig are shared by these paths, so the order in which they change matters.
 */
#include "square/square_pig_controller.h"

#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/physics/physics.h"
#include "gamestate/pig_data_manager.h"
#include "pigs/camera_controller.h"
#include "pigs/pair_time_manager.h"
#include "pigs/pig_generate.h"
#include "square/birth_show.h"
#include "square/pair_place_manager.h"
#include "square/pairing.h"
#include "square/screens/main_ui_manager.h"
#include "square/screens/mini_info.h"
#include "square/screens/pair_manager.h"
#include "square/square_game_director.h"
#include "square/square_numbers.h"
#include "square/square_plan.h"
#include "trade/server_error.h"
#include "trade/shipping/shipment_manager.h"
#include "ui/features/pig_modal_panel_controller.h"

namespace marl {
namespace {

using Pig = Square_PigController;

// The reach is compared with a squared distance, so it is about 1.22 units: pigs 1 apart stay
// partners, pigs 1.3 apart (1.69) do not. Partners at a place stand kPoseX to either side of its
// middle, 0.94 apart.
constexpr float kPartnerReachSquared = 1.5f, kPoseX = 0.47f;

Square_GameDirector& Director() { return *Square_GameDirector::Instance; }
Square_MakePairPlaceManager& Places() { return *Square_MakePairPlaceManager::Instance; }
Square_MainUIManager& Screens() { return *Square_MainUIManager::Instance; }
Rovo_CameraController& Rig() { return *Rovo_CameraController::Instance; }

}  // namespace

// ---- Everyday life

void Pig::Start() {
  PigSystem_PigController::Start();
  if (Anim) StartRandomStates(isRentalPig, isPairPig, isBornPig);
}

void Pig::Update() {
  if (!IsThinking() || isShipment) return;
  // A held pig does nothing else here, so neither the arrival check nor the switch of the rigid
  // body below interferes with the drag.
  if (isCatch) return SeekPartner();
  if (IsStationed()) return;
  CheckArrival();
  // Kinematic only while held up.
  const bool held_up = IsIn(State::TOUCH);
  if (PigRigidbody->is_kinematic != held_up) RigidbodyControl(!held_up);
}

void Pig::CheckArrival() {
  if (IsAtFence() || !IsMoving() || !isWalkRun || !m_NavMeshAgent->IsEnabled()) return;
  if (SqrMagnitude(move_pos - object().LocalPosition()) >= m_NavMeshAgent->stopping_distance) return;
  StandStill();
  // Clearing isWalkRun ends the walk, so the next frames return at the first check and do not rest
  // again.
  isWalkRun = isCancelShipment = false;
  Rest();
  // A pig that was rubbing itself against a fence had the fence's agent type; it gets back the one
  // for its sex.
  if (std::exchange(isGrinding, false)) UseOwnAgentType();
}

void Pig::UseOwnAgentType() { m_NavMeshAgent->agent_type = PigSystem_Generate::SetNavTypeID(data.sex); }

// A pig at a pairing place keeps its agent, switched off, and the common tick would wake a mother asleep at her bed.
void Pig::PigLifeStates() {
  if (isShipment || IsStationed()) return;
  PigSystem_PigController::PigLifeStates();
  m_NavMeshAgent->radius = PigSystem_Generate::GetSecondNavMeshRadius(LevelInt);
  Behave(StatesRandomint.at(Farm_RandomProbability::GetRandomStates(StatesRandomint)).Name);
}

void Pig::doIdle(bool onlyAnimation, float time, const std::string& state) {
  if (!m_NavMeshAgent) return;
  // PairingManager passes "Pair". A pig that is asleep when it is placed goes on sleeping and is
  // not made to stand idle.
  if (state == "Pair" && (IsIn(State::SLEEP) || IsIn(State::SLEEP_IN))) {
    OnSleep();
  } else {
    PigSystem_PigController::doIdle(onlyAnimation, time);
  }
  m_NavMeshAgent->radius = PigSystem_Generate::GetSecondNavMeshRadius(LevelInt);
}

void Pig::PigMoveControl(float speed, const std::string& states) {
  if (!IsMoving()) return;
  PigSystem_PigController::PigMoveControl(speed, states);
  // So a pig that was put down on the other side walks home.
  const MinMaxData area = Director().GenderArea(IsMale());
  // Overrides the target after the common step. The area is that of its sex, not of the spot where
  // it stands; a shipment heads for the area's lowest x, at a random z.
  move_pos = states == "Shipment" ? Vec3(area.MinX, 0, Random().Range(area.MinZ, area.MaxZ))
                                  : PickTarget(area, speed == runSpeed);
  // Without a way to the target the pig rests, and its rubbing flags are left as they are.
  if (!SetOff(speed)) return Rest();
  GrindingControl(false, false);
}

MinMaxData Pig::GetPigMoveMinMaxPos(const std::string&) {
  // Up to SetGrazingRange in x is the males' side, beyond it the females'. A pig dropped on the
  // wrong side is therefore kept there at first, and walks home with its next move.
  return Director().GenderArea(object().LocalPosition().x <= SetGrazingRange);
}

void Pig::PairTutorialEnd() {
  if (IsStationed()) return;
  PigNavMeshControl(true);
  PigLifeStates();
}

// ---- Contacts

void Pig::FixedUpdate() {
  if (IsThinking()) PushApart();
}

void Pig::OnCollisionEnter(const Collision& collision) {
  // A pig that is placed, held or under a long touch, or whose shipment was cancelled, ignores
  // bumps, so that none of them wakes it or sends it running.
  if (IsStationed() || isCancelShipment || isCatch || isInLongTouch) return;
  if (Director().HoldsAllPigs()) return;
  const std::string& tag = collision.collider->object().tag;
  if ((tag == "Fence_FB" || tag == "Fence_RL") && !isGrinding && !isCatchPut && !isShipment) {
    // An ordinary run into a fence wakes the pig and makes it run on. One that is rubbing itself
    // there, or was just put down, is left alone.
    UseOwnAgentType();
    ForceSleepStop();
    doRun();
  }
  // The pig's own colliders carry the tag too, so they are ruled out.
  if (tag == "Pig" && !collision.object->IsWithin(object())) BumpInto(collision);
}

void Pig::OnTriggerEnter(Collider& other) {
  PigSystem_PigController::OnTriggerEnter(other);
  if (isCatch) NoticeFence(other.object());
}

void Pig::TriggerContorl(const std::string& tagName, Object&) {
  if (tagName == "Truck" && isCatch) TruckGo();
  if (tagName == "Pig") GrindingControl(false, false);
}

// Levels count from 1 and the tables from 0.
int Pig::expansionLevel() { return Director().expansionLevel - 1; }

void Pig::CheckGrindinng() {
  if (data.sex != PigData::kMale && data.sex != PigData::kFemale) return;
  const GrazingCheckDistanceaData& band = (IsMale() ? MaleGrazingCheckDis : FamaleGrazingCheckDis).at(expansionLevel());
  const Vec3 here = object().LocalPosition();
  // The two directions are judged apart: a pig clear of one fence can still be at the other. This
  // method clears the flags and does not set them.
  if (here.x >= band.FarmGrindingDisX[1] && here.x <= band.FarmGrindingDisX[0]) isRLGrinding = false;
  if (here.z >= band.FarmGrindingDisZ[0] && here.z <= band.FarmGrindingDisZ[1]) isFBGrinding = false;
}

MinMaxData Pig::BackBox() const {
  const GrazingBackPositionData& boxes =
      (IsMale() ? MaleGrazingBackPosition : FamaleGrazingBackPosition).at(expansionLevel());
  // With both flags set, the box of the FB fence wins.
  const auto& corners = isFBGrinding ? boxes.FBGrindingBackPosition : boxes.RLGrindingBackPosition;
  return {corners[0].x, corners[1].x, corners[1].z, corners[0].z};
}

// ---- Dropping

void Pig::Release(const Pointers& pointers) {
  if (IsPressedBy(pointers) && !IsStationed()) InitializationRelease();
}

// Minimising takes the finger away without a release.
void Pig::OnApplicationPause(bool paused) {
  if (!paused) return;
  // The partner goes first, or the release below would offer a pairing that the player did not ask
  // for.
  ChoosePartner(nullptr);
  InitializationRelease();
}

void Pig::InitializationRelease() {
  // A release and a pause can both arrive for the same drag; the exchange lets the first one
  // through and turns the second away.
  if (!std::exchange(isCatch, false)) return;
  StopLongTouchSoundControl();
  ColliderManager(false, pig_layer::kPig);
  RigidbodyControl(true);
  // Brings the rubbing flags up to date for the spot of the drop, before BackBox chooses its box
  // by them.
  CheckGrindinng();

  // Kept in a local, because ChoosePartner clears otherPig and `rubs` still has to know whether
  // there was a partner.
  const Ref<Pig> partner = otherPig;
  if (partner) PigPairSystem(*partner);
  ChoosePartner(nullptr);
  // One let go before it was carried is put down all the same, so that it does not stay in its held pose.
  const bool rubs = IsAtFence() && !partner;
  UseOwnAgentType();
  if (rubs) m_NavMeshAgent->agent_type = IsMale() ? agent_type::kSquareMaleFence : agent_type::kSquareFemaleFence;
  const MinMaxData area = rubs ? BackBox() : GetPigMoveMinMaxPos();
  // A pig dropped outside is moved to the nearest edge: with an area from -5 to 5 in x, a drop at
  // 7 ends at 5. This comes before the agent is switched on, so that it starts from a permitted
  // spot.
  const Vec3 spot = area.Clamp(object().LocalPosition());
  PlaceAt(spot.x, spot.z);
  PigNavMeshControl(true);
  rubs ? Fence_Control() : doCatch(false);

  Rig().ControlCameraStates(false);
  GrindingControl(false, false);
  isDrag = isInLongTouch = false;
}

void Pig::TruckGo() {
  if (LevelInt != kGrownLevel) return;
  ChoosePartner(nullptr);
  GrindingControl(false, false);
  // From here Update, PigLifeStates and taps leave the pig alone while the prompt is open.
  isShipment = true;
  PigRigidbody->is_kinematic = true;
  object().SetPosition({object().Position().x, kTruckBedY, object().Position().z});
  // The answer comes later, when the pig may be gone, so the callback holds a Ref and tests it. A
  // shipped pig is destroyed by the director; otherwise it gets its agent type back and leaves the
  // shipment state.
  const auto on_close = [pig = Ref(this)](bool shipped) {
    if (!pig) return;
    if (shipped) return Director().PigShipmentEnd(*pig);
    pig->UseOwnAgentType();
    pig->PigShipmentStatesControl(false);
  };
  ShipmentManager::Instance->CallShipmentConfirm(
      object(), data, Rig().Cam, [this] { PigShipmentStatesControl(true); }, on_close);
}

// ---- Pairing

void Pig::SeekPartner() {
  const Vec3 here = object().Position();
  // A ray that starts inside a pig misses it, so a second one starts a step further back.
  for (const Vec3 origin : {here, here - kForward}) {
    if (!otherPig) {
      const auto hit = Physics::Raycast({origin, kForward}, 1000, LayerBit(pig_layer::kPig));
      const Ref<Pig> met = hit ? hit->object->Root().Get<Pig>() : nullptr;
      // Must be of the other sex, not rented and not at a pairing place already.
      if (met && met->data.sex != data.sex && met->data.isRental == 0 && !met->IsStationed()) ChoosePartner(met);
    }
    // The ray is 1000 long and can meet a pig far away, so the distance is tested straight after
    // the choice. It also drops a partner from an earlier frame once the held pig has moved off,
    // and the second ray may then find another.
    if (otherPig && SqrMagnitude(otherPig->object().Position() - here) > kPartnerReachSquared) ChoosePartner(nullptr);
  }
}

void Pig::ChoosePartner(Ref<Pig> partner) {
  // The old outline goes off before the new one comes on, so at most one partner of this pig is
  // lit; null just clears it.
  if (otherPig) otherPig->GetOutline->OutlineControl(false);
  otherPig = partner;
  if (otherPig) otherPig->GetOutline->OutlineControl(true);
}

void Pig::PigPairSystem(Pig& other) {
  // Asks the store, not the copies in the scene, and expects both pigs to be there. If either has
  // paired, the error is shown and no mating popup opens.
  const auto has_paired = [](const Pig& pig) { return gamestate::Store().GetPigData(pig.data.no).value().isPair == 1; };
  if (has_paired(*this) || has_paired(other)) return ShowTradeError(square::kAlreadyPairedError);
  GrindingControl(false, false);
  Screens().ShowMatingKindInfo(IsMale() ? *this : other, IsMale() ? other : *this);
}

void Pig::StandAt(int place) {
  place_ = place;
  isPairPig = true;
  isRentalPig = data.isRental == 1;
  data.isPair = 1;
  // Agent and body are switched off before the pig is moved, so that neither pulls it away from
  // its place.
  PigNavMeshControl(false);
  RigidbodyControl(false);
  object().SetParent(Places().PairPlaceGroup.at(place).root);
  // The position is relative to the place. A mother in her bed lies in the middle, turned to 270;
  // before that the male stands at -0.47 and the female at 0.47, both turned to 180.
  const float x = isBornPig ? 0 : IsMale() ? -kPoseX : kPoseX;
  Farm_SetObjectTransform::SetNewTransform(object(), {x, pigInitialPositionY, 0}, {0, isBornPig ? 270 : 180, 0});
}

void Pig::PairingManager(int place) {
  // Running tweens and the camera's hold on the pig are ended before StandAt, so that they do not
  // disturb the new pose.
  DeleteDotween();
  ClearLookCameraControl();
  SquareUIMiniPIgInfoManager->ShowData(0);
  StandAt(place);
  doIdle(true, 0, "Pair");
  PigCancelInvokeSystem();
  PigStatesControl(true);
}

void Pig::UpdateHeartUI() {
  using Timer = PigSystem_PairTimeManager;
  Places().UpdateHeart(place_, Timer::BornTime(data), Timer::CurrentBornTime(data, bornTimeMain));
  square::ChangePairPig(data, bornTimeMain);
}

// ---- Taps and the birth

void Pig::OneTappedHandle() {
  // A tap that is part of a gesture with two or more fingers does not count.
  if (isShipment || Rovo_CameraController::TouchFingerCount >= 2) return;
  PigSystem_PigController::OneTappedHandle();
  OneTapEvent();
}

void Pig::OneTapEvent() {
  if (data.isReady == 1) {
    GiveBirth();
  } else {
    ShowInfo(false, touchPos);
  }
}

void Pig::ShowInfo(bool firstVaccination, Vec2 touch_pos) {
  Screens().PigInfoPopup(*this, firstVaccination, touch_pos);
  if (isBornPig) UpdateHeartUI();
}

Task<> Pig::GiveBirth() {
  const Ref<Square_BirthShow> show = Square_BirthShow::Instance;
  // One birth at a time: a second tap during the show does nothing.
  if (show->IsRunning()) co_return;
  co_await show->Begin(place_);
  const int piglet_no = co_await square::CreatChildPig(data);
  // Without a piglet the mother stays as she was, and the show and the lock are still released at
  // the end.
  if (piglet_no > 0) {
    square::ChangeIsPaired(data);
    PairEndWakeUp();
    co_await show->Present(gamestate::Store().GetPigData(piglet_no).value());
    // Not awaited, so the arrival card does not wait for her to land.
    PairEndIdle();
    // It has waited only so that quitting meanwhile would not lose it; the card finds it a place.
    gamestate::Store().DelWaitPiglet(piglet_no, false);
    CreatePigArrivalModalPanel().ShowArrivalPopup(piglet_no, {}, square::Line(square::Say::kBorn), [] {
      Screens().ShowPariManagerInfo(Square_PairManager::kWaitPigChild);
    });
  }
  show->End();
  ControlLock(false);
}

void Pig::PairEndWakeUp() {
  isBornPig = false;
  OnSleep();
  Places().Reset(place_);
  TweenLocalRotate(object(), {0, 180, 0}, kTurnSeconds);
  SquareUIMiniPIgInfoManager->GetData(data, true);
  // Page 0 means that no mini panel is open. An open one is shown again, so that it no longer
  // presents her as an expectant mother.
  if (const int page = Square_MiniUIManagerSystem::Instance->GetMiniInfoTouchInt(); page != 0) {
    SquareUIMiniPIgInfoManager->ShowData(page, Square_UIMiniPIgInfoManager::kPairEnd);
  }
}

// She hops over the fence, back into the garden.
Task<> Pig::PairEndIdle() {
  // She starts from the pairing place, outside the garden, so her landing is the nearest point of
  // the females' area.
  const Vec3 landing = Director().GenderArea(false).Clamp(object().Position());
  co_await TweenJump(object(), landing, 1.4f, 0.8f);
  // She leaves the place's object after the jump and keeps her world position, or she would shift
  // as its offset fell away. Her agent comes on last, when she stands on the ground of the garden.
  object().SetParent(nullptr, Keep::kWorld);
  isPairPig = false;
  PlaceAt(landing.x, landing.z);
  PigNavMeshControl(true);
  Rest();
}

}  // namespace marl
