#include "gamestate/endpoints.h"

#include "engine/base/settings.h"

namespace marl {

std::string Endpoint::Url() const {
  // In the order of Host.
  constexpr const char* kHostSettings[] = {"game_server_url", "data_host_url", "popup_host_url", "offer_wall_url",
                                           "offer_wall_staging_url"};
  std::string base = Setting(kHostSettings[static_cast<int>(host)]);
  if (base.empty()) base = Setting(kHostSettings[0]);
  while (base.ends_with('/')) base.pop_back();
  return base.append(path);
}

}  // namespace marl
