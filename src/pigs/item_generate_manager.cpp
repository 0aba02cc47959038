/*
 * Lets a finger drag an item out of its slot onto a pig, asks before it is used, and then stores
 * the pig's new record and the reduced stock. Press, move and release share dragged_ and finger_,
 * so only the finger that took the item can move or drop it. The carried item notes the pig under
 * the finger as it follows, and the release acts on that note. Accepting and refusing both end in
 * TouchOk, which runs the action that is still stored, if there is one, and refreshes the bar.
 */
#include "pigs/item_generate_manager.h"

#include "content/text/localization_manager.h"
#include "datastore/numbers.h"
#include "engine/canvas/canvas.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig/pig_rules.h"
#include "gamestate/pig_data_manager.h"
#include "gamestate/scene_names.h"
#include "pigs/camera_controller.h"
#include "pigs/game_director.h"
#include "pigs/pig_generate.h"
#include "pigs/touch_script_manager.h"
#include "ui/popups/info_canvas_controller.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

using Bar = PigSystem_ItemGenerateManager;

constexpr int kAlreadyVaccinated = 4, kAlreadyDosed = 8, kNotForMales = 9;
constexpr int kUseItemQuestion = 69;
constexpr Rovo_CameraController::EdgeBands kEdges{1 / 20.f, 1 / 12.f, 1 / 6.f};
// A carried item is turned a little from the camera, and grows when it is over a pig.
constexpr float kTurn = 30, kAwayFromPigs = 0.8f;

Rovo_CameraController& Rig() { return *Rovo_CameraController::Instance; }
bool IsInSquare() { return Scenes::ActiveName() == scene_name::kSquare; }

}  // namespace

void PigSystem_ItemUIControl::HangAt(Vec3 place) {
  object().SetPosition(place);
  object().LookAt((place - Rig().Cam->object().Position()) * 10.f);
  const Vec3 facing = object().Euler();
  object().SetEuler({facing.x, facing.y + kTurn, 0});
}

void PigSystem_ItemUIControl::Follow(Vec2 finger, float x_divisor, float z_divisor, float height) {
  // Without a carried point the item stays where it hangs, but the pig under the finger is still
  // looked up.
  if (const auto carried = Rig().CarriedPoint(finger, x_divisor, z_divisor, height)) HangAt(*carried);
  const auto hit = Physics::Raycast(Rig().Cam->ScreenPointToRay(finger), 100, LayerBit(pig_layer::kPig));
  const Ref<PigSystem_PigController> under = hit ? hit->object->GetInParents<PigSystem_PigController>() : nullptr;
  // Over the dung cleaner the item keeps whatever pig it was last over.
  if (under && under->LevelInt == PigSystem_PigController::kCleanerLevel) return;
  // A miss clears the pig, so that dropping the item over open ground uses nothing.
  pig = under;
  object().SetLocalScale(pig ? 1 : kAwayFromPigs);
  ColliderEffect->SetActive(static_cast<bool>(pig));
}

void Bar::Awake() {
  Instance = this;
  IsDragItem = CanTouch = true;
}

void Bar::Start() {
  Rovo_TouchScriptManager::Instance->OnTouchDownStates.Add(this, &Bar::FingerPosition);
  Rovo_TouchScriptManager::Instance->OnTouchUpStates.Add(this, &Bar::Release);
  Touch::Updated().Add(this, &Bar::MoveItem);
  Touch::Cancelled().Add(this, [this](const Pointers& pointers) {
    // With no pig noted, the release only puts the item away and asks no question.
    ItemObject->pig = nullptr;
    Release(pointers);
  });
  CheckItemData();
}

void Bar::CheckItemData() {
  for (const Slot& slot : slots) {
    const int owned = OtherDataManager::GetInstance().GetUserItemNum(slot.item);
    slot.ItemQuantityText->SetText(std::to_string(owned));
    slot.root->SetActive(owned != 0);
  }
}

// ---- Dragging

void Bar::FingerPosition(const Pointers& pointers) {
  const auto slot = std::ranges::find_if(slots, [&](const Slot& each) { return IsPressedOn(pointers, *each.root); });
  // IsDragItem is false while an item is carried, and CanTouch stays false for 0.3 seconds after
  // the drop, so neither a second finger nor a quick tap can take another item in that time.
  if (slot == slots.end() || !IsDragItem || !CanTouch) return;
  PlaySound("click");
  IsDragItem = CanTouch = false;
  Rig().ControlCameraStates(true);
  // This points into slots, so the vector must not be resized or reassigned during a drag.
  dragged_ = &*slot;
  finger_ = pointers[0].id;
  // Only the label counts down, from 3 to 2 for example. The stock changes in UseItem, and
  // CheckItemData writes the true number back after a drop on nothing, a refusal or a use.
  slot->ItemQuantityText->SetText(std::to_string(OtherDataManager::GetInstance().GetUserItemNum(slot->item) - 1));
  ItemObject->picture->SetSprite(slot->image->sprite);
  ItemObject->object().SetActive(true);
  // It comes out of the slot: pulled from the ground under the finger towards the ground under the slot.
  const std::optional<Rect> slot_rect = ScreenRect(slot->image->object());
  const auto under_slot = slot_rect ? Rig().HitGround(slot_rect->Center()) : std::nullopt;
  const auto under_finger = Rig().HitGround(pointers[0].position);
  if (under_slot && under_finger) {
    ItemObject->HangAt(Farm_SetObjectTransform::SetMoveObjectXZAxisRayPosition(under_slot->point, under_finger->point,
                                                                               SetMoveX, SetMoveZ, HungUpHight));
  }
  ItemObject->object().SetLocalScale(kAwayFromPigs);
  // A pig left from the previous drag would otherwise receive this item if the finger were lifted
  // without moving.
  ItemObject->pig = nullptr;
  ItemObject->ColliderEffect->SetActive(false);
  ItemCameraControl(true);
}

