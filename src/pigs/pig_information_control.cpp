/*
 * Turns a pig's data and the player's stores into what the panels show: texts, rarity stars, the
 * food bar and the liked foods. Pig facts are looked up in PigDataManager on each call. The food
 * bar keeps its working count in the slot's own label, and "Save" writes that to OtherDataManager.
 * For liked foods, the popup and canvas methods settle the cases without a list, and otherwise
 * SetPigLikeFoodUIEvent fills the slots and may let one pop.
 */
#include "pigs/pig_information_control.h"

#include "content/loaders/model_loader.h"
#include "content/text/localization_manager.h"
#include "engine/animation/tween.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig/pig_rules.h"
#include "gamestate/pig_data_manager.h"
#include "ui/kit/place_text.h"

namespace marl {
namespace {

using Info = PigSystem_PigInfomationControl;

constexpr int kEatsAnything = 90;                         // "common"
constexpr int kHours = 42, kMinutes = 43, kSeconds = 44;  // "farm"

PigDataManager& PigStore() { return PigDataManager::GetInstance(); }
// An empty list means that the pig eats anything. The kind itself must be known, as value() has no
// fallback.
std::vector<int> LikedFoods(const PigData& pig) { return PigStore().GetPigAbout(pig.bType).value().eatable; }

}  // namespace

SpritePtr Rovo_CreateGenderData::Picture(int sex, std::string_view key) {
  // The start of the key is tested first, so "other_end" counts as rented, not paired. With no
  // mark the plain picture comes from "theme" instead of "pigs".
  const char* mark = key.starts_with("other") ? "_rented" : key.ends_with("_end") ? "_paired" : "";
  const char* gender = sex == PigData::kMale ? "male" : "female";
  return LoadSprite(fmt::format("{}/{}{}", *mark ? "pigs" : "theme", gender, mark));
}

SpritePtr Farm_CreateFoodItemData::Picture(int type) {
  if (type == food_type::kAnything) return LoadSprite("pigs/food_any");
  return LoadSprite(type == food_type::kHidden ? "pigs/food_hidden" : fmt::format("icons/icon_food{}", type));
}

// ---- Texts

std::string Info::GetPigNameData(const PigData& data) {
  // The name comes from the store by number, not from the data passed in; a pig the store lacks
  // shows the name of a default PigData.
  return PigStore().GetPigData(data.no).value_or(PigData()).name;
}

std::string Info::CallEatFrequency(const PigData& data) {
  return FormatTimes(data.food.empty() ? 0 : PigStore().GetEatCount(data.no));
}

std::string Info::PigBodyInfo(const PigData& data, std::string_view enmuKind) {
  // Any kind without "Life" in it asks for the weight.
  if (!Contains(enmuKind, "Life")) return FormatText("{0:0.0}kg", PigStore().GetPigWeight(data.no));
  // An arrival later than the device's clock counts as age zero, not as a negative time.
  const TimeSpan age = std::max(Clock::UtcNow() - DateTime::Parse(data.arrival), TimeSpan());
  // Days are folded into the hours: 2 days and 5 hours show as 53.
  const int hours = age.Days() * 24 + age.Hours();
  const bool with_seconds = Contains(enmuKind, "_Main");
  if (!with_seconds && !Contains(enmuKind, "_Shipment")) {
    return fmt::format("{:02} : {:02} : {:02}", hours, age.Minutes(), age.Seconds());
  }
  const std::string text =
      fmt::format("{:02} {} {:02} {}", hours, Tr("farm", kHours), age.Minutes(), Tr("farm", kMinutes));
  return with_seconds ? fmt::format("{} {:02} {}", text, age.Seconds(), Tr("farm", kSeconds)) : text;
}

float Info::CallFullValue(const PigData& data) { return static_cast<float>(PigStore().GetFullRate(data)); }

// ---- Rarity

int Info::KindClass(int bType) { return Rovo_LoadAssetBundleFBX::CheckPigEvent(bType); }
int Info::PigLevelStar(int bType) { return PigStore().GetPigAbout(bType).value().rare; }

Color Info::StarColor(bool is_special) {
  return is_special ? SetColorData(111, 193, 216, 255) : SetColorData(230, 130, 120, 255);
}

// With a rarity of 3 and five images, left runs 3, 2, 1 for the lit stars, then 0 and -1 for the
// empty ones. It drops in the colour line, after the sprite was chosen by the same value.
void Info::StarSystem(Images img, int btype) {
  const Color lit = StarColor(KindClass(btype) == kind_class::kEvent);
  for (int left = PigLevelStar(btype); const Ref<Image>& star : img) {
    star->SetSprite(LoadSprite(left > 0 ? "pigs/star" : "theme/star_empty"));
    star->SetColor(left-- > 0 ? lit : kWhite);
  }
}

// ---- The food bar

int Info::CheckFoodNum(int type) {
  // Being above zero, this count keeps the unlimited food from being greyed in CheckFoodAdd.
  return type == food_type::kUnlimited ? 2 : OtherDataManager::GetInstance().GetFoodNum(type);
}

void Info::FoodQuantityInitialization(std::span<const FoodSlot> slots) {
  // Slots have no type of their own: the first is type 1, the next type 2, so their order matters.
  // The type moves on only after the stock was read.
  for (int type = 1; const FoodSlot& slot : slots) {
    const int stock = CheckFoodNum(type);
    slot.quantity->SetText(type++ == food_type::kUnlimited ? "∞" : std::to_string(stock));
    CheckFoodAdd(stock, slot);
  }
}

// The label holds the count between calls. With 5 in stock and 3 shown, "Back" shows 4 and stops
// at 5, "NotSave" shows 2 and stops at 0, and neither touches the stock. The unlimited food leaves
// first, since its label is no number to parse.
void Info::FoodQuantityUpdate(const FoodSlot& slot, int type, std::string_view states) {
  if (type == food_type::kUnlimited) return;
  int shown = ParseInt(slot.quantity->GetText());
  if (states == "Back") shown = std::max(0, std::min(shown + 1, CheckFoodNum(type)));
  if (states == "NotSave") shown = std::max(0, shown - 1);
  if (states == "Save") OtherDataManager::GetInstance().SetFoodNum(type, shown);
  slot.quantity->SetText(std::to_string(shown));
  CheckFoodAdd(shown, slot);
}

// A food that has run out is greyed, but its slot stays visible and still takes taps.
void Info::CheckFoodAdd(int number, const FoodSlot& slot) {
  FoodUIUpdate(slot, true);
  slot.foodImage->SetColor(number != 0 ? kWhite : SetColorData(175, 175, 175, 255));
}

void Info::FoodUIUpdate(const FoodSlot& slot, bool states) {
  slot.btnPos->SetActive(states);
  slot.foodImage->takes_taps = states;
}

// ---- Liked foods

bool Info::FindLikeFood(const PigData& data, int type) {
  // A special entry replaces the ordinary list altogether. If it is empty the pig likes nothing,
  // while an empty ordinary list means that it likes everything.
  const EatSpecialData* special = ABInformation().CallClassSpecialPigEatData.Find(data.bType);
  const std::vector<int> liked = special ? special->SpecialData : LikedFoods(data);
  return (!special && liked.empty()) || std::ranges::count(liked, type) > 0;
}

bool Info::EatLikeFood(int id, int likeId) { return PigStore().IsFinishEat(id, likeId); }

// LikeKind is a position in the liked list, not a food type. Meals are held as text, hence the
// conversion; a liked food not among them gives the hidden type.
int Info::CheckPigDataFoodTable(const PigData& data, int LikeKind) {
  const int type = LikedFoods(data).at(LikeKind);
  return std::ranges::count(pig_rules::Meals(data), std::to_string(type)) > 0 ? type : food_type::kHidden;
}

SpritePtr Info::CheckPigEatLikeFood(const PigData& data, const std::vector<int>& likeId, int id) {
  // The condition runs first, so at() has checked the index before likeId[id] reads it.
  return Farm_CreateFoodItemData::Picture(EatLikeFood(data.no, likeId.at(id)) ? likeId[id] : food_type::kHidden);
}

Color Info::FoodImageColor(const PigData& data, int likeId) {
  // A food not yet finished shows at about half opacity, 125 of 255.
  return SetColorData(255, 255, 255, EatLikeFood(data.no, likeId) ? 255 : 125);
}

void Info::SetPigInfoPopupPigLikeFood(const PigData& data, Images foodImage, Object& FoodGroup, Text& FoodPromptMessage,
                                      std::string_view state) {
  const bool has_pictures = state != "legend" && !LikedFoods(data).empty();
  FoodGroup.SetActive(has_pictures);
  FoodPromptMessage.object().SetActive(!has_pictures);
  // The empty state makes FirstEatEndEffect return at once, so nothing pops in the popup.
  if (has_pictures) return SetPigLikeFoodUIEvent(data, foodImage, "", 0);
  FoodPromptMessage.SetText(state == "legend" ? kUnknown : Tr("common", kEatsAnything));
}

void Info::SetPigInfoCanvasPigLikeFood(const PigData& data, Images foodImage, std::span<const Ref<Object>> foodImagBG,
                                       std::string_view state, int foodType) {
  if (state == "legend" || LikedFoods(data).empty()) {
    // One picture is enough here, so the second background is hidden; the other backgrounds stay
    // as they were.
    foodImagBG[1]->SetActive(false);
    foodImage[0]->SetSprite(
        Farm_CreateFoodItemData::Picture(state == "legend" ? food_type::kHidden : food_type::kAnything));
    return;
  }
  // This has to come before the loop, which copies to each background whether its picture was just
  // shown or hidden. There must be at least as many pictures as backgrounds.
  SetPigLikeFoodUIEvent(data, foodImage, state, foodType);
  for (size_t slot = 0; slot < foodImagBG.size(); ++slot)
    foodImagBG[slot]->SetActive(foodImage[slot]->object().ActiveSelf());
}

void Info::SetPigLikeFoodUIEvent(const PigData& data, Images foodImage, std::string_view state, int foodType) {
  const std::vector<int> liked = LikedFoods(data);
  // Two liked foods and three images fill two slots and hide the third; liked foods beyond the
  // last image are not shown.
  const int shown = static_cast<int>(std::min(liked.size(), foodImage.size()));
  if (shown == 0) return;
  for (int slot = 0; slot < std::ssize(foodImage); ++slot) {
    Image& picture = *foodImage[slot];
    picture.object().SetActive(slot < shown);
    // Past this point the slot is also an index into liked, which a hidden slot would overrun.
    if (slot >= shown) continue;
    picture.SetSprite(Farm_CreateFoodItemData::Picture(liked[slot]));
    picture.SetColor(FoodImageColor(data, liked[slot]));
    FirstEatEndEffect(data, picture, CheckPigDataFoodTable(data, slot), state, foodType, shown);
  }
}

void Info::FirstEatEndEffect(const PigData& data, Image& ui, int id, std::string_view state, int foodType,
                             int foodQuantity) {
  // Pops only the picture of the food just named by foodType, and only while the meals do not
  // outnumber the pictures shown: with two shown, a pig with three meals pops no more. A food
  // missing from the meals arrives here as the hidden type.
  if (state.empty() || state == "legend" || id != foodType || std::ssize(pig_rules::Meals(data)) > foodQuantity) return;
  const Tween pop = Sequence(ui.object());
  // The steps take 0.9 seconds together, and 1 has to be last so that the picture ends at its
  // normal size.
  for (const float size : {3.f, 0.1f, 1.f})
    pop.Append(TweenScale(ui.object(), Vec3(size), 0.3f).SetEase(Ease::kOutQuint));
}

}  // namespace marl
