/*
 * Turns a file name and a key into text, from CSV files parsed into maps. Tr and SetFileName add a
 * file to the loaded list, where it is parsed in the current language; lookups then read its map.
 * The language is one string shared by the loaded files, while each map keeps the language it was
 * parsed in. Setting the string alone therefore changes files loaded later, not those in the list.
 * The list is cleared whenever a scene has loaded.
 */
#include "content/text/localization_manager.h"

#include <cstdlib>

#include "content/text/csv_reader.h"
#include "engine/canvas/fonts.h"
#include "engine/platform/paths.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"

namespace marl {
namespace {

constexpr char kPreference[] = "localization";

Ref<LocalizationManager> instance;

// An unknown language reads the keys themselves.
size_t ColumnOf(const std::string& language) {
  constexpr std::string_view kColumns[] = {"", "jp", "en", "zh-TW", "zh", "kr"};
  // A code that is not found gives 6, and 6 % 6 is 0, the key column; "en" gives 2.
  return (std::ranges::find(kColumns, language) - kColumns) % std::size(kColumns);
}

std::vector<std::string> KeysOf(const std::optional<std::map<std::string, std::string>>& library) {
  std::vector<std::string> keys;
  if (!library) return keys;
  for (const auto& entry : *library) keys.push_back(entry.first);
  return keys;
}

fonts::Region RegionOf(const std::string& language) {
  if (language == "zh") return fonts::Region::kSimplifiedChinese;
  if (language == "zh-TW") return fonts::Region::kTraditionalChinese;
  return language == "kr" ? fonts::Region::kKorea : fonts::Region::kJapan;
}

}  // namespace

void LocalizationService::SetFile(std::string name) {
  file_name_ = std::move(name);
  Localization(LocalizationManager::Instance().language);
}

void LocalizationService::Localization(const std::string& code) {
  std::string& language = LocalizationManager::Instance().language;
  // The parser picks its column from the shared language, so that must be set first.
  language = code;
  library_ = ParseLocalizeFile();
  if (!library_) {
    LogError("the text file \"{}\" is missing", file_name_);
    language = DefaultLocalizationName;
  }
  fonts::SetRegion(RegionOf(code));
  SetLocalization();
}

void LocalizationService::SetLocalization() {
  const std::string& language = LocalizationManager::Instance().language;
  if (preferences::GetString(kPreference) != language) preferences::SetString(kPreference, language);
}

std::string LocalizationService::GetLocalization() {
  const char* system_language = std::getenv("LANG");
  return preferences::GetString(kPreference, system_language ? system_language : "");
}

std::optional<LocalizationService::Library> LocalizationService::ParseLocalizeFile() const {
  const auto text = paths::ReadFile(paths::Packaged() / (LocalizationFilePath() + ".csv"));
  if (!text) return std::nullopt;
  const auto grid = CSVReader::SplitCsvGrid(*text);
  const size_t first_column = ColumnOf(LocalizationManager::Instance().language);
  Library library;
  // Row 0 is left out, and the spare last row drops out through its empty key.
  for (size_t row = 1; !grid.empty() && row < grid[0].size(); ++row) {
    // A missing text falls back to the languages on its right.
    for (size_t column = first_column; column < grid.size() && !grid[0][row].empty(); ++column) {
      // try_emplace keeps the first text found: for "en" the search starts at column 2, and an
      // empty cell there lets column 3 supply the text. A repeated key keeps the text of its
      // earlier row.
      if (!grid[column][row].empty()) library.try_emplace(grid[0][row], grid[column][row]);
    }
  }
  return library;
}

std::string LocalizationService::GetTextByKey(const std::string& key) const {
  return GetTextByKeyWithLocalize(key, LocalizationManager::Instance().language);
}

// The language passed in is only checked for being empty; the text comes in the language that the
// file was parsed in.
std::string LocalizationService::GetTextByKeyWithLocalize(const std::string& key, const std::string& localize) const {
  if (key.empty() || localize.empty()) return "[EMPTY]";
  if (!library_) return "";
  if (const auto found = library_->find(key); found != library_->end()) return found->second;
  LogError("the text file \"{}\" has no key {}", file_name_, key);
  return fmt::format("[ERROR KEY {}]", key);
}

std::vector<std::string> LocalizationService::GetLocalizations() const { return KeysOf(library_); }
std::vector<std::string> LocalizationService::GetLocalizationKeys() const { return KeysOf(ParseLocalizeFile()); }

LocalizationManager& LocalizationManager::Instance() {
  if (!instance) {
    Object& holder = Object::Create("LocalizationManager");
    KeepAcrossScenes(holder);
    // Set before ChangeLanguage is added, whose Awake calls Instance() again and would otherwise
    // find none and create a second holder.
    instance = holder.Add<LocalizationManager>();
    holder.Add<ChangeLanguage>();
  }
  return *instance;
}

void LocalizationManager::OnEnable() { Scenes::Loaded().Add(this, &LocalizationManager::OnLevelFinishedLoading); }
void LocalizationManager::OnDisable() { Scenes::Loaded().RemoveAll(this); }

void LocalizationManager::OnLevelFinishedLoading(const std::string& scene) {
  loaded_.clear();
  if (scene == "IntroScene") return;
  SetFileName("common");
  SetFileName("error");
}

void LocalizationManager::SetFileName(const std::string& filename) {
  if (std::ranges::find(loaded_, filename, &LocalizationService::FileName) != loaded_.end()) return;
  // A missing file stays in the list too, so it is looked for and logged once a scene, not at each
  // Tr.
  loaded_.emplace_back().SetFile(filename);
}

std::string LocalizationManager::GetLocalizationText(const std::string& file_name, const std::string& key) const {
  const auto file = std::ranges::find(loaded_, file_name, &LocalizationService::FileName);
  if (file == loaded_.end()) return "";
  // The "</" of closing tags is hidden as "<@" while other slashes become line breaks, then
  // restored: "1/2" splits into two lines, but a closing tag stays whole.
  const std::string tags_hidden = Replace(Replace(file->GetTextByKey(key), "\\n", "\n"), "</", "<@");
  return Replace(Replace(tags_hidden, "/", "\n"), "<@", "</");
}

void ChangeLanguage::Awake() {
  constexpr const char* kCodes[] = {"jp", "zh-TW", "en", "zh", "kr"};
  Instance = this;
  // In the order of LanguageType, which differs from the column order in ColumnOf: zhTW is 1 here.
  ChangeLanguageFn(kCodes[static_cast<int>(langType)]);
}

std::string Tr(const std::string& file, int key) {
  LocalizationManager& texts = LocalizationManager::Instance();
  texts.SetFileName(file);
  return texts.GetLocalizationText(file, std::to_string(key));
}

}  // namespace marl