void Bar::MoveItem(const Pointers& pointers) {
  if (!dragged_ || pointers[0].id != finger_) return;
  ItemObject->Follow(pointers[0].position, SetMoveX, SetMoveZ, HungUpHight);
  Rig().FollowAtEdges(pointers[0].position, ItemObject->object().Position(), kEdges);
}

void Bar::Release(const Pointers& pointers) {
  const auto finger = std::ranges::find(pointers, finger_, &Pointer::id);
  if (!dragged_ || finger == pointers.end()) return;
  // Emptying dragged_ ends the drag, so a further release finds nothing to do. The slot itself
  // lives on in slots.
  const Slot& slot = *std::exchange(dragged_, nullptr);
  ItemCameraControl(false);
  Rig().ControlCameraStates(false);
  ItemObject->object().SetActive(false);
  IsDragItem = true;
  DelaySeconds(0.3f, [] { CanTouch = true; });
  if (!ItemObject->pig) return CheckItemData();
  SaveItemData(slot, *ItemObject->pig, finger->position);
}

// ---- The question

void Bar::SaveItemData(const Slot& slot, PigSystem_PigController& pig, Vec2 touchPos) {
  const PigData record = CheckPigData(pig.data);
  std::string question = Tr(slot.InquiryContentData, slot.InquiryContent);
  // In the square the pig must be female and not yet dosed; elsewhere its status must still be 0.
  // A refusal shows its message and asks no question.
  if (IsInSquare()) {
    if (record.sex == PigData::kMale) return ErrorMessage(kNotForMales, "control");
    if (record.drugNo != 0) return ErrorMessage(kAlreadyDosed, "control");
    question = Tr(slot.InquiryContentData, kUseItemQuestion, question);
  } else if (record.status != 0) {
    return ErrorMessage(kAlreadyVaccinated, "control");
  }
  // The answer comes later, so the action keeps the item number and a Ref instead of references to
  // the slot and the pig. If the pig has gone by then, UseItem does nothing and the item is not
  // spent.
  Ask(question, slot.image->sprite,
      [this, item = slot.item, pig = Ref(&pig), touchPos] { UseItem(item, pig, touchPos); });
}

void Bar::UseItem(int item, Ref<PigSystem_PigController> pig, Vec2 touchPos) {
  if (!pig) return;
  // Starts from the stored record and not from pig->data, which can carry flags that belong only
  // in memory. The record has to exist, because value() throws on an empty optional.
  PigData record = PigDataManager::GetInstance().GetPigData(pig->data.no).value();
  if (!IsInSquare()) record.status = pig_rules::kVaccinated;
  if (IsInSquare() && item == item::kSexDrug1) record.drugNo = 1;
  if (IsInSquare() && item == item::kSexDrug2) record.drugNo = 2;
  // One transaction covers both writes, so that a changed pig and a spent item are stored together
  // or not at all.
  gamestate::Store().Transaction([&] {
    PigDataManager::GetInstance().SetPigData(record);
    OtherDataManager& items = OtherDataManager::GetInstance();
    items.SetUserItemNum(item, items.GetUserItemNum(item) - 1);
  });
  pig->data = CheckPigData(pig->data);
  if (OneTapEventForItem) OneTapEventForItem(*pig, touchPos);
}

PigData Bar::CheckPigData(const PigData& originalData) {
  PigData record = PigDataManager::GetInstance().GetPigData(originalData.no).value_or(originalData);
  // A flag that lives only in memory has to be in this list, or each refresh would replace it with
  // the stored value. A pig without a stored record keeps its given data throughout.
  for (const auto flag :
       {&PigData::isOffer, &PigData::isPair, &PigData::isPaired, &PigData::isReady, &PigData::isRental}) {
    record.*flag = originalData.*flag;
  }
  return record;
}

void Bar::ErrorMessage(int code, const std::string& states) {
  Messages().ShowError(code);
  // A refused drop passes "control" so that TouchNo refreshes the bar and undoes the count that
  // the drag took off the label. Other callers get the message alone.
  if (states == "control") TouchNo();
}

void Bar::Ask(const std::string& question, SpritePtr icon, Action on_ok) {
  on_ok_ = std::move(on_ok);
  InquiryText->SetText(question);
  InquiryIcon->SetSprite(std::move(icon));
  ButtonControl(true);
}

void Bar::ItemCameraControl(bool isShow) { PigSystem_GameDirector::Current->ItemInHand(isShow); }

void Bar::ButtonControl(bool states) {
  MasKObj->SetActive(states);
  InquiryUIObj->SetActive(states);
  if (!states) return;
  InquiryUIObj->SetLocalScale(0.7f);
  TweenScale(*InquiryUIObj, Vec3(1), 0.2f).SetEase(Ease::kOutBack);
}

void Bar::TouchOk() {
  ButtonControl(false);
  // The panel is closed and on_ok_ emptied before the action runs, so the action runs once per
  // question and may itself call Ask without having the new question wiped or hidden.
  CallIfSet(std::exchange(on_ok_, nullptr));
  CheckItemData();
}

void Bar::TouchNo() {
  // With no action left, TouchOk just closes the panel and refreshes the bar.
  on_ok_ = nullptr;
  TouchOk();
}

}  // namespace marl
