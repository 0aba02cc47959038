// Reacts to pause, resume and every scene load: the login day with its bonus and backup, the syncs with the server,
// and the chain of popups that greets the player. A component of the persistent root.
#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/object.h"

namespace marl {

class LifeCycleManager : public Component {
 public:
  // The setting that is 1 from the start of a login day until its bonus has been credited.
  static constexpr char kBonusPendingKey[] = "login_bonus_pending";

  // Throws before the component has woken. What is static below works without it.
  static LifeCycleManager& GetInstance() { return *mInstance; }
  static inline Ref<LifeCycleManager> mInstance;
  // Set by the loading scene; until then pauses and resumes are ignored.
  static inline bool IsStarted = false;
  static inline bool CanGetLoginBonus = false;
  static inline std::string mLang;

  // The scene-load chain and its steps; each step calls its handler when its popups have closed.
  void SeceneLoaded();
  void CheckLoginBonus(Action handler);
  static void CheckRankUp(Action handler);
  static void CheckBadgeGet(Action handler);
  Task<> CheckNotice(std::string scene_name);

  // Goes back to the loading scene when the clock is off or the player has been away for long.
  Task<> TimeCheck();
  TaskHandle DelayMethod(float waitTime, Action handler) { return DelaySeconds(waitTime, std::move(handler)); }
  static void ShowError(int code, Action handler = {});

  // The daily backup (life_cycle_backup.cpp). Every failure is silent.
  static Task<> BackupUserData();
  static void UploadBackupUserData(const std::filesystem::path& db_path, int owner_no, std::string uuid, bool is_crypt);
  static Task<> ExecUploadBackup(std::filesystem::path backup_filepath, int owner_no, std::string uuid);
  static void SendBackupFilename(std::string filename, int owner_no, const std::string& uuid);

  // Install attribution and the social service; on the desktop their reports are log lines.
  static void InitAttribution(std::string app_key);
  static void SendAttributionEvent(const std::string& key, const std::string& value);
  // Reports a step of the tutorial, once, until the first pig is shipped.
  static void SetEventLog(const std::string& event_key);
  static void UpdateAttributionConversionValue();
  static void InitSocialCallback();
  static void OnHideGame(bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }

 private:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  void GreetPlayer();

  static inline std::string mAttributionAppKey;
};

}  // namespace marl
