// Puts texts of the text service into labels. Layouts mostly do that themselves, through `Tr`.
#pragma once

#include <span>

#include "datastore/singleton.h"
#include "engine/canvas/text.h"

namespace marl {

class UILanguageControl : public Rovo_Singleton<UILanguageControl> {
 public:
  void CallLanguageData(const std::string& name);  // loads a text file for this scene
  std::string GetLocalizationText(const std::string& file_name, const std::string& key) const;

  void RunLocalizationText(Text& label, const std::string& file_name, const std::string& key) const;
  void UpdateLocalizationText(Text& label, const std::string& file_name, const std::string& key) const {
    RunLocalizationText(label, file_name, key);
  }
  // Throws when there are fewer file names or keys than labels.
  void UpdateLocalizationText(std::span<const Ref<Text>> labels, const std::vector<std::string>& file_names,
                              const std::vector<std::string>& keys) const;
};

// Loads a screen's text files when it starts, and fills its labels a frame later.
class Rovo_LanguageManager : public Component {
 public:
  struct SetLanguageData {
    std::string FileName, Key;
  };

  // Makes the label bold. It keeps the size that its layout gave it.
  static void TextStyleManager(Text& label, int text_size) { label.bold = true; }

  bool InitialSetting = true;  // whether to load the files
  std::vector<std::string> CallLanguageFileName;
  std::vector<std::pair<Ref<Text>, SetLanguageData>> LanguageDistionary;

 private:
  void Start() override;
};

// The files that an edition has in place of the common ones. Only for packaging: the game does not read it.
struct LocalizedScriptable {
  struct PathElement {
    std::string SourcePath, GoalPath;
  };

  bool enableDisableList = false;
  std::string UsedLanguage;
  std::vector<PathElement> ReplacePathList;
};

}  // namespace marl
