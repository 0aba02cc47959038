/*
 * Registers, moves, checks and deletes the owner through server requests. Inside `Read`,
 * RequireReply() stands before the lines that store or wipe, so those run on a good answer alone.
 * The result of `Read` is what the caller gets as the error code.
 */
#include "datastore/common.h"
#include "datastore/rovo_file_system.h"
#include "engine/base/check_sums.h"
#include "engine/base/text.h"
#include "engine/platform/paths.h"
#include "engine/platform/preferences.h"
#include "gamestate/owner.h"
#include "gamestate/upcalls.h"
#include "startup/startup_requests.h"

namespace marl::startup {
namespace {

using gamestate::Store;
using request_error::kFailed;
using request_error::kUnexpectedAtStartUp;

// The backup is made before any setting is overwritten. The settings go in as one transaction; the
// preference and the tutorial state lie outside it and follow, so an exception from the
// transaction leaves both untouched.
void StoreNewOwner(int owner_no, const std::string& name, const std::string& uuid) {
  Util::KeepBackupOfEarlierFarm();
  Store().Transaction([&] {
    Store().SetUserDefaultInt("ownerNo", owner_no);
    Store().SetUserDefaultInt("point", Common::INITIAL_POINT);
    Store().SetUserDefault("ownerName", name);
    Store().SetUserDefaultInt("login_count", 0);
    Store().SetUserDefaultInt("isSound", 1);
    Store().SetUserDefaultInt("isBGM", 1);
    Store().SetUserDefault("isDayNightMode", "Auto-0");
    Store().SetUserDefaultInt("isPush", 1);
    Store().SetUserDefaultInt("rank", 1);
    Store().SetUserDefault("uuid", uuid);
    Store().SetUserItemNum(item::kRareHuntTicket, 0);
    Store().SetUserItemNum(item::kHuntTicket, 0);
    Store().SetUserDefaultInt("eticket", 0);
    Store().SetUserDefaultInt("bidmax", 1);
    Store().SetUserDefaultInt("exhibitmax", 1);
    Store().SetUserDefaultInt("isReview", 0);
    Store().SetUserDefaultInt("maxhuntcount", 0);
  });
  preferences::SetInt(kOwnerNoPreference, owner_no);
  gamestate::upcalls().SetEndTutorial(tutorial::kRegistered, false);
}

ServerRequest OwnersOwnRequest(const Endpoint& endpoint) {
  return ServerRequest(endpoint).Add("uno", Store().GetOwnerID()).CheckId().Cash();
}

// The first field is the status: "0" and "3&x" pass, "-1" fails.
void RequireGoodStatus(const ServerReply& reply) { RequireReply(reply.Split('&').Int(0) >= 0, kUnexpectedAtStartUp); }

void WipeDevice() {
  // An old save that stayed would be converted, and bring the owner back.
  std::vector<paths::Path> files;
  for (const char* name : {Common::OLD_DBNAME, Common::BACKUP_DBNAME, Common::DBNAME}) {
    files.push_back(Rovo_FileSystem::PathOf(Rovo_FileSystem::kFile, name));
  }
  preferences::DeleteAll();
  // A file that does not exist is no error for `remove`. The files must be gone before
  // Initialize() runs.
  for (const paths::Path& file : files) std::filesystem::remove(file);
  Store().Initialize();
}

}  // namespace

Task<int> RegisterOwner(std::string owner_name) {
  const std::string uuid = Util::GetUUID();
  // Checked before the request, so that no owner is registered on the server under an empty id.
  if (uuid.empty()) co_return kFailed;
  const ServerReply reply =
      co_await ServerRequest(Common::URL_OWNERS).Add("ownerName", owner_name).Add("uuid", uuid).Send();
  const int code = reply.Read([&] {
    const int owner_no = ParseInt(reply.text);
    RequireReply(owner_no > 0);
    StoreNewOwner(owner_no, owner_name, uuid);
  });
  // The server answered, but the number was not positive or the storing failed. The settings are
  // cleared so that no half-made owner is left; an error in that is swallowed, and the caller
  // still gets the first code. A request that failed by itself clears nothing.
  if (reply.Ok() && code != 0) IgnoreErrors([] { Store().DeleteUserDefault(); });
  co_return code;
}

Task<int> RegisterUuid() {
  const std::string uuid = Util::GetUUID();
  if (uuid.empty()) co_return kFailed;
  const ServerReply reply = co_await ServerRequest(Common::URL_REOWNERS)
                                .Add("uno", Store().GetOwnerID())
                                .Add("uname", Store().GetUserDefault("ownerName"))
                                .Add("uuid", uuid)
                                .Add("checkkey", Common::CHECK_KEY())
                                .Add("subkey", checksum::OwnerSubkey(gamestate::OwnerNo()))
                                .Cash()
                                .Send();
  co_return reply.Read([&] {
    // The save takes the id only after the server confirms it with "1".
    RequireReply(reply.text == "1", kUnexpectedAtStartUp);
    Store().SetUserDefault("uuid", uuid);
  });
}

Task<int> CheckVersion() {
  const ServerReply reply = co_await ServerRequest(Common::URL_VERSION_INFO).OwnerNo().Add("os", 2).Cash().Send();
  co_return reply.Read([&] {
    const ReplyFields fields = reply.Split(',');
    RequireReply(fields.size() >= 2, kUnexpectedAtStartUp);
    RequireReply(fields.Int(0) != -1);
    // With 2.0 in the second field, build 1.9 gives kUpdateRequired and build 2.0 passes. A device
    // without an owner passes in both cases.
    const bool is_outdated = ParseDouble(Util::GetBuildVersion()) < fields.Double(1);
    RequireReply(!is_outdated || gamestate::OwnerNo() == 0, kUpdateRequired);
  });
}

Task<int> Authenticate() {
  const ServerReply reply = co_await OwnersOwnRequest(Common::URL_AUTH).Send();
  co_return reply.Read([&] { RequireGoodStatus(reply); });
}

Task<int> DeleteOwner() {
  const ServerReply reply = co_await OwnersOwnRequest(Common::URL_DELETE_USER_DB).Send();
  co_return reply.Read([&] {
    RequireGoodStatus(reply);
    // Comes last, since the wipe removes the owner's number that the request needs, and a failed
    // request must stay repeatable.
    WipeDevice();
  });
}

}  // namespace marl::startup
