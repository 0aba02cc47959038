/*
 * Runs a cleaner in a loop: pick the nearest dung, go there, clear it on contact, pick again.
 * GoClearUnchi is the hub, reached from Start, from a clearing here and from the generator; it
 * sets isBack and followPos, which steer the rest. With no dung left the target is the starting
 * place, and Update puts a pig back to sleep once it arrives. Pigs in the way go through Shove.
 */
#include "farm/dung/funba_main_manager.h"

#include "content/loaders/item_animation.h"
#include "farm/dung/unchi_generator.h"
#include "farm/farm_game_director.h"
#include "farm/pig/farm_pig_controller.h"
#include "gamestate/other_data_manager.h"

namespace marl {
namespace {

using Cleaner = Farm_FunbaMainManager;

constexpr int kTidyPig = 7;  // earns one point for a dung; the other cleaner pigs earn two
constexpr int kCleanerPriority = 1;

}  // namespace

void Cleaner::Awake() {
  if (!Instance) Instance = this;
  LevelInt = kCleanerLevel;
  InitialPos = object().LocalPosition();
}

void Cleaner::Start() {
  Object& model = object().Child(0);
  item_no_ = ItemNoOf(model.name);
  // The machine keeps this speed; the pig runs and walks at its own.
  if (CallItemSpeedData.contains(item_no_)) m_NavMeshAgent->speed = CallItemSpeedData.at(item_no_);
  const Bounds bounds = RenderedBounds(model);
  PigMeshBoundCenter = bounds.extents;
  // Extents are half sizes and Size() is the full one. A pig 0.8 wide asks for 0.8 along each
  // axis; a machine of 0.8 x 0.6 x 1 asks for 1.2 x 0.9 x 1.5.
  GetFunbaSize = IsPig() ? Vec3(bounds.Size().x) : bounds.Size() * 1.5f;
  if (!Farm_UnchiGenerator::Instance->AllUnchi.empty()) return GoClearUnchi();
  if (IsPig()) PigStartStates();
}

void Cleaner::PigStartStates() {
  isBornPig = true;  // so that no timer wakes it
  doSleep();
}

void Cleaner::GoClearUnchi() {
  const auto& all = Farm_UnchiGenerator::Instance->AllUnchi;
  // Squared distances order the same as real ones. An empty list yields end(), which is what turns
  // the cleaner homeward below.
  const auto nearest = std::ranges::min_element(all, {}, [this](const Ref<Farm_UnchiController>& dung) {
    return SqrMagnitude(dung->object().LocalPosition() - object().LocalPosition());
  });
  isBack = nearest == all.end();
  followPos = isBack ? InitialPos : (*nearest)->object().LocalPosition();
  if (!IsPig()) return PigMoveControl(m_NavMeshAgent->speed, "");
  // Undoes what PigStartStates set, before the pig is told to move.
  isBornPig = false;
  ForceSleepStop();
  isBack ? doWalk() : doRun();
}

void Cleaner::PigMoveControl(float speed, const std::string&) {
  PigSystem_PigController::PigMoveControl(speed, "");
  // Set after the base call, so that followPos is the target that stands.
  move_pos = followPos;
  SetOff(speed, kCleanerPriority);
}

void Cleaner::Update() {
  if (Time::FrameCount() % interval != 0 || !isBack || !IsPig()) return;
  if (SqrMagnitude(InitialPos - object().LocalPosition()) >= m_NavMeshAgent->stopping_distance) return;
  StandStill(kCleanerPriority);
  // Clearing isBack stops this check from firing again until GoClearUnchi next sends the pig home.
  isWalkRun = isBack = false;
  PigStartStates();
}

// ---- Pigs in the way

void Cleaner::OnCollisionEnter(const Collision& collision) {
  Shove(collision);
  getPigCollider = collision;
}

void Cleaner::FixedUpdate() {
  if (Time::FrameCount() % interval != 0 || !isBack || !IsPig() || !getPigCollider || !getPigCollider->collider) return;
  const Collision touched = *getPigCollider;
  // The limit is a squared distance, so it reaches about 1.58 units.
  if (SqrMagnitude(touched.collider->WorldBounds().center - object().Position()) < 2.5f) Shove(touched);
}

void Cleaner::Shove(const Collision& collision) {
  const auto pig = collision.object->GetInParents<Farm_PigController>();
  const auto force = GetBackForceData->CallBackForce.Find(kCleanerLevel);
  if (pig && force && !pig->isFoodShow && !pig->isInLongTouch && !pig->target_food) {
    PigCollisionPig(collision, pig->SendPigMoveMinMaxPos(), *force, true);
  }
}

// ---- Cleaning

void Cleaner::OnTriggerEnter(Collider& other) {
  const auto dung = other.Get<Farm_UnchiController>();
  // IsClear drops as soon as a clearing begins, so dung that is still shrinking earns no second
  // reward.
  if (!dung || !dung->IsClear) return;
  // This takes the dung off the list, so the search below cannot choose it again; true leaves that
  // search to this method.
  dung->DeleteUnchi(true);
  if (IsPig()) MoodControl(item_no_ == kTidyPig ? 1 : 2);
  GoClearUnchi();
}

void Cleaner::MoodControl(int points) {
  PigSystem_ParticlePoolManager& pool = *Farm_GameDirector::Instance->ParticlePoolManager;
  // Its point bubble has no tuned depth: it stands a fifth of the half-length forward of the middle.
  const BubblePlace over_head{.height = PigMeshBoundCenter.y + SetEatFoodParticleYPos,
                              .depth = PigMeshBoundCenter.z / 5};
  pool.ShowPtParticle(over_head, PooledBubble::kPoints, object(), pool.CheckFeedbackParticleNum(),
                      std::to_string(points));
  // Takes the new total, not the gain: 120 points and 2 earned give 122, added in 64 bits.
  OtherDataManager::GetInstance().SetPoint(OtherDataManager::PointType::CLEAN_PIG,
                                           int64_t{gamestate::OwnerPoints()} + points);
}

}  // namespace marl
