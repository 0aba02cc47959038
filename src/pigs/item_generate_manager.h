// The bar of items that are dragged onto a pig, and the question before one is used.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"
#include "engine/input/touch.h"
#include "pigs/pig_controller.h"

namespace marl {

// The item that follows the finger: a copy in the scene, drawn above everything by the camera of things in hand.
class PigSystem_ItemUIControl : public Component {
 public:
  Ref<Image> picture;
  Ref<Object> ColliderEffect;        // shown over a pig
  Ref<PigSystem_PigController> pig;  // under the finger

  // Hangs there, turned to the camera.
  void HangAt(Vec3 place);
  // Hangs over the finger's ground point; notes the pig under the finger.
  void Follow(Vec2 finger, float x_divisor, float z_divisor, float height);
};

class PigSystem_ItemGenerateManager : public Component {
 public:
  static constexpr int kVaccine = 2;

  static inline Ref<PigSystem_ItemGenerateManager> Instance;
  static inline bool IsDragItem = true, CanTouch = true;  // an item may be taken

  struct Slot {
    int item = 0;
    Ref<Object> root;  // shown while the item is owned
    Ref<Image> image;
    Ref<Text> ItemQuantityText;
    std::string InquiryContentData;  // the text file and key of its question
    int InquiryContent = 0;
  };

  // Set by the layout
  std::vector<Slot> slots;
  // Where the item hangs while carried: at this height, pulled from the finger's ground point towards the camera.
  // The pig it is used on is the one under the finger, so it hangs on the finger's ray: a quarter of the height
  // of the camera at the first view of the farm and of the square (about 6).
  float HungUpHight = 1.5f, SetMoveX = 4, SetMoveZ = 4;
  Ref<Object> ItemMainUI, InquiryUIObj, MasKObj;
  Ref<PigSystem_ItemUIControl> ItemObject;
  Ref<Text> InquiryText;
  Ref<Image> InquiryIcon;

  // Set by the scene: shows the pig's information after a use. In the square the pig has its new record by then.
  std::function<void(PigSystem_PigController& pig, Vec2 touch_pos)> OneTapEventForItem;

  bool IsCarrying() const { return dragged_ != nullptr; }
  void CheckItemData();
  void ErrorMessage(int code, const std::string& states = "");
  // Lends the question panel, as for deleting a food.
  void Ask(const std::string& question, SpritePtr icon, Action on_ok);
  void TouchOk();
  void TouchNo();
  // The stored record, with the flags that the square keeps in memory.
  static PigData CheckPigData(const PigData& originalData);

 private:
  void Awake() override;
  void Start() override;

  void FingerPosition(const Pointers& pointers);
  void MoveItem(const Pointers& pointers);
  void Release(const Pointers& pointers);
  void SaveItemData(const Slot& slot, PigSystem_PigController& pig, Vec2 touchPos);
  void UseItem(int item, Ref<PigSystem_PigController> pig, Vec2 touchPos);
  void ButtonControl(bool states);
  void ItemCameraControl(bool isShow);

  const Slot* dragged_ = nullptr;
  int finger_ = 0;
  Action on_ok_;
};

}  // namespace marl
