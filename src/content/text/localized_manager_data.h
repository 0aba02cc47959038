// Everything that differs between the language editions, from the packaged "LocalizedManagerKeyData".
#pragma once

#include <map>
#include <string>
#include <vector>

namespace marl {

class Rovo_CreateLocalizedManagerData {
 public:
  // A record of named texts (APP_NAME, AD_ID_ANDROID_REWARD, ...). What it lacks reads as empty.
  struct Record {
    std::map<std::string, std::string> values;
    std::string operator[](const std::string& name) const;
  };
  using Table = std::map<std::string, Record>;  // by language code

  static Rovo_CreateLocalizedManagerData& GetLocalizedManagerData();

  std::string VersionType;  // "Release" or "Debug"
  std::string LangType;     // the edition being played
  std::vector<std::string> LanguageTypeData;
  Table LocalizedManagerKeyData, ReleaseFacebookSetting, DebugFacebookSetting;

  bool HasRecord() const { return LocalizedManagerKeyData.contains(LangType); }
  Record CurrentRecord() const;
  std::string GetID(const std::string& key_type) const;
  std::string GetPackageName() const;
  std::string GetAPPName() const;
  std::string GetUppercaseLanguageType() const;

  // Gives the tables exactly the languages of LanguageTypeData.
  void OnSetting();
  // The sign-in app that this build would use.
  Record OnFaceBookSetting() const;

 private:
  bool IsDebug() const { return VersionType == "Debug"; }

  std::string debug_name_prefix_;
  Record debug_package_ids_;
};

}  // namespace marl
