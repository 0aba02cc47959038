// Signing in through a social network. No such service exists on the desktop, so this one never becomes ready.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "datastore/singleton.h"
#include "engine/scene/task.h"

namespace marl {

class SignInService : public Rovo_Singleton<SignInService> {
 public:
  static constexpr char kNetworkName[] = "Facebook";

  void CheckDependencies() { LogInfo("sign-in: not available on this platform"); }
  bool IsInitialized() const { return false; }
  // `on_shown` hears whether the game is visible or covered by the login window.
  void Init(Action done, std::function<void(bool)> on_shown) { PostToMain(std::move(done)); }
  // The user's id; absent when the login or the sign-in failed.
  Task<std::optional<std::string>> LogIn(std::vector<std::string> read_permissions) { co_return std::nullopt; }
};

}  // namespace marl
