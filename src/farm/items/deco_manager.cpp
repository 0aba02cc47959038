/*
 * Builds decorations from their settings records, finds them a place, and handles their being
 * carried and tapped. CreateDecoObject fills in a holder, asks GetCreatePosition for a spot and
 * hands it to Place, which also saves it. A carry goes through Lift, which frees the decoration of
 * food and pigs, and LetGo, which ends in Place again. Taps go from Start's gestures through
 * Answer to ReplyTo, which picks the next animation from the current one.
 */
#include "farm/items/deco_manager.h"

#include "content/loaders/item_mode_data.h"
#include "farm/farm_game_director.h"
#include "farm/farm_layout.h"
#include "farm/food/food_manager.h"
#include "farm/pig/farm_pig_generator.h"
#include "gamestate/owner.h"
#include "pigs/camera_controller.h"
#include "pigs/touch_script_manager.h"

namespace marl {
namespace {

constexpr int kToyTruck = 1404;
constexpr Vec3 kToyTruckSeat{0.366f, 0, 0.045f};
constexpr int kMostDraws = 100;

}  // namespace

void Farm_DecoManager::CreateDecoObject(int item_no) {
  const DecoSetData* record = AdornmentSettings().DecoData.Find(item_no);
  // An item without a record creates nothing.
  if (!record) return;
  Ref<Farm_DecoControl> deco;
  {
    const LayoutScope scope;
    deco = BuildDecoHolder();
    Object& holder = deco->object();
    Object& model = Instantiate(Rovo_ItemModeData::Instance().LoadAdornmentItemObject(item_no), holder);
    model.name = TemplateName(model);
    model.SetLayerRecursively(pig_layer::kDecoration);
    holder.name += "_" + model.name;
    holder.SetLocalEuler(record->DecoRotation).SetLocalScale(record->DecoSize);

    deco->GetItemID(item_no);
    deco->record = *record;
    deco->ChildObject = model;
    deco->SetMoveX = record->DecoMovePosition.x;
    deco->SetMoveZ = record->DecoMovePosition.z;
    deco->HungUpHight = record->DecoMovePosition.y;
    deco->SelfCollider->center = record->SetColliderData.Center;
    deco->SelfCollider->size = record->SetColliderData.Size;
    // The obstacle is round, so it takes half the longer ground side: a collider of (2, 1, 3) at
    // scale 2 covers 4 by 6 and gets radius 3.
    const Vec3 footprint = record->SetColliderData.Size * record->DecoSize;
    deco->obstacle->radius = std::max(footprint.x, footprint.z) / 2;
    if (item_no == kToyTruck) deco->PigInPropsTruckPos = holder.AddChild("PigInPropsTruckPos", kToyTruckSeat);
    if (record->IsUnbrella) {
      deco->UmbrellaLeft.place = holder.AddChild("Left", record->LeftUnbrellaPosition);
      deco->UmbrellaRight.place = holder.AddChild("Right", record->RightUnbrellaPosition);
    }
    // Without both the record's flag and the model's animation manager, SelfAnimator stays empty
    // and Start adds no tap gestures.
    if (record->InteractiveAnimation && model.Get<Farm_ItemModeAnimationManager>())
      deco->SelfAnimator = model.Get<Animator>();
  }
  // GetCreatePosition looks up selfItemID and reads the record, so both must be filled in by now.
  deco->Place(GetCreatePosition(*deco));
  // Listed after its place is chosen, so that it does not count as its own neighbour during the
  // draws.
  GetDecoControl.push_back(deco);
}

Vec3 Farm_DecoManager::GetCreatePosition(const Farm_DecoControl& deco) const {
  const auto saved = gamestate::Store().GetDecoData();
  // A saved place is taken as it is, with no test against the range or the other decorations.
  if (saved && saved->contains(deco.selfItemID)) return saved->at(deco.selfItemID);
  const std::optional<MinMaxData> range = deco.MoveRange(false);
  if (!range) return Vec3(1);
  Vec3 point{0};
  const auto is_too_close = [&](const Ref<Farm_DecoControl>& other) {
    // CheckRange is compared with a squared distance: a value of 4 keeps decorations more than 2
    // units apart.
    return SqrMagnitude(other->object().LocalPosition() - point) <= deco.record.CheckRange;
  };
  // On a crowded farm the last draw has to do.
  for (int draw = 0; draw < kMostDraws; ++draw) {
    point = range->RandomPoint(0);
    if (std::ranges::none_of(GetDecoControl, is_too_close)) break;
  }
  return point;
}

// ---- Standing and being carried

std::optional<MinMaxData> Farm_DecoControl::MoveRange(bool in_pasture) const {
  const Farm_GameDirector& director = *Farm_GameDirector::Instance;
  const RanageData* range = in_pasture ? record.HobokuRanageData.Find(director.hobokuLevel)
                                       : record.FarmRanageData.Find(director.expansionLevel);
  if (!range) return std::nullopt;
  return MinMaxData{range->Min_x, range->Max_x, range->Min_z, range->Max_z};
}

void Farm_DecoControl::Place(Vec3 position) {
  object().SetLocalPosition(position);
  // The area follows from x alone. The obstacle's agent type is set before the obstacle is
  // switched on, which also undoes the switching off in Lift.
  const bool in_pasture = Farm_GameDirector::Instance->PlaceAt(position.x) == PigPlace::HOBOKU;
  obstacle->agent_type = in_pasture ? agent_type::kPastureFence : agent_type::kFarmFence;
  obstacle->SetEnabled(true);
  gamestate::Store().SetDecoData(selfItemID, position);
}

void Farm_DecoControl::Vacate(const Farm_PigController& pig) {
  // The list holds pointers to the members, so the assignment empties the real seats.
  for (Ref<Farm_PigController>* sitter : {&GetPigOnDeco, &UmbrellaLeft.pig, &UmbrellaRight.pig}) {
    if (*sitter == &pig) *sitter = nullptr;
  }
}

void Farm_DecoControl::Catch() { PigSystem_FingerController::Instance->CheckTouchDecoFinger(object()); }

void Farm_DecoControl::Lift() {
  Farm_GameDirector::UpdateTouchLayers(true);
  obstacle->SetEnabled(false);
  Farm_FoodManager::Instance->ControlFoodY(*this);
  // These are copies of the Refs, so the loop still holds its pigs if a seat is emptied meanwhile.
  for (const auto& pig : {GetPigOnDeco, UmbrellaLeft.pig, UmbrellaRight.pig}) {
    if (pig) pig->ReSetDecoUse();
  }
}

void Farm_DecoControl::LetGo() {
  // Touch-up also arrives after a mere tap, and a pause calls this too. Clearing IsMove here lets
  // the drop run once per carry and leaves an uncarried decoration where it stands.
  if (!std::exchange(IsMove, false)) return;
  Farm_GameDirector::UpdateTouchLayers(false);
  const Farm_GameDirector& director = *Farm_GameDirector::Instance;
  const Vec3 wanted = object().LocalPosition() * Vec3(1, 0, 1);
  // The pasture counts when it is open and the spot lies at or beyond the record's own limit in x.
  // If the record has no range for the area's level, the floor of the area under the spot is used
  // instead.
  const bool in_pasture = director.isHoboku && wanted.x >= record.SetGrazingRange;
  const MinMaxData range = MoveRange(in_pasture).value_or(director.Floor(director.PlaceAt(wanted.x)));
  // Pigs are avoided first and the cleaner second, so the final spot is the one that Place saves.
  const Vec3 spot = FindVacancy(wanted, range, Farm_PigGenerator::Instance->PigPositions(), record.BounceOffDistance);
  Place(ClearOfCleaner(spot, range));
  Rovo_CameraController::Instance->ControlCameraStates(false);
}

// ---- Taps

void Farm_DecoControl::Start() {
  if (!SelfAnimator) return;
  const auto once = object().Add<TapGesture>();
  // The single tap waits for the double tap to fail; otherwise a double tap would play both
  // answers.
  once->require_to_fail = object().Add<TapGesture>(2);
  once->tapped.Add(this, [this] { Answer(false); });
  once->require_to_fail->tapped.Add(this, [this] { Answer(true); });
}

Farm_DecoControl::Reply Farm_DecoControl::ReplyTo(const std::string& current_state, bool double_tap) {
  // Starting from some other state, two double taps and then two single taps, each read in the
  // state just played, give Interactive_1, Interactive_4, Interactive_2 and Interactive_3. IsWait
  // goes false, false, true, true. From here on both kinds of tap stay at Interactive_3.
  if (current_state == "Interactive_2" || current_state == "Interactive_3") return {"Interactive_3", true};
  if (current_state == "Interactive_1" || current_state == "Interactive_4") {
    return double_tap ? Reply{"Interactive_4", false} : Reply{"Interactive_2", true};
  }
  return double_tap ? Reply{"Interactive_1", false} : Reply{"Interactive"};
}

void Farm_DecoControl::Answer(bool double_tap) {
  const Reply reply = ReplyTo(SelfAnimator->StateName(), double_tap);
  SelfAnimator->Play(reply.state);
  // Plain "Interactive" carries no value, so IsWait then keeps what it had.
  if (reply.is_wait) SelfAnimator->SetBool("IsWait", *reply.is_wait);
}

}  // namespace marl
