// Turns a pig's record into the texts, stars and pictures that the screens show. It keeps no state.
#pragma once

#include <span>
#include <string>

#include "datastore/records.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/text.h"

namespace marl {

namespace food_type {
inline constexpr int kAnything = 0;  // only a picture
inline constexpr int kUnlimited = 1;
inline constexpr int kCount = 8;
inline constexpr int kHidden = 9;  // only a picture
}  // namespace food_type

// What Rovo_LoadAssetBundleFBX::CheckPigEvent says of a kind.
namespace kind_class {
inline constexpr int kLegend = 2, kEvent = 3;
}

struct Rovo_CreateGenderData {
  // Keys: "mating_no", "mini" (may pair); "mating_end", "mini_end" (has paired); "other_no", "other_mini" (rented).
  static SpritePtr Picture(int sex, std::string_view key);
};

struct Farm_CreateFoodItemData {
  static SpritePtr Picture(int type);
};

class PigSystem_PigInfomationControl : public Component {
 public:
  using Images = std::span<const Ref<Image>>;

  static constexpr char kUnknown[] = "？？？？？";
  static Color SetColorData(int r, int g, int b, int a) { return Color(r, g, b, a) / 255.f; }

  // Texts. `enmuKind` is "Life", "Life_Main", "Life_Shipment", or else asks for the weight.
  static std::string GetPigNameData(const PigData& data);
  static std::string CallEatFrequency(const PigData& data);
  static std::string PigBodyInfo(const PigData& data, std::string_view enmuKind);

  // Fullness, as a percentage and as a share
  static float CallFullValue(const PigData& data);
  static float FullCheckForUI(const PigData& data) { return CallFullValue(data) / 100; }

  // Rarity
  static int KindClass(int bType);
  static int PigLevelStar(int bType);
  static int PigLevelStar(const PigData& data) { return PigLevelStar(data.bType); }
  static void StarSystem(Images img, int btype);
  static Color StarColor(bool is_special);

  // The food bar. `states` is "NotSave" (one taken), "Back" (one returned) or "Save".
  struct FoodSlot {
    Ref<Text> quantity;
    Ref<Object> btnPos;
    Ref<Image> foodImage;
  };
  static int CheckFoodNum(int type);
  static void FoodQuantityInitialization(std::span<const FoodSlot> slots);
  static void FoodQuantityUpdate(const FoodSlot& slot, int type, std::string_view states);
  static void CheckFoodAdd(int number, const FoodSlot& slot);
  static void FoodUIUpdate(const FoodSlot& slot, bool states);

  // Liked foods. `state` is "legend", "eatEnd" (a meal of `foodType` has just ended) or empty.
  static bool FindLikeFood(const PigData& data, int type);
  static bool EatLikeFood(int id, int likeId);
  static int CheckPigDataFoodTable(const PigData& data, int LikeKind);
  static SpritePtr CheckPigEatLikeFood(const PigData& data, const std::vector<int>& likeId, int id);
  static Color FoodImageColor(const PigData& data, int likeId);
  static void SetPigInfoPopupPigLikeFood(const PigData& data, Images foodImage, Object& FoodGroup,
                                         Text& FoodPromptMessage, std::string_view state);
  static void SetPigInfoCanvasPigLikeFood(const PigData& data, Images foodImage,
                                          std::span<const Ref<Object>> foodImagBG, std::string_view state,
                                          int foodType);
  static void SetPigLikeFoodUIEvent(const PigData& data, Images foodImage, std::string_view state, int foodType);
  static void FirstEatEndEffect(const PigData& data, Image& ui, int id, std::string_view state, int foodType,
                                int foodQuantity);
};

// For screens that do not derive from it: `GetPigInfomation::PigBodyInfo(pig, "Life_Shipment")`.
using GetPigInfomation = PigSystem_PigInfomationControl;

}  // namespace marl
