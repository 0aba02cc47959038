/*
 * Passes file loads and key lookups on to LocalizationManager and writes the texts into labels,
 * loading a screen's files before the filling is scheduled, since a lookup in a file that is not
 * loaded gives "" and would blank the label.
 */
#include "content/text/language_manager.h"

#include "content/text/localization_manager.h"

namespace marl {

void UILanguageControl::CallLanguageData(const std::string& name) { LocalizationManager::Instance().SetFileName(name); }

std::string UILanguageControl::GetLocalizationText(const std::string& file_name, const std::string& key) const {
  return LocalizationManager::Instance().GetLocalizationText(file_name, key);
}

void UILanguageControl::RunLocalizationText(Text& label, const std::string& file_name, const std::string& key) const {
  label.SetText(GetLocalizationText(file_name, key));
}

void UILanguageControl::UpdateLocalizationText(std::span<const Ref<Text>> labels,
                                               const std::vector<std::string>& file_names,
                                               const std::vector<std::string>& keys) const {
  // Spare names and keys are ignored. With three labels, three file names and two keys, labels 0
  // and 1 are filled before at(2) throws.
  for (size_t i = 0; i < labels.size(); ++i) RunLocalizationText(*labels[i], file_names.at(i), keys.at(i));
}

void Rovo_LanguageManager::Start() {
  if (InitialSetting) {
    for (const std::string& name : CallLanguageFileName) UILanguageControl::Instance().CallLanguageData(name);
  }
  DelayFrames(1, [this] {
    for (const auto& [label, text] : LanguageDistionary) {
      UILanguageControl::Instance().UpdateLocalizationText(*label, text.FileName, text.Key);
    }
  });
}

}  // namespace marl
