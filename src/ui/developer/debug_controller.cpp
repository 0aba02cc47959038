/*
 * Carries out what the testers' panel asks for. SaveValue and the gift methods turn typed or
 * chosen input into changes of the save, and the rank methods build on AllShipment, which fills
 * the pig book with shipped pigs. ShowOnly is the one place that switches panels. The two small
 * controls at the end hand the held hour to the lighting and the number of passes to
 * Rovo_AutoChangeScene.
 */
#include "ui/developer/debug_controller.h"

#include <csignal>
#include <cstdlib>

#include "datastore/numbers.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/scene/scenes.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig_data_manager.h"
#include "gamestate/scene_names.h"
#include "gamestate/upcalls.h"
#include "ui/developer/auto_change_scene.h"
#include "ui/features/owner_card_controller.h"
#include "ui/features/popup_message_controller.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/popups/info_canvas_controller.h"
#include "ui/scenes/change_scene.h"
#include "ui/upcalls.h"

namespace marl {
namespace {

using gamestate::Store;

constexpr int kNotANumberError = 90;

OtherDataManager& Goods() { return OtherDataManager::GetInstance(); }

void Refuse(InputField& field) {
  field.SetText("");
  Messages().ShowError(kNotANumberError);
}

// An empty result means that the field is already cleared and the error shown, so a caller only
// has to stop.
std::optional<int> ReadOrRefuse(InputField& field) {
  const std::optional<int> number = TryParseInt(field.GetText());
  if (!number) Refuse(field);
  return number;
}

void AddOne(int item_no) { Goods().SetUserItemNum(item_no, Goods().GetUserItemNum(item_no) + 1); }

// The large and small fillings take the kind's own limits, and the bred one 20 plus a few tenths.
// The plain one adds 200 to that for kind 50, making at least 220, and 40 for kinds 7, 143 and
// 904, making at least 60.
double FillingWeight(DebugController::Filling type, const PigAboutData& kind) {
  using enum DebugController::Filling;
  const double weight = Random().Range(0, 10) * 0.1 + 20;
  if (type == kLarge) return kind.bigRange;
  if (type == kSmall) return kind.minRange;
  if (type == kBred) return weight;
  const int no = kind.pig_no;
  return weight + (no == 50 ? 200 : no == 7 || no == 143 || no == 904 ? 40 : 0);
}

}  // namespace

void DebugController::Start() {
  // Shows the value kept from an earlier visit to the panel; the static outlives this component.
  PlantDebugGrowingMode->SetOnSilently(CanPlantDebugGrowing);
  PlantDebugGrowingMode->on_changed.Add(this, [](bool on) { CanPlantDebugGrowing = on; });
  ShowOnly(edit_value_panel);
  // The order matters: SaveValue takes the position plus one as the seed's number, so "cereal" is
  // 1 and "truffle" 8.
  seed_list->SetOptions({"cereal", "vege mix", "potato", "corn", "herb", "acorn", "高級mix", "truffle"});
  std::vector<std::string> tutorials;
  for (const int no : Store().GetTutorialDataList()) tutorials.push_back(std::to_string(no));
  tutorial_list->SetOptions(std::move(tutorials));
}

void DebugController::Update() {
  // The countdown runs only once the test is on. It starts at 0, so the first update after that
  // throws, and then 60 updates pass before each further throw.
  if (!isTestCrash || updatesBeforeException-- > 0) return;
  // Set before the throw, as nothing after it runs; otherwise the next update would throw again.
  updatesBeforeException = 60;
  throw std::runtime_error("test exception please ignore");
}

void DebugController::SaveValue(Value value) {
  switch (value) {
    case Value::kPoints:
      if (const auto points = ReadOrRefuse(*save_point_field)) {
        Goods().SetPoint(OtherDataManager::PointType::ADD_POINT, *points);
      }
      break;
    case Value::kRank:
      if (const auto typed = ReadOrRefuse(*save_rank_field)) {
        // A rank out of range is moved to the nearest end: 0 is saved as 1, and 9 as 7.
        const int rank = std::clamp(*typed, 1, 7);
        Store().SetUserDefaultInt("rank", rank);
        CommonUIManager::Instance->CheckRanknig();
        if (rank > 1) gamestate::upcalls().ShowRankPopup(rank, [] {});
      }
      break;
    case Value::kSeeds:
      // Unlike points and rank, text that isn't a number is dropped here with no message, and the
      // field keeps it.
      IgnoreErrors([&] { Goods().SetSeedNum(seed_list->Value() + 1, ParseInt(save_seed_field->GetText())); });
      break;
    case Value::kOwnerCard: OwnerCardController::ShowOwnerCard(0, true); break;
    case Value::kTutorial:
      // The options are the tutorials' numbers as text, so the chosen one is parsed back. With an
      // empty list `at` throws, which is ignored like a bad number.
      IgnoreErrors([&] { Store().DeleteTutorial(ParseInt(tutorial_list->Options().at(tutorial_list->Value()))); });
  }
}

void DebugController::AddMushroom(int type) {
  const int item_no = item::kMushroomPack + type;
  // A type that leads outside the mushrooms does nothing, so no other item can be given by this
  // way.
  if (item_no < item::kFirstMushroom || item_no > item::kLastMushroom) return;
  if (!IgnoreErrors([&] { AddOne(item_no); })) Refuse(*save_point_field);
}

void DebugController::SaveHuntTicket() { AddOne(item::kExchangeTicket); }

void DebugController::AllShipment(Filling type) {
  const std::string now = gamestate::UtcNowText();
  // One transaction holds the whole run over the six volumes. Every call creates one more pig for
  // each entry whose kind is known, so repeated calls add up.
  Store().Transaction([&] {
    for (int volume = 1; volume <= 6; ++volume) {
      for (const PigStarInfo& entry : Store().GetListMapAbout(volume, 0)) {
        const std::optional<PigAboutData> kind = PigDataManager::GetInstance().GetPigAbout(entry.pig_no);
        if (!kind) continue;
        if (type == Filling::kBred) Goods().SetBleedingComplete(entry.pig_no);
        PigData pig{.arrival = now,
                    .bType = entry.pig_no,
                    .nType = entry.pig_no,
                    .weight = FillingWeight(type, *kind),
                    .isAlive = 1,
                    .placeIn = now};
        // The pig is stored alive first, then the same record is stored again as shipped, with one
        // time for arrival and shipment.
        Store().CreatePigData(pig);
        pig.shipment = now;
        pig.isAlive = 0;
        Store().SetPigData(pig);
      }
    }
  });
}

void DebugController::ChangeRank6() {
  for (int round = 0; round < 3; ++round) AllShipment(Filling::kPlain);
  Store().Transaction([] {
    // Both ends count: 101 entries, with numbers from 36 to 136.
    for (int i = 0; i <= 100; ++i) Store().RegBleedingHistory(i + 36, i + 36, 10.1, 10.1, 3, "pelmo", i);
  });
}

void DebugController::ChangeRank7() {
  // Comes on top of rank 6, so a known kind ends up with six shipped pigs for each entry: three
  // plain, one large, one small and one bred.
  ChangeRank6();
  for (const Filling type : {Filling::kLarge, Filling::kSmall, Filling::kBred}) AllShipment(type);
  int badge_no = 0;
  // A count belongs to a badge by its position: badge 1 gets 100, badge 11 gets 3 and badge 13
  // gets 0. Inserting one shifts all those after it. Every badge is also marked as won.
  for (const int count : {100, 500, 200, 30, 365, 100, 500, 500, 100, 100, 3, 100, 0}) {
    Store().SetBadgeCount(++badge_no, count);
    Store().SetBadgeGet(badge_no, true);
  }
}

void DebugController::ChangeLoginDate(int minus_value) {
  // A positive number goes back in time: 1 makes the last login yesterday.
  Store().SetUserDefault("lastLoginDate", Clock::Now().AddDays(-minus_value).ToString());
}

void DebugController::ChangePanel(const std::string& panel_name) {
  // An unknown name gives a null panel, which hides all of them.
  ShowOnly(panel_name == "value"      ? edit_value_panel
           : panel_name == "pig"      ? edit_pig_panel
           : panel_name == "pigchild" ? edit_pigchild_panel
                                      : nullptr);
}

void DebugController::ShowOnly(const Ref<Object>& panel) {
  // Each reference is used without a check, so the layout must set all eight before Start calls
  // this. The pig editor is among them, so changing the page also closes it.
  for (const Ref<Object>& each : {edit_value_panel, edit_pig_panel, edit_pigchild_panel, modal_panel,
                                  edit_auto_change_scene, DBConverter, UseUserDB, DBDayNightTime}) {
    each->SetActive(each == panel);
  }
}

void DebugController::FuncTest() { ui::upcalls().ShowEventPopup(); }

void DebugController::ShowATTPopup(int type) {
  if (type == 2) return PopupMessageController::ShowReRequestAllowTrackingPopup();
  if (type == 3) return PopupMessageController::ShowReRequestAllowTrackingPopupForOld();
  PopupMessageController::ShowRequestAllowTrackingPopup();
}

void DebugController::BackToTitle() { Scenes::Load(scene_name::kMap); }
void DebugController::GotoCheckFBX() { ChangeSceneTest(scene_name::kCheckFBX); }
void DebugController::ChangeSceneTest(const std::string& scene_name) { ChangeScene::instance->Change(scene_name); }

void DebugController::ForceAbort() { std::abort(); }
void DebugController::ForceFatalError() { std::raise(SIGSEGV); }

// Runs each time the page is shown, so the switch follows the lighting's present state.
void Debug_DayNightControl::OnEnable() { OpenDayNight->SetOnSilently(ui::upcalls().IsHourHeld()); }

void Debug_DayNightControl::SaveInputHour() {
  // An empty field means hour 0, but text that isn't a number is refused and leaves the lighting
  // as it is. Hours are clamped, so 30 becomes 23.
  const std::optional<int> hour = InputHour->GetText().empty() ? 0 : ReadOrRefuse(*InputHour);
  if (hour) ui::upcalls().SetHour(OpenDayNight->IsOn(), std::clamp(*hour, 0, 23));
}

void Debug_AutoChangeSceneControl::SaveChangeCount() {
  const std::optional<int> passes = ReadOrRefuse(*AutoChangeScene_InputField);
  // Without a valid number the switch isn't applied either; both settings change together.
  if (!passes) return;
  Rovo_AutoChangeScene::Instance()->SaveChangeSceneNum = *passes;
  Rovo_AutoChangeScene::Instance()->IsOpenAutoChangeScene = AutoChangeScene_Toggle->IsOn();
}

}  // namespace marl
