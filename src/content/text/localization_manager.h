// The text service: the current language, and the text files loaded in the current scene.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/text.h"
#include "engine/scene/object.h"

namespace marl {

// One loaded text file, in the language that was current when it was loaded.
class LocalizationService {
 public:
  static constexpr char DefaultLocalizationName[] = "en";

  void SetFile(std::string name);
  const std::string& FileName() const { return file_name_; }
  std::string LocalizationFilePath() const { return "csv/" + file_name_; }

  // Changes the language of the whole service and reads this file again in it.
  void Localization(const std::string& code);
  void LoadDefault() { Localization(DefaultLocalizationName); }
  // The stored preference.
  static void SetLocalization();
  static std::string GetLocalization();

  // "[EMPTY]" for an empty key, "[ERROR KEY n]" for an unknown one, "" when the file is missing.
  std::string GetTextByKey(const std::string& key) const;
  std::string GetTextByKeyWithLocalize(const std::string& key, const std::string& localize) const;
  std::vector<std::string> GetLocalizations() const;
  std::vector<std::string> GetLocalizationKeys() const;

 private:
  using Library = std::map<std::string, std::string>;
  std::optional<Library> ParseLocalizeFile() const;

  std::string file_name_ = "intro";
  std::optional<Library> library_;
};

class LocalizationManager : public Component {
 public:
  static LocalizationManager& Instance();

  std::string language = "jp";

  // Loads a file for this scene. Each scene starts with "common" and "error".
  void SetFileName(const std::string& filename);
  // '/' and "\n" become line breaks. A file that is not loaded gives "".
  std::string GetLocalizationText(const std::string& file_name, const std::string& key) const;

  TaskHandle DelayMethod(int frames, Action action) { return DelayFrames(frames, std::move(action)); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLevelFinishedLoading(const std::string& scene);

  std::vector<LocalizationService> loaded_;
};

// Chooses the language of the text service.
class ChangeLanguage : public Component {
 public:
  enum class LanguageType { jp, zhTW, en, zh, kr };

  static inline Ref<ChangeLanguage> Instance;
  LanguageType langType = LanguageType::jp;

  void ChangeLanguageFn(const std::string& language) { LocalizationManager::Instance().language = language; }

 private:
  void Awake() override;
};

// The text of a key, loading its file first where the scene has not: `Tr("farm", 12)`, `Tr("land", 33, price)`.
// Further arguments fill "{0}", "{1}" and so on.
std::string Tr(const std::string& file, int key);
template <class... Args>
std::string Tr(const std::string& file, int key, const Args&... args) {
  return FormatText(Tr(file, key), args...);
}

}  // namespace marl
