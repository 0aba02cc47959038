// Two pigs that touch: who gives way, and how the loser slides off.
#include "pigs/pig_controller.h"

namespace marl {
namespace {

using Pig = PigSystem_PigController;
using State = PigActorState;

constexpr float kLiftedY = 0.3f;
constexpr double kSameWeightWithin = 5;
// A shove that the pen's edge shortens by more than this is held back by it.
constexpr float kHeldBeyond = 0.01f;

bool IsImpact(State state) { return state >= State::IMPACT_FRONT && state <= State::IMPACT_BACK; }

void SetHeight(Object& object, float y) {
  const Vec3 position = object.Position();
  object.SetPosition({position.x, y, position.z});
}

}  // namespace

void Pig::BumpInto(const Collision& other) {
  if (const auto force = GetBackForceData->CallBackForce.Find(LevelInt)) {
    PigCollisionPig(other, GetPigMoveMinMaxPos(), *force, false);
  }
  getPigCollider = other;
}

void Pig::PushApart() {
  if (!getPigCollider || !getPigCollider->collider || isShipment || IsAtFence()) return;
  const Collision other = *getPigCollider;
  const auto force = GetBackForceData->CallCornerBackForceMultiple.Find(LevelInt);
  if (force && SqrMagnitude(object().Position() - other.collider->WorldBounds().center) < 0.5f) {
    PigCollisionPig(other, GetPigMoveMinMaxPos(), *force, false);
  }
}

Pig::Relation Pig::CheckPigCollision(const Pig& other) const {
  if (other.LevelInt != LevelInt) return other.LevelInt < LevelInt ? Relation::kOther : Relation::kSelf;
  if (std::abs(data.weight - other.data.weight) < kSameWeightWithin) return Relation::kSame;
  return data.weight > other.data.weight ? Relation::kSelfMax : Relation::kOtherMax;
}

void Pig::PigCollisionPig(const Collision& collision, const MinMaxData& limitPos, float force, bool isItem) {
  if (isRentalPig || isPairPig || !collision.object) return;
  if (!isItem) {
    LeaveSeat();
    RigidbodyControl(false);
  }
  const Ref<Pig> other = collision.object->GetInParents<Pig>();
  if (!other) return;
  const Relation relation = CheckPigCollision(*other);
  const State prevOther = other->current_state;
  impactForce = force;

  if (other->isCorner && !isItem && !isCatchPut) {
    // A sleeper rested so would stand awake under its sleep bubble and dimmed colour until its next tick.
    other->ForceSleepStop();
    other->Rest();
    if (!isShipment && m_NavMeshAgent) m_NavMeshAgent->SetEnabled(true);
    return;
  }
  const bool is_lifted = object().Position().y > kLiftedY;
  if (is_lifted) {
    SetHeight(object(), pigInitialPositionY);
    SetHeight(other->object(), pigInitialPositionY);
  }
  if (is_lifted || isCatchPut) {
    if (isItem) return;
    if (!isShipment || !is_lifted) RigidbodyControl(true);
    return other->RigidbodyControl(true);
  }
  if (IsIn(State::Grinding)) return;
  // This wakes this pig only if it sleeps too: two sleepers that bodies press together both wake, the one that shoves
  // as well as the one that is shoved, whom the shove below wakes.
  if (other->IsAsleep()) ForceSleepStop();
  if (other->isCatchPut) return;

  const bool runs = IsIn(State::RUN);
  // Running off to make way for it, it runs on: that pig, shoved meanwhile, stands in its way, and a tumble would take
  // it back beside the food.
  if (runs && other == making_way_for_ && other->isFoodShow) return;
  // A meeting that may not stop both pigs ends before this pig gives way, not after: giving way drops its next
  // thought, which nothing else would bring back, and it would stand there for good.
  const bool may_stop_both = !IsUnpushable() && !other->IsUnpushable();
  if (relation == Relation::kSelf && other->isCorner) return doRun("Shipment");
  // The cleaner, having shoved or stepped aside, goes on with its own work: nothing else of a meeting is done.
  const bool cleaner_stops = isItem && !runs;
  if (relation == Relation::kSelf || relation == Relation::kOtherMax) {
    if (!runs && !may_stop_both) return;
    GiveWay(*other, collision.point, limitPos, isItem);
    if (cleaner_stops) return;
  } else {
    // A pig on its way to a food is shoved back and gives the food up, takes it again and comes back. A pig that the
    // meeting would leave where it is, not shoved as it stands, or shoved or tumbling but held back by the pen's edge,
    // would stay in its way, each meeting putting off its next thought, and the food beside it would never be eaten.
    // Such a pig makes way, if it can run: an angry one stays to be shoved.
    const bool makes_way = other->isFoodShow && !isFoodShow && !isItem && may_stop_both && !IsIn(State::ANGRY) &&
                           !isPairPig &&
                           (relation == Relation::kSame ? IsShoveHeld(collision.point, limitPos) : !IsMoving());
    if (makes_way) {
      Yield();
      doRun("Shipment");
      making_way_for_ = other;
    }
    if (relation == Relation::kSame) {
      if (!runs && !may_stop_both) return;
      if (!runs) {
        // It stands where it was met, and thinks again when this pig would; a shove below may still move it.
        other->Yield();
        other->isWalkRun = false;
        other->PigStatesChange(State::IDLE);
        other->StandStill();
        other->PigStatesControl(false, idleTime);
      }
      if (!makes_way) TakeBump(collision.point, limitPos, force, current_state, !isItem);
      if (cleaner_stops) return;
    }
    // Stopped just now or not, a pig that was running tumbles.
    if (!IsImpact(other->current_state) && !other->IsUnpushable()) {
      other->TakeBump(collision.point, limitPos, force, prevOther);
    }
  }
  getPigCollider.reset();
  if (!IsIn(State::LOOK) && !other->IsIn(State::LOOK)) FadeColor(kBrightenSeconds, "end");
}

// The smaller pig bounces off when it was running; otherwise both scamper away.
void Pig::GiveWay(Pig& other, Vec3 contact, const MinMaxData& limitPos, bool isItem) {
  const bool runs = IsIn(State::RUN);
  Yield();
  if (runs) {
    PigStatesChange(State::IMPACT_FRONT);
    current_state = ImpactDirection(contact);
    PigReflectForce(limitPos, State::RUN, true);
  } else {
    // Sent running from its sleep, it would keep its sleep bubble and dimmed colour while awake.
    other.ForceSleepStop();
    other.doRun("Shipment");
    if (isItem) return;
    doRun("Reverse");
  }
  canAnimationEvent = false;
}

// A runner tumbles; any other pig is merely shoved aside.
void Pig::TakeBump(Vec3 contact, const MinMaxData& limitPos, float force, State before, bool rests) {
  Yield();
  impactForce = force;
  isWalkRun = false;
  PigStatesChange(before == State::RUN ? ImpactDirection(contact) : State::IDLE);
  current_state = ImpactDirection(contact);
  PigReflectForce(limitPos, before, before == State::RUN);
  if (before != State::RUN && rests) PigStatesControl(false, idleTime);
}

void Pig::Yield() {
  PigCancelInvokeSystem();
  // A turn still under way would end during the shove and start what it led to, a look around or a look at the
  // camera, cutting the slide short and ending a walk the pig set off on meanwhile.
  ClearLookCameraControl();
  PigStatesControl(true);
}

bool Pig::IsShoveHeld(Vec3 contact, const MinMaxData& limitPos) const {
  // A runner tumbles, as far as a pig set down is pushed.
  const bool tumbles = IsIn(State::RUN);
  const Vec3 wanted =
      object().Position() + ShoveWay(ImpactDirection(contact), tumbles) * ShoveForce(current_state, tumbles);
  return SqrMagnitude(CheckPigMoveRange(limitPos, wanted) - wanted) > kHeldBeyond * kHeldBeyond;
}

State Pig::ImpactDirection(Vec3 contact) const {
  const Vec3 to_contact = contact - object().Position();
  return PigReflectDirection(glm::dot(object().Right(), to_contact), glm::dot(object().Forward(), to_contact), false);
}

State Pig::PigReflectDirection(float rl, float fb, bool isPutDown) {
  if (rl > fb) return (rl > 0) != isPutDown ? State::IMPACT_RIGHT : State::IMPACT_LEFT;
  return fb < 0 ? State::IMPACT_BACK : State::IMPACT_FRONT;
}

float Pig::ShoveForce(State pigAnimation, bool isPutDown) const {
  float force = impactForce;
  if (pigAnimation != State::RUN) force = GetBackForceData->CallWalkBackForceMultiple.Find(LevelInt).value_or(force);
  if (isPutDown) force = GetBackForceData->CallCornerBackForceMultiple.Find(LevelInt).value_or(force);
  return force;
}

Vec3 Pig::ShoveWay(State direction, bool isPutDown) const {
  if (direction == State::IMPACT_FRONT) return -object().Forward();
  if (direction == State::IMPACT_BACK) return object().Forward();
  const Vec3 right = isPutDown ? -object().Right() : object().Right();
  return direction == State::IMPACT_RIGHT ? -right : right;
}

void Pig::PigReflectForce(const MinMaxData& limitPos, State pigAnimation, bool isPutDown) {
  const bool was_running = pigAnimation == State::RUN;
  impactForce = ShoveForce(pigAnimation, isPutDown);
  if (m_NavMeshAgent) m_NavMeshAgent->SetEnabled(false);

  const Vec3 from = object().Position();
  Vec3 target = CheckPigMoveRange(limitPos, from + ShoveWay(current_state, isPutDown) * impactForce);
  // So long a slide is cut to half its length. Halving the target's own coordinates instead would send the pig towards
  // the middle of the world, out of its pen.
  if (SqrMagnitude(target - from) > 2) target = CheckPigMoveRange(limitPos, from + (target - from) / 2.f);

  DeleteDotween();
  push_ = TweenMove(object(), target, impactAniTime).SetOwner(this).OnComplete([this, was_running] {
    if (was_running) return;
    OnImpactEnd();
    Rest();
    if (!isCatch && !isShipment && m_NavMeshAgent) m_NavMeshAgent->SetEnabled(true);
  });
  if (was_running && !isPutDown) Bounceanimation();
}

void Pig::Bounceanimation() {
  const float step = impactAniTime * 0.25f;
  bounce_ = Sequence(this);
  for (const float height : {0.5f, 0.3f}) {
    bounce_.Append(TweenMove(object(), Axis::kY, height, step).SetEase(Ease::kOutBack));
    bounce_.Append(TweenMove(object(), Axis::kY, pigInitialPositionY, step));
  }
  bounce_.OnComplete([this] {
    if (isCatch || isShipment || !m_NavMeshAgent) return;
    m_NavMeshAgent->SetEnabled(true);
    StandStill();
  });
}

void Pig::DeleteDotween() {
  push_.Kill();
  bounce_.Kill();
}

}  // namespace marl
