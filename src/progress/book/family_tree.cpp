/*
 * Fills the back of a card with the ways to breed a kind. BreedSetting turns the recipes into
 * tabs, marks the completed ones and shows the first; ShowTab then switches between a pair of
 * parents and the kind alone with a hint. ShowLocked replaces all this for a kind whose recipe may
 * not be seen. The show methods read kind_, so one of the two entry methods must have run first.
 */
#include "progress/book/family_tree.h"

#include "content/loaders/icons.h"
#include "content/text/localization_manager.h"
#include "gamestate/pig_data_manager.h"
#include "progress/book/book_spread.h"

namespace marl {
namespace {

// These come of many more pairs than their recipe names, which a second tab explains.
constexpr int kHalfWild = 44, kFruitSalad = 141;

PigDataManager& Pigs() { return PigDataManager::GetInstance(); }
bool IsShipped(int kind) { return Pigs().GetPigShipmentSum(kind) > 0; }
bool IsCross(int kind) { return kind >= 800 && kind < 900; }
void ShowIcon(Ref<Image> image, int kind) { Rovo_Pig2DImageData::Instance().SetPigIconImage(image, kind, true); }

void ShowPortrait(const FamilyTree::Portrait& portrait, int kind) {
  ShowIcon(portrait.image, kind);
  portrait.name->SetText(CheckPigName(kind));
}

}  // namespace

// A tab with a pair is complete when the kind has been bred from that pair and both parents have
// been shipped; the hint tab is complete once the kind itself has been shipped. The result is true
// only if each tab shown is complete.
bool FamilyTree::BreedSetting(int kind) {
  kind_ = kind;
  tabs_.clear();
  for (const auto& [first, second] : Pigs().GetBleedingInfo(kind)) tabs_.push_back(Pair{first.pig_no, second.pig_no});
  // An absent pair stands for the hint tab. Adding one when there are no recipes also keeps tabs_
  // from being empty, which ShowTab(0) below depends on.
  if (tabs_.empty() || kind == kHalfWild || kind == kFruitSalad) tabs_.emplace_back();

  bool all_complete = true;
  for (size_t i = 0; i < TagArray.size(); ++i) {
    const Tab& tab = TagArray[i];
    tab.toggle->object().SetActive(i < tabs_.size());
    if (i >= tabs_.size()) continue;
    const std::optional<Pair> pair = tabs_[i];
    const bool complete =
        pair ? Pigs().GetBleedingNum((*pair)[0], (*pair)[1], kind) > 0 && std::ranges::all_of(*pair, IsShipped)
             : IsShipped(kind);
    tab.caption->SetText(pair ? Tr("book", 1014, i + 1) : Tr("book", 1015));
    tab.complete_mark->SetActive(complete);
    all_complete &= complete;
  }
  // The toggle's own handler plays a click and shows the tab, so the first toggle is set silently
  // and its tab is shown directly.
  TagArray.front().toggle->SetOnSilently(true);
  ShowTab(0);
  return all_complete;
}

// Leaves tabs_ empty and hides the toggles, since ShowTab would throw on its checked access.
void FamilyTree::ShowLocked(int kind) {
  kind_ = kind;
  tabs_.clear();
  for (const Tab& tab : TagArray) tab.toggle->object().SetActive(false);
  Diagram->SetText(Tr("book", 1008));
  ShowAlone(Tr("book", 1013));
}

void FamilyTree::ShowTab(int index) {
  // Tabs are counted from 0 but titled from 1.
  Diagram->SetText(Tr("book", 14) + std::to_string(index + 1));
  if (tabs_.at(index)) return ShowPair(*tabs_[index]);
  const std::string comment = Pigs().GetBleedComment(kind_);
  ShowAlone(comment.empty() ? Tr("book", 1016) : comment);
}

void FamilyTree::ShowAlone(const std::string& memo) {
  alone_panel->SetActive(true);
  pair_panel->SetActive(false);
  ShowPortrait(alone, kind_);
  BreedingMemo->SetText(memo);
}

// The child stays unnamed until it has been bred from this very pair; having bred it from another
// pair does not reveal it here.
void FamilyTree::ShowPair(Pair pair) {
  alone_panel->SetActive(false);
  pair_panel->SetActive(true);
  const bool has_bred = Pigs().GetBleedingNum(pair[0], pair[1], kind_) > 0;
  Rovo_Pig2DImageData::Instance().SetBreedingPigIconImage(child.image, kind_, has_bred);
  child.name->SetText(has_bred ? Pigs().GetPigAbout(kind_).value_or(PigAboutData{}).name : "????");

  // When just one parent is a cross it goes second, so {812, 5} is shown as {5, 812}; two crosses
  // keep their order. The pair is a copy, so tabs_ keeps the recipe's order.
  if (IsCross(pair[0]) && !IsCross(pair[1])) std::swap(pair[0], pair[1]);
  for (size_t i = 0; i < pair.size(); ++i) {
    ShowPortrait(parents[i], pair[i]);
    // The decltype only names the list's type and makes an empty one without a call, so a parent
    // that is not a cross gets no grandparents.
    const auto recipes = IsCross(pair[i]) ? Pigs().GetBleedingInfo(pair[i]) : decltype(Pigs().GetBleedingInfo(0))();
    parents[i].ancestry->SetActive(!recipes.empty());
    if (recipes.empty()) continue;
    // A cross may have several recipes; its first one supplies the grandparents.
    ShowIcon(parents[i].grandparents[0], recipes.front().first.pig_no);
    ShowIcon(parents[i].grandparents[1], recipes.front().second.pig_no);
  }
}

}  // namespace marl
