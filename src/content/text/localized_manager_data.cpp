/*
 * Reads the edition data from a packaged JSON file on first use and answers for the edition in
 * LangType. Callers share one mutable object, so a change to LangType or VersionType shows in
 * later answers. VersionType picks between the debug and the release values, and a language or
 * name that a table lacks reads as empty rather than failing.
 */
#include "content/text/localized_manager_data.h"

#include <nlohmann/json.hpp>

#include "engine/base/text.h"
#include "engine/platform/paths.h"

namespace marl {
namespace {

using Data = Rovo_CreateLocalizedManagerData;

Data::Table ReadTable(const nlohmann::json& json) {
  Data::Table table;
  for (const auto& [language, record] : json.items()) record.get_to(table[language].values);
  return table;
}

Data::Record RecordOf(const Data::Table& table, const std::string& language) {
  return table.contains(language) ? table.at(language) : Data::Record();
}

}  // namespace

std::string Data::Record::operator[](const std::string& name) const {
  return values.contains(name) ? values.at(name) : "";
}

Data& Data::GetLocalizedManagerData() {
  // A missing file or field throws out of the initializer; the static then stays unbuilt, and the
  // next call tries again.
  static Data data = [] {
    const auto file = paths::Packaged() / "content/LocalizedManagerKeyData.json";
    const auto text = paths::ReadFile(file);
    if (!text) throw std::runtime_error("cannot read " + file.string());
    const auto json = nlohmann::json::parse(*text);
    Data read;
    json.at("VersionType").get_to(read.VersionType);
    json.at("LangType").get_to(read.LangType);
    json.at("LanguageTypeData").get_to(read.LanguageTypeData);
    json.at("DebugAppNamePrefix").get_to(read.debug_name_prefix_);
    json.at("DebugPackageIds").get_to(read.debug_package_ids_.values);
    read.LocalizedManagerKeyData = ReadTable(json.at("LocalizedManagerKeyData"));
    read.ReleaseFacebookSetting = ReadTable(json.at("ReleaseFacebookSetting"));
    read.DebugFacebookSetting = ReadTable(json.at("DebugFacebookSetting"));
    return read;
  }();
  return data;
}

Data::Record Data::CurrentRecord() const { return RecordOf(LocalizedManagerKeyData, LangType); }

std::string Data::GetID(const std::string& key_type) const {
  if (key_type == "ADMOB_ID_iOS" || key_type == "ADMOB_ID_Android") {
    // Any version but "Release" takes the debug key: "ADMOB_ID_iOS" becomes "ADMOB_ID_DEBUG_iOS".
    return CurrentRecord()[VersionType == "Release" ? key_type : Replace(key_type, "_ID_", "_ID_DEBUG_")];
  }
  const bool known =
      key_type == "APP_NAME" || key_type == "APP_PACKAGE_NAME_iOS" || key_type == "APP_PACKAGE_NAME_Android";
  // Other names give "" even where the record holds them; CurrentRecord reads those.
  return known ? CurrentRecord()[key_type] : "";
}

std::string Data::GetPackageName() const {
  return IsDebug() ? debug_package_ids_[LangType] : GetID("APP_PACKAGE_NAME_Android");
}

std::string Data::GetAPPName() const {
  // "zh-TW" adds "ZHTW" to the prefix.
  return IsDebug() ? debug_name_prefix_ + Replace(GetUppercaseLanguageType(), "-", "") : GetID("APP_NAME");
}

std::string Data::GetUppercaseLanguageType() const { return ToUpper(LangType); }

void Data::OnSetting() {
  for (Table* table : {&LocalizedManagerKeyData, &ReleaseFacebookSetting, &DebugFacebookSetting}) {
    Table rebuilt;
    // Built apart, since RecordOf still reads the old table. With jp and en in it and jp and kr
    // listed, jp keeps its record, kr gets an empty one and en goes.
    for (const std::string& language : LanguageTypeData) rebuilt[language] = RecordOf(*table, language);
    *table = std::move(rebuilt);
  }
}

Data::Record Data::OnFaceBookSetting() const {
  return RecordOf(IsDebug() ? DebugFacebookSetting : ReleaseFacebookSetting, LangType);
}

}  // namespace marl
