/*
 * Fills a list with one button per living farm pig and, when one is pressed, opens the panel that
 * changes that pig's kind. SetPigData has to run before OnClickPigKindSave: it remembers the pig's
 * number and builds target_list, through which the save turns a dropdown position back into a kind
 * number. Both read the pig afresh by its number, so no copy of it is kept between opening and
 * saving.
 */
#include "ui/developer/pig_editor.h"

#include "engine/base/text.h"
#include "gamestate/pig_data_manager.h"

namespace marl {
namespace {

PigDataManager& Pigs() { return PigDataManager::GetInstance(); }

bool HasOnlyArrivalCodes(const PigAboutData& kind) {
  // Each piece between spaces has to parse as a number: "3 12" passes, "3 x" does not.
  return std::ranges::all_of(Split(kind.arrival_place, ' '),
                             [](const std::string& code) { return TryParseInt(code).has_value(); });
}

}  // namespace

void PigEditScrollViewController::OnEnable() {
  DestroyChildren(*content);
  for (const auto& [no, pig] : Pigs().GetAllPigData(PigState::ALIVE, PigPlace::FARM)) {
    // Equal nType and bType mark a pig that the young list leaves out.
    if (young_only && pig.nType == pig.bType) continue;
    const std::string name = pig.name.empty() ? Pigs().GetPigAbout(pig.bType).value_or(PigAboutData()).name : pig.name;
    BuildPigButton(*content, name)->on_click.Add(this, [this, pig_no = pig.no] {
      modal_panel->object().SetActive(true);
      modal_panel->SetPigData(pig_no, young_only);
    });
  }
}

void EditPigInfoController::SetPigData(int pig_no, bool as_young) {
  as_young_ = as_young;
  const std::optional<PigData> pig = Pigs().GetPigData(pig_no);
  if (!pig) return;
  target_pig_no = pig_no;
  const TimeSpan age = TimeSpan::FromSeconds(std::max(0., Util::PastGmtTimeCheck(pig->arrival)));
  // Days are folded into the hours, so 2 days and 3 hours show as 51:00:00.
  text_past_time->SetText(
      fmt::format("{:02}:{:02}:{:02}", age.Days() * 24 + age.Hours(), age.Minutes(), age.Seconds()));
  text_name->SetText(pig->name);

  std::vector<std::string> names;
  target_list.clear();
  int selected = 0;
  for (const PigAboutData& kind : gamestate::Store().GetAllPigAbout(false)) {
    if (!HasOnlyArrivalCodes(kind)) continue;
    // The size before the push is the position this kind is about to take. If the pig's kind is
    // not listed, the first entry stays selected.
    if (kind.pig_no == pig->bType) selected = std::ssize(names);
    names.push_back(fmt::format("{}：{}", kind.pig_no, Replace(kind.name, "@", " ")));
    target_list.push_back(kind.pig_no);
  }
  pig_list->SetOptions(std::move(names));
  pig_list->SetValue(selected);
}

void EditPigInfoController::OnClickPigKindSave(Source source) {
  const std::optional<int> kind_no =
      source == Source::kDropdown ? target_list.at(pig_list->Value()) : TryParseInt(PigInputField->GetText());
  const std::optional<PigAboutData> kind = kind_no ? Pigs().GetPigAbout(*kind_no) : std::nullopt;
  std::optional<PigData> pig = Pigs().GetPigData(target_pig_no);
  if (!kind || !pig) return;
  if (source == Source::kTyped) PigInputField->SetText(kind->name);

  if (as_young_) {
    const auto old_base = PigDataManager::YoungBase(Pigs().GetPigAbout(pig->bType).value_or(PigAboutData()));
    const auto new_base = PigDataManager::YoungBase(*kind);
    if (!old_base || !new_base) return;
    // Moves nType by the distance between the two bases, which keeps its offset: 205 with bases
    // 200 and 310 becomes 315.
    pig->nType += *new_base - *old_base;
  } else {
    pig->nType = *kind_no;
  }
  pig->bType = *kind_no;
  Pigs().SetPigData(*pig);
}

}  // namespace marl
