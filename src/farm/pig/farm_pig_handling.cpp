// The farm pig in the player's hand: taps, drops, fences, the pasture, decorations and the truck.
#include "content/loaders/pig_animation.h"
#include "engine/base/random.h"
#include "farm/farm_game_director.h"
#include "farm/food/food_controller.h"
#include "farm/items/deco_manager.h"
#include "farm/pig/farm_pig_generator.h"
#include "farm/screens/main_ui_manager.h"
#include "farm/tutorial/tutorial_animation.h"
#include "gamestate/pig_data_manager.h"
#include "pigs/camera_controller.h"
#include "trade/shipping/shipment_manager.h"

namespace marl {
namespace {

using Pig = Farm_PigController;

constexpr int kKindWithHiddenEffect = 535;

Farm_GameDirector& Director() { return *Farm_GameDirector::Instance; }
Farm_MainUIManager& Screens() { return *Farm_MainUIManager::Instance; }

}  // namespace

// ---- Taps

void Pig::OneTappedHandle() {
  if (isFoodShow || MainLock || isShipment || Rovo_CameraController::TouchFingerCount >= 2) return;
  PigSystem_PigController::OneTappedHandle();
  OneTapEvent(false);
}

void Pig::OneTapEvent(bool firstVaccination) {
  if (Farm_TutorialAnimation::IsRunning(tutorial::kPigInfo)) {
    Farm_TutorialAnimation::Instance->CallPigInformationTutorialAnimation(3);
  }
  Screens().OpenPigInfoPopup(firstVaccination, touchPos);
  Screens().PIG_INFO(data, *this, "Top");
}

void Pig::OneTapEventForItem(bool firstVaccination, Vec2 touchPosItem) {
  data = PigDataManager::GetInstance().GetPigData(data.no).value();
  touchPos = touchPosItem;
  OneTapEvent(firstVaccination);
}

// ---- Picking up and dropping

void Pig::Catch() {
  PigSystem_PigController::Catch();
  Screens().getCurrentStie = Director().PlaceAt(object().LocalPosition().x);
  isPigEatting = seeDislikeFood = InAirAniamtion = false;
  runDislikedFoodAnimation = 0;
  ReSetDecoUse();
  NotEatAniClose();
}

void Pig::Release(const Pointers& pointers) {
  if (IsPressedBy(pointers) && !IsIn(State::EAT)) InitializationRelease();
}

void Pig::InitializationRelease() {
  if (needInAir) return;
  const bool was_held = std::exchange(isCatch, false);
  // This also lifts the lock on all pigs, which only a lesson that is still holding them may keep.
  if (was_held || !Director().HoldsAllPigs()) StopLongTouchSoundControl();
  ColliderManager(false, pig_layer::kPig);
  if (isShipment) {
    m_NavMeshAgent->agent_type = PigSystem_Generate::SetNavTypeID(LevelInt, data.place);
    doCatch(false);
    return EndDrop();
  }
  // A pig that is not held was set down already: its drop is over, or it waits over the other area for the player's
  // answer. Dropped again at a pause, that one would be sent home while the question is still open. A tap's release
  // also comes here with the pig not held: set down, every tapped pig would be placed anew and cut short what the tap
  // began, such as the look of a double tap.
  if (!was_held) return;
  RigidbodyControl(true);
  CheckGrindinng();

  const PigPlace side = Director().PlaceAt(object().LocalPosition().x);
  // Let go before it was dragged, it is put down all the same: else it would hang in the air, held by no one.
  if (side == data.place) {
    IsAtFence() ? RubAgainstFence() : FarmHobokuSystem(side);
  } else if (side == PigPlace::HOBOKU && Screens().HobokuCurrentNum() >= Screens().HobokuMaxNum()) {
    Farm_GameDirector::ErrorMessage(farm_error::kPastureFull);
    FarmHobokuSystem(PigPlace::FARM);
  } else if (!isShowErrorUI) {
    Screens().ChangeFarmHobokuManager(*this, side);
  }  // else the too-young popup shows: the pig waits over the other area until it closes
  EndDrop();
}

void Pig::EndDrop() {
  GrindingControl(false, false);
  isDrag = isInLongTouch = false;
}

void Pig::CheckGrindinng() {
  const Vec3 here = object().LocalPosition();
  const Vec3 inside = Director().Floor(Director().PlaceAt(here.x)).Clamp(here);
  GrindingControl(isRLGrinding && inside.x != here.x, isFBGrinding && inside.z != here.z);
}

void Pig::RubAgainstFence() {
  m_NavMeshAgent->agent_type = data.place == PigPlace::HOBOKU ? agent_type::kPastureFence : agent_type::kFarmFence;
  const Vec3 spot = farm_plan::RubRange(Director().Floor(data.place)).Clamp(object().LocalPosition());
  PlaceAt(spot.x, spot.z);
  SettleIn(data.place);
  Fence_Control();
}

void Pig::FarmHobokuSystem(PigPlace place) {
  m_NavMeshAgent->agent_type = PigSystem_Generate::SetNavTypeID(LevelInt, place);
  const Vec3 spot = GetVacancyPosition(place);
  PlaceAt(spot.x, spot.z);
  SettleIn(place);
}

void Pig::SettleIn(PigPlace place) {
  isGrazing = place == PigPlace::HOBOKU;
  Rovo_CameraController::Instance->ControlCameraStates(false);
  if (data.place != place) data = Farm_GameDirector::PigPiace(place, data);
  doCatch(false);
  PigNavMeshControl(true);
}

Vec3 Pig::GetVacancyPosition(PigPlace place) const {
  std::vector<Vec3> obstacles;
  for (const Ref<Farm_DecoControl>& deco : Farm_DecoManager::Instance->GetDecoControl) {
    if (!deco->record.Interactive || deco->GetPigOnDeco) obstacles.push_back(deco->object().LocalPosition());
  }
  return FindVacancy(object().LocalPosition(), Director().WalkRange(place, LevelInt), obstacles, 1.2f);
}

// ---- Contacts

void Pig::OnCollisionEnter(const Collision& collision) {
  const Ref<Pig> other = collision.object->GetInParents<Pig>();
  const std::string& tag = collision.collider->object().tag;
  const bool is_occupied = isFoodShow || isPigEatting || isCatch || isInLongTouch || isShipment;
  if (Director().HoldsAllPigs()) return;  // a lesson holds every pig where it stands
  // A fence sends only a free pig running: a carried, busy, rubbing or just set down one would run out of the hand,
  // off its food or its rub; and a sleeper wakes first, or it would take its sleep bubble and dimmed colour along.
  if ((tag == "Fence_FB" || tag == "Fence_RL") && !is_occupied && !isGrinding && !isCatchPut) {
    m_NavMeshAgent->radius = PigSystem_Generate::GetPullPigNavMeshRadius(LevelInt);
    ForceSleepStop();
    doRun();
  }
  if (other && other != this && !is_occupied) BumpInto(collision);

  const MinMaxData area = Director().WalkRange(data.place, LevelInt);
  const Vec3 from_middle = glm::abs(object().Position() - area.Center());
  isCorner = SqrMagnitude(area.Size() / 2.f - from_middle) < 1.5f;
}

void Pig::OnTriggerEnter(Collider& other) {
  PigSystem_PigController::OnTriggerEnter(other);
  // Only a carried pig takes up rubbing at a fence it meets: a pig pushed into one would stop watching its hunger and
  // the end of its walk.
  if (isCatch) NoticeFence(other.object());
  if (other.object().tag != "Deco") return;
  // A pig that meets a decoration stops; one just set down, or back from the truck, takes a seat on it.
  if (!IsIn(State::TOUCH_OUT) && !isCancelShipment) {
    isWalkRun = isCancelShipment = seeDislikeFood = false;
    runDislikedFoodAnimation = 0;
    return Rest();
  }
  for (const Ref<Farm_DecoControl>& deco : Farm_DecoManager::Instance->GetDecoControl) {
    if (other.object().IsWithin(deco->object())) return DecoHandle(*deco);
  }
}

void Pig::TriggerContorl(const std::string& tagName, Object& obj) {
  if (tagName == "Food") BumpFood(*obj.Get<Farm_FoodController>());
  if (tagName == "TrashCan") Director().Debug_remove(*this, tagName);
  if (tagName == "Truck" && isCatch) {
    TruckGo();
    NotEatAniClose();
  }
}

// ---- Decorations

void Pig::DecoHandle(Farm_DecoControl& deco) {
  const DecoSetData& record = deco.record;
  if (!record.Interactive || TriggerDecoInteraction || (deco.GetPigOnDeco && !record.IsUnbrella)) return;
  m_NavMeshAgent->SetEnabled(false);
  CloseEffects(false);
  GrindingControl(false, false);
  RigidbodyControl(false);
  needInAir = InAirAniamtion = record.IsDrop;
  if (record.IsDrop && !record.IsUnbrella) {
    deco.GetPigOnDeco = this;
    const Vec3 seat = deco.SeatFor(record.IsLockPosition ? deco.object().Position() : object().Position());
    object().SetPosition({seat.x, record.DropStopManager.StopHeight, seat.z});
    if (record.IsLockRotation) object().SetLocalEuler(record.LockRotation);
  }
  if (record.IsUnbrella) TakeUmbrellaSeat(deco);
  TriggerDecoInteraction = true;
  GetDeco = deco;
  m_NavMeshAgent->base_offset = record.IsDrop ? record.DropStopManager.NavmashOffest : 0;
}

void Pig::TakeUmbrellaSeat(Farm_DecoControl& deco) {
  const auto distance = [this](const Farm_DecoControl::Seat& seat) {
    return SqrMagnitude(seat.place->Position() - object().Position());
  };
  Farm_DecoControl::Seat *near = &deco.UmbrellaLeft, *far = &deco.UmbrellaRight;
  if (distance(*near) == distance(*far)) return;
  if (distance(*far) < distance(*near)) std::swap(near, far);
  Farm_DecoControl::Seat* seat = near->pig ? far : near;
  if (seat->pig) return;
  seat->pig = this;
  InUmbrella = true;
  object().SetPosition(seat->place->Position()).SetLocalEuler({0, 180, 0});
}

// It hops up off its seat, and down to the ground.
void Pig::Land() {
  if (!GetDeco || landing_.IsActive()) return;
  landing_ = Sequence(this);
  for (const LandingData& step : {GetDeco->record.LandingHeight, GetDeco->record.Landinglow}) {
    landing_.Append(TweenProperty<float>(
        this, [this] { return m_NavMeshAgent->base_offset; }, step.Height, step.LandingTime,
        [this](float height) { m_NavMeshAgent->base_offset = height; }));
  }
  landing_.OnComplete([this] { ReSetDecoUse(); });
}

void Pig::ReSetDecoUse() {
  if (GetDeco) {
    std::exchange(GetDeco, nullptr)->Vacate(*this);
    CloseEffects(true);
  }
  landing_.Kill();
  needInAir = InAirAniamtion = InUmbrella = TriggerDecoInteraction = false;
  m_NavMeshAgent->base_offset = 0;
  const Vec3 here = object().LocalPosition();
  object().SetLocalPosition({here.x, pigInitialPositionY, here.z});
}

void Pig::CloseEffects(bool states) {
  if (data.nType == kKindWithHiddenEffect && AnimationManager) AnimationManager->ControlParticle(states);
}

// ---- The truck

void Pig::TruckGo() {
  if (LevelInt < kGrownLevel) {
    if (std::exchange(isShowErrorUI, true)) return;
    const PigPlace home = PigDataManager::GetInstance().GetPigData(data.no).value().place;
    return Farm_GameDirector::DontSelling([pig = Ref(this), home] {
      if (!pig) return;
      pig->isShowErrorUI = false;
      pig->FarmHobokuSystem(home);
    });
  }
  CloseEffects(false);
  isShipment = true;
  GrindingControl(false, false);
  PigRigidbody->is_kinematic = true;
  object().SetPosition({object().Position().x, kTruckBedY, object().Position().z});
  const auto on_close = [pig = Ref(this)](bool shipped) {
    if (!pig) return;
    if (shipped) return Director().PigShipmentEnd(*pig);
    pig->CloseEffects(true);
    pig->m_NavMeshAgent->agent_type = PigSystem_Generate::SetNavTypeID(pig->LevelInt, pig->data.place);
    pig->PigShipmentStatesControl(false);
  };
  ShipmentManager::Instance->CallShipmentConfirm(
      object(), data, Rovo_CameraController::Instance->Cam, [this] { PigShipmentStatesControl(true); }, on_close);
}

}  // namespace marl
