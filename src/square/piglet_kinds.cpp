/*
 * Turns the kinds of two parents into a list of possible piglets with their rates, and draws one
 * of them at a birth. GetPigletbTypeList gathers the stored matches, then the built-in mix for two
 * plain parents, then the player's own recipes, and falls back on a single built-in result when
 * these gave no row. GetPigletbType finds the father among the stored pairs, asks for that list
 * and lets KindAtRoll choose. GetPairList goes the other way, from one kind to its partners.
 */
#include "square/piglet_kinds.h"

#include "content/settings/data_assets.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "gamestate/pig_data_manager.h"

namespace marl::square {
namespace {

using gamestate::Store;

constexpr int kFruitKinds[] = {18, 20, 34, 49, 64, 95, 139, 140}, kChildOfFruits = 141;
constexpr int kDominantKind = 29, kChildOfDominant = 44;
constexpr Outcome kSurprises[] = {{143, 20}, {164, 20}};
constexpr int kRateBesideSurprises = 60;
constexpr int kByParent = 1, kKnownToAll = 1;

bool IsPlain(int kind) { return kind >= 1 && kind <= 5; }
bool IsFruit(int kind) { return std::ranges::count(kFruitKinds, kind) > 0; }

// The plain kind whose piglets look like those of this kind.
int PlainRelative(int kind) {
  constexpr std::string_view kForms[] = {"700", "704", "708", "712", "716"};
  // The first three characters of no_young name the young model, which the settings may swap for
  // another. Its place in kForms gives the plain kind: "708" has index 2 and so means kind 3. A
  // form that is not in the list counts as kind 1.
  const std::string young = Store().GetPigAbout(kind).value().no_young;
  if (young.size() < 3) throw std::runtime_error(fmt::format("kind {} has no young form", kind));
  const std::string own = "Pig" + young.substr(0, 3);
  const std::string model = ModelSettings().CallClassSpecialPigData.SpecialPigGrowingData.ValueOr(own, own);
  const auto form = std::ranges::find(kForms, Replace(model, "Pig", ""));
  return form == std::end(kForms) ? 1 : static_cast<int>(form - kForms) + 1;
}

std::optional<int> PartnerOf(int kind, int first, int second) {
  // In a match of a kind with itself, the partner is the kind itself.
  if (kind == first) return second;
  return kind == second ? std::optional(first) : std::nullopt;
}

std::optional<int> PartnerOf(int kind, const StringMap& row) {
  // A recipe may have no row in the store, and at() would throw on the empty map.
  if (row.empty()) return std::nullopt;
  return PartnerOf(kind, ParseInt(row.at("pair_pigKind1")), ParseInt(row.at("pair_pigKind2")));
}

std::vector<StringMap> OwnRecipes(bool without_legends) {
  std::vector<StringMap> rows;
  for (const auto& [no, kind] : PigDataManager::GetInstance().GetAllMyRecipe(without_legends)) {
    rows.push_back(Store().GetBleedingAbout(no));
  }
  return rows;
}

}  // namespace

std::vector<Outcome> GetPigletbTypeList(const PigData& mother, int father_kind, bool isAll) {
  Outcome fallback{PlainRelative(mother.bType), 100};
  if (IsFruit(mother.bType) && IsFruit(father_kind)) fallback.pigKind = kChildOfFruits;
  // Exactly one parent must be of the dominant kind; two of them get the plain relative of the
  // mother.
  if ((mother.bType == kDominantKind) != (father_kind == kDominantKind)) fallback.pigKind = kChildOfDominant;

  std::vector<Outcome> outcomes;
  const auto add_matches = [&](const std::vector<StringMap>& rows) {
    for (const StringMap& row : rows) {
      // An empty optional differs from any number, so rows without this mother's kind are skipped
      // here too.
      if (PartnerOf(mother.bType, row) != father_kind) continue;
      outcomes.push_back({ParseInt(row.at("pigKind")), ParseInt(row.at("rate"))});
    }
  };
  add_matches(Store().GetBleedingAboutList(mother.bType, kByParent, kKnownToAll).value());
  if (isAll && IsPlain(mother.bType) && IsPlain(father_kind)) {
    outcomes.push_back({fallback.pigKind, kRateBesideSurprises});
    outcomes.insert(outcomes.end(), std::begin(kSurprises), std::end(kSurprises));
  }
  add_matches(OwnRecipes(false));
  if (outcomes.empty()) outcomes.push_back(fallback);
  return outcomes;
}

int KindAtRoll(std::span<const Outcome> outcomes, int roll) {
  // Each rate takes its share off the roll, so the order of the list counts. With rates 60, 20 and
  // 20, a roll of 60 gives the first kind, 61 to 80 the second and 81 the third. With a single sum
  // of 70, a roll of 71 gives 0.
  for (const Outcome& outcome : outcomes) {
    roll -= outcome.rate;
    if (roll <= 0) return outcome.pigKind;
  }
  return 0;
}

int GetPigletbType(const PigData& mother) {
  int father_no = 0, father_kind = 0;
  for (const StringMap& pair : Store().GetPairs()) {
    if (ParseInt(pair.at("mother_no")) != mother.no) continue;
    father_no = ParseInt(pair.at("father_no"));
    father_kind = ParseInt(pair.at("father_kind"));
  }
  if (father_no == 0 || father_kind == 0) return 0;
  const std::vector<Outcome> outcomes = GetPigletbTypeList(mother, father_kind, true);
  // A lone outcome is certain, whatever its rate says.
  return outcomes.size() == 1 ? outcomes[0].pigKind : KindAtRoll(outcomes, Random().Range(1, 100));
}

std::vector<int> GetPairList(int kind) {
  std::vector<int> partners;
  const auto add = [&](std::optional<int> partner) {
    if (partner) partners.push_back(*partner);
  };
  for (const IntMap& pair : Store().GetBleedingPairAbout(kind)) {
    add(PartnerOf(kind, pair.at("pair_pigKind1"), pair.at("pair_pigKind2")));
  }
  for (const StringMap& recipe : OwnRecipes(true)) add(PartnerOf(kind, recipe));
  return partners;
}

bool GetBleedingOther(int kind) { return IsPlain(kind) || IsFruit(kind) || kind == kDominantKind; }

}  // namespace marl::square
