/*
 * Lays out the developers' scene: a menu on the left, a sheet that holds the pages, and the pig
 * editor over both. BuildDebugScene puts a DebugController on the canvas, and each Build function
 * makes one page and returns its root, which is stored in the controller so that ShowOnly can
 * switch between them. Fields and lists that the controller reads are stored the same way, while
 * buttons call its methods. The converter, import, lighting and cycling pages carry components of
 * their own.
 */
#include "engine/render/camera.h"
#include "gamestate/db_converter.h"
#include "gamestate/scene_names.h"
#include "gamestate/using_user_db_controller.h"
#include "ui/developer/auto_change_scene.h"
#include "ui/developer/debug_controller.h"
#include "ui/developer/pig_editor.h"
#include "ui/kit/camera_crop.h"
#include "ui/overlay/canvas_order.h"
#include "ui/sound/button_sound_control.h"
#include "ui/theme.h"

namespace marl {
namespace {

using namespace theme;
using Debug = DebugController;

constexpr float kControlHeight = 92;

// The bare numbers handed to Line, Act and the menu's entries end up here, as keys of the
// "developer" words.
Words Dev(int key) { return {"developer", key}; }

// A titled line of controls.
Object& Line(Node column, int title_key) {
  // The title is already in the row that is returned, so the controls that a caller adds follow it
  // in the order of the calls.
  Object& line = Row(column, Height(kControlHeight), {.gap = 14, .align = anchor::kLeft});
  LeftLabel(line, Dev(title_key), Size(230, kControlHeight), 34, kQuiet);
  return line;
}

void Act(Node line, const std::string& name, Words words, const Handler& handler, Tone tone = kInfo) {
  TextButton(line, "Btn_" + name, tone, std::move(words), Size(228, kControlHeight), handler);
}

Ref<InputField> Field(Node line, const char* name, float width = 228) {
  return TextInput(line, name, "", Size(width, kControlHeight));
}

Object& BuildValues(Ref<Debug> debug, Node parent) {
  using enum Debug::Value;
  using enum Debug::Filling;
  const auto list = ScrollList(parent, "Values");
  Object& column = *list->content;
  // Makes a button's handler for one value. Both captures are copies, because the handler runs
  // long after BuildValues has returned.
  const auto saves = [debug](Debug::Value value) { return [debug, value] { debug->SaveValue(value); }; };

  Object& points = Line(column, 10);
  debug->save_point_field = Field(points, "PointField");
  Act(points, "SavePoints", Dev(9), saves(kPoints), kMain);
  Object& rank = Line(column, 11);
  debug->save_rank_field = Field(rank, "RankField");
  Act(rank, "SaveRank", Dev(9), saves(kRank), kMain);
  Act(rank, "Rank6", Dev(12), [] { Debug::ChangeRank6(); });
  Act(rank, "Rank7", Dev(13), [] { Debug::ChangeRank7(); });
  Object& seeds = Line(column, 14);
  // Left empty here, like the tutorial list below: DebugController::Start fills both, so their
  // options must not be read before it.
  debug->seed_list = Choice(seeds, "SeedList", {}, Size(350, kControlHeight));
  debug->save_seed_field = Field(seeds, "SeedField");
  Act(seeds, "SaveSeeds", Dev(9), saves(kSeeds), kMain);
  Object& tutorials = Line(column, 15);
  debug->tutorial_list = Choice(tutorials, "TutorialList", {}, Size(228, kControlHeight));
  Act(tutorials, "Rearm", Dev(16), saves(kTutorial), kMain);

  Object& gifts = Line(column, 17);
  for (int type = 1; type <= 5; ++type) {
    // Types 1 to 5 show icons 55 to 59. The same type goes to AddMushroom, which adds it to its
    // own base number, so the picture and the gift depend on each other only through this loop.
    RoundButton(gifts, fmt::format("Btn_Mushroom{}", type), kCream, fmt::format("icons/icon_item{}", 54 + type),
                Size(kControlHeight, kControlHeight), [debug, type] { debug->AddMushroom(type); });
  }
  RoundButton(gifts, "Btn_Ticket", kCream, "icons/icon_item26", Size(kControlHeight, kControlHeight),
              &Debug::SaveHuntTicket);
  Object& book = Line(column, 18);
  for (const Debug::Filling type : {kPlain, kLarge, kSmall, kBred}) {
    const int no = static_cast<int>(type);
    // The captions follow the enum's numbers: kPlain is 1 and takes key 19, kBred is 4 and takes
    // key 22. A changed order in Filling would mix up the captions.
    Act(book, fmt::format("Fill{}", no), Dev(18 + no), [type] { Debug::AllShipment(type); });
  }
  Object& login = Line(column, 23);
  Act(login, "Yesterday", Dev(24), [] { Debug::ChangeLoginDate(1); });
  Act(login, "LastWeek", Dev(25), [] { Debug::ChangeLoginDate(7); });
  // Only the reference is kept here; Start sets the switch's state and listens to it.
  debug->PlantDebugGrowingMode = Switch(Line(column, 26), "QuickCrops");

  Object& popups = Line(column, 27);
  // Goes through SaveValue like the buttons above, though this value opens the owner's card and
  // reads no field.
  Act(popups, "OwnerCard", Dev(28), saves(kOwnerCard));
  Act(popups, "Event", Dev(29), [] { Debug::FuncTest(); });
  Object& scenes = Line(column, 30);
  // Despite its name, BackToTitle opens the map, and does so through Scenes directly, while the
  // next two buttons go through ChangeScene.
  Act(scenes, "ToMap", {"overlay", 1}, [] { Debug::BackToTitle(); }, kGo);
  Act(scenes, "ToModels", Dev(31), [] { Debug::GotoCheckFBX(); }, kGo);
  Act(scenes, "ToLoading", Dev(32), [] { Debug::ChangeSceneTest(scene_name::kLoading); }, kGo);
  Object& crashes = Line(column, 33);
  // Only sets a mark, so the exception is thrown from the controller's next Update and not from
  // the tap. The other two raise their fault within the tap.
  Act(crashes, "Exception", Dev(34), &Debug::ForceException, kDanger);
  Act(crashes, "Abort", Dev(35), [] { Debug::ForceAbort(); }, kDanger);
  Act(crashes, "Fatal", Dev(36), [] { Debug::ForceFatalError(); }, kDanger);
  return list->object();
}

Ref<EditPigInfoController> BuildPigEditor(Object& canvas) {
  using Editor = EditPigInfoController;
  // Hidden until a pig is chosen, and built on a group of its own so that the dimmer and the popup
  // show and hide together.
  const auto editor = Hidden(Group(canvas, "PigEditor")).Add<Editor>();
  Dimmer(editor);
  const PopupFrame frame = Popup(editor, {.size = {1240, 600}, .title = Dev(37), .close = &Editor::ClosePopup});
  Object& column = Column(frame.body);
  editor->text_name = ValueRow(column, Dev(38));
  // A pig's name is shown as it is written; characters that look like markup must not be read as
  // such.
  editor->text_name->rich = false;
  editor->text_past_time = ValueRow(column, Dev(39));
  Object& listed = Line(column, 40);
  editor->pig_list = Choice(listed, "KindList", {}, Size(640, kControlHeight));
  // This button and the one below share a handler, and the source tells it whether to take the
  // kind from the list or from the typed field.
  Act(listed, "SaveListed", Dev(9), [editor] { editor->OnClickPigKindSave(Editor::Source::kDropdown); }, kMain);
  Object& typed = Line(column, 41);
  editor->PigInputField = Field(typed, "KindField", 640);
  Act(typed, "SaveTyped", Dev(9), [editor] { editor->OnClickPigKindSave(Editor::Source::kTyped); }, kMain);
  return editor;
}

// Serves both pig pages, which differ only in name and in `young_only`. Both get the same editor,
// so it has to exist before either list is built.
Object& BuildPigList(Node parent, const char* name, bool young_only, Ref<EditPigInfoController> editor) {
  const auto grid = Hidden(ScrollGrid(parent, name, {400, 112}));
  const auto list = grid->object().Add<PigEditScrollViewController>();
  list->young_only = young_only;
  list->content = grid->content;
  list->modal_panel = editor;
  return grid->object();
}

Object& Page(Node parent, std::string name) { return Hidden(Named(std::move(name), Column(parent))); }

// Works for any SupportPanel, so the converter and the import share it. The log starts empty and
// is filled when the panel reports a change.
void ShowLog(Node page, Ref<SupportPanel> panel) {
  const auto log = Named("Log", ScrollText(Grow(Well(page, "LogWell", Height(200))), "LogScroll", "", Fill(20)));
  panel->changed.Add(log, [log, panel] { log->SetText(panel->log_text); });
}

Object& BuildConverter(Node parent) {
  Object& page = Page(parent, "DBConverter");
  const auto converter = page.Add<DBConverter>();
  Object& file = Line(page, 42);
  // Ties a field to one of the converter's strings through a pointer to the member. The text is
  // stored before check_filename runs, so the file's name is worked out from the latest input
  // after every edit. The inner handler copies what it needs, since `bind` and its arguments are
  // gone by then.
  const auto bind = [&](const char* name, std::string DBConverter::* input) {
    Field(file, name, 330)->on_changed.Add(converter, [converter, input](const std::string& text) {
      (*converter).*input = text;
      converter->check_filename();
    });
  };
  bind("UserId", &DBConverter::user_id_input);
  bind("Date", &DBConverter::date_input);
  Act(file, "Download", Dev(43), &DBConverter::DoGetDatabase, kMain);
  const auto file_name = ValueRow(page, Dev(44));
  file_name->rich = false;
  // The name shown comes back through `changed` and not from the fields, so it appears as the
  // converter has made it.
  converter->changed.Add(file_name, [file_name, converter] { file_name->SetText(converter->filename_text); });
  Object& own = Line(page, 45);
  Act(own, "Dump", Dev(46), &DBConverter::DoDump);
  Act(own, "Rebuild", Dev(47), &DBConverter::DoImport);
  ShowLog(page, converter);
  return page;
}

Object& BuildImport(Node parent) {
  Object& page = Page(parent, "UseUserDB");
  const auto importer = page.Add<UsingUserDBController>();
  Object& line = Line(page, 48);
  // Each edit is copied into the importer, which so needs no reference to the field.
  Field(line, "OwnerId", 470)->on_changed.Add(importer, [importer](const std::string& id) {
    importer->owner_id_input = id;
  });
  Act(line, "Import", Dev(49), &UsingUserDBController::ConfirmImport, kDanger);
  ShowLog(page, importer);
  return page;
}

Object& BuildDayNight(Node parent) {
  Object& page = Page(parent, "DayNightTime");
  // The page must still be hidden here: the control's OnEnable reads OpenDayNight, which is set
  // only on the next line.
  const auto control = page.Add<Debug_DayNightControl>();
  control->OpenDayNight = Switch(Line(page, 50), "HoldHour");
  Object& line = Line(page, 51);
  control->InputHour = Field(line, "Hour");
  Act(line, "SaveHour", Dev(9), &Debug_DayNightControl::SaveInputHour, kMain);
  return page;
}

Object& BuildCycling(Node parent) {
  Object& page = Page(parent, "AutoChange");
  const auto control = page.Add<Debug_AutoChangeSceneControl>();
  control->AutoChangeScene_Toggle = Switch(Line(page, 7), "Cycling");
  Object& line = Line(page, 52);
  control->AutoChangeScene_InputField = Field(line, "Passes");
  Act(line, "SavePasses", Dev(9), &Debug_AutoChangeSceneControl::SaveChangeCount, kMain);
  // Opens the loading scene, whose end of start-up begins the passes. It saves nothing itself, so
  // the passes and the switch must have been saved with the button before it.
  Act(line, "StartCycling", Dev(53), [] { Debug::ChangeSceneTest(scene_name::kLoading); }, kGo);
  return page;
}

}  // namespace

Ref<Button> BuildPigButton(Object& list, const std::string& name) {
  const auto button = TextButton(list, "Btn_Pig", kPink, name);
  CaptionOf(button)->rich = false;
  return button;
}

// Used by Rovo_AutoChangeScene for its count of passes. The canvas becomes a child of the object
// passed in and so shares its life, and the text stays empty until the caller sets it.
Ref<Text> BuildAutoChangeStatus(Object& parent) {
  Object& canvas = ScreenCanvas("AutoChangeCanvas", canvas_order::kAdvertisement);
  canvas.SetParent(parent);
  return Named("AutoChangeStatus", Caption(canvas, "", Bottom(0, 16, 900, 60), kBodyText));
}

void BuildDebugScene() {
  Camera::CreateMain({0, 1, -10}, {0, 1, 0})->object().Add<CameraCrop>();
  Object& canvas = ScreenCanvas();
  canvas.Add<ButtonSoundControl>();
  const auto debug = canvas.Add<Debug>();
  Backdrop(canvas, kSand);

  // The seven entries take 7 * 92 + 6 * 12 = 716 of the 750; an eighth would need 820.
  Object& menu = Column(canvas, TopLeft(30, -156, 380, 750), {.gap = 12});
  const auto entry = [&](const char* name, int key, const Handler& handler) {
    TextButton(menu, name, kTimber, Dev(key), Height(kControlHeight), handler);
  };
  // This name and the next two must match those that ChangePanel compares, as any other would hide
  // every page.
  entry("Btn_Values", 1, [debug] { debug->ChangePanel("value"); });
  entry("Btn_Pigs", 2, [debug] { debug->ChangePanel("pig"); });
  entry("Btn_Piglets", 3, [debug] { debug->ChangePanel("pigchild"); });
  entry("Btn_Converter", 4, &Debug::ShowDBConvert);
  entry("Btn_UseUserDB", 5, &Debug::ShowUseUserDB);
  entry("Btn_DayNight", 6, &Debug::ShowControlDayNight);
  entry("Btn_Cycling", 7, &Debug::SettingAutoChangeScene);

  // The 440 on the left clears the menu, which ends at 30 + 380 = 410, and the 156 matches the
  // menu's top.
  Object& sheet = Group(Panel(canvas, "Sheet", Fill({440, 30, 30, 156})), "Pages", Fill(36));
  const auto editor = BuildPigEditor(canvas);
  // From here on all eight panels of ShowOnly are set, every one before the controller's Start
  // runs. A new page needs a line here and a place in ShowOnly's list, or it won't be hidden with
  // the others.
  debug->modal_panel = editor->object();
  debug->edit_value_panel = BuildValues(debug, sheet);
  debug->edit_pig_panel = BuildPigList(sheet, "EditPigPanel", false, editor);
  debug->edit_pigchild_panel = BuildPigList(sheet, "EditPigletPanel", true, editor);
  debug->DBConverter = BuildConverter(sheet);
  debug->UseUserDB = BuildImport(sheet);
  debug->DBDayNightTime = BuildDayNight(sheet);
  debug->edit_auto_change_scene = BuildCycling(sheet);
}

}  // namespace marl
