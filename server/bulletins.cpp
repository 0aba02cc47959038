/*
 * Answers the game's requests for things that the server publishes. The table at the end ties each
 * path to a function that takes the world and the sent form and returns the reply as text. Master
 * data, notices and the reward event check the sender first; the others answer anyone. What is
 * offered comes from the world's content and the settings, and a request that cannot be met ends
 * in an exception. The only thing written here is which owner has read which notice, which decides
 * what the next listing holds.
 */
#include "server/bulletins.h"

#include <nlohmann/json.hpp>

#include "engine/base/clock.h"
#include "engine/base/crypto.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "server/owners.h"

namespace marl::server {
namespace {

// The two values must stay next to each other, as Notices passes them on as the lowest and highest
// mode.
enum NoticeMode { kListNotices = 6, kNoticeRead = 7 };

std::string Version(World&, const Form&) { return "0," + Setting("server_required_version"); }

std::string Time(World& world, const Form&) { return UtcText(world.now); }

// `stamp` is the time of the game's own copy as yyyyMMddHHmm, or "0".
bool IsUpToDate(const std::string& stamp, const std::filesystem::path& file) {
  // Stamps of this one length sort as text in order of time, so comparing strings is enough. A
  // stamp of "0" fails the length test, and the file is sent.
  constexpr std::string_view kFormat = "yyyyMMddHHmm";
  // The file clock may count from another epoch, so the time is converted before it is read as
  // Unix seconds.
  const auto written = std::chrono::file_clock::to_sys(std::filesystem::last_write_time(file));
  // A file written at 12:00:30 becomes 12:01:29 with the 59 seconds added below, so a stamp ending
  // in 1200 is out of date and one ending in 1201 is current. One written at 12:00:00 sharp stays
  // within 12:00.
  const int64_t seconds = std::chrono::ceil<std::chrono::seconds>(written).time_since_epoch().count();
  // Rounded up: a copy from the minute in which the file changed may be from before the change.
  return stamp.size() == kFormat.size() && TryParseInt64(stamp) &&
         stamp >= DateTime::FromUnixSeconds(seconds + kMinute - 1).ToString(kFormat);
}

std::string MasterData(World& world, const Form& form) {
  static const std::map<std::string, std::string> kFiles = {
      {"data_v16.bin", "data.db"}, {"event_v3.bin", "event.db"}, {"quest_v1.bin", "quest.db"}};
  VerifyUuid(world, OwnerOfId(form.Text("uno")), form.Text("uuid"));
  VerifyField(form, "k", Setting("check_key"));
  // The field is only looked up in the list above and never becomes part of a path.
  const auto name = kFiles.find(form.Text("m"));
  RefuseUnless(name != kFiles.end(), "no such master file");
  const auto file = world.content.Localised("master", name->second);
  // Installing the data file wipes the tables of the other two, so those are always sent.
  if (name->second == "data.db" && IsUpToDate(form.Text("d"), file)) return "-1";
  const auto bytes = ReadWholeFile(file);
  if (!bytes) throw std::runtime_error("cannot read " + file.string());
  auto cipher = crypto::Aes256Encrypt(*bytes, Setting("data_key"), Setting("data_iv"));
  if (!cipher) throw SettingsError("data_key or data_iv is malformed");
  // Moved out, because returning the optional's content directly would copy the whole file.
  return std::move(*cipher);
}

void MarkRead(World& world, int owner, int notice) {
  // A notice may be reported twice, for instance after a lost reply, and the repeat must not fail.
  world.db.Run("INSERT OR IGNORE INTO notices_read VALUES (?, ?)", {owner, notice});
}

std::string UnreadNotices(World& world, int owner) {
  // Whole days since the owner registered: 47 hours count as 1. A registration later than the
  // present clock counts as 0 days.
  const int64_t days =
      std::max<int64_t>(world.now - world.db.Int("SELECT registered_at FROM owners WHERE no = ?", {owner}), 0) / kDay;
  std::string groups;
  for (const NoticeSeed& notice : world.content.notices) {
    // Owner 0 addresses a notice to everyone.
    if ((notice.owner != 0 && notice.owner != owner) || days < notice.after_days) continue;
    if (world.db.Int("SELECT 1 FROM notices_read WHERE owner = ? AND notice = ?", {owner, notice.no})) continue;
    // Each group starts with its own comma, so the reply reads "1,no,word," and so on. The texts
    // must therefore hold no commas.
    groups += fmt::format(",{},{},{},{},{},0", notice.no, notice.word, notice.value, notice.comment, notice.title);
    // The game never reports these as read, and would grant them again once its list is trimmed.
    if (notice.word == "rank" || notice.word == "bleed" || notice.word == "book") MarkRead(world, owner, notice.no);
  }
  return groups.empty() ? "0" : "1" + groups;
}

std::string Notices(World& world, const Form& form) {
  const int mode = form.Int("m", kListNotices, kNoticeRead);
  const std::vector<std::string> packed = Split(form.Text("p"), ',');
  // Both modes send the owner and the uuid, and reading adds the notice's number. The count is
  // checked before any part is used.
  if (packed.size() != (mode == kListNotices ? 2 : 3)) throw BadRequest("bad field p");
  const int owner = VerifyUuid(world, PackedInt(packed[0]), packed[1]);
  if (mode == kListNotices) return UnreadNotices(world, owner);
  // The game also reports notices of its own making.
  const int notice = PackedInt(packed[2]);
  if (std::ranges::count(world.content.notices, notice, &NoticeSeed::no)) MarkRead(world, owner, notice);
  return "1";
}

// Each slot's advertisements take turns, a day each.
std::string NewsAd(World& world, const Form& form) {
  const int slot = form.Int("t");
  std::vector<const Poster*> ads;
  for (const Poster& ad : world.content.news_ads) {
    if (ad.no == slot) ads.push_back(&ad);
  }
  if (ads.empty()) return "0";
  // The days since 1970 choose the advertisement, so it changes at midnight UTC. With three in a
  // slot, day 21915 shows the first and day 21916 the second. An empty slot must have returned by
  // now, or this would divide by zero.
  const Poster& ad = *ads[world.now / kDay % ads.size()];
  return fmt::format("1,{0}/{1},{0}/image/news/{2}", form.origin, ad.page, ad.picture);
}

std::string PopupMessages(World& world, const Form& form) {
  // The "data" list only comes into being with its first message, so an empty reply would lack it.
  if (world.content.messages.empty()) return "-1";
  nlohmann::ordered_json reply = {{"data_count", world.content.messages.size()}};
  for (const Poster& message : world.content.messages) {
    reply["data"].push_back({{"no", message.no},
                             {"url", form.origin + "/" + message.page},
                             {"image", form.origin + "/image/message/" + message.picture},
                             {"view_count", message.view_count}});
  }
  return reply.dump();
}

std::string RewardEvent(World& world, const Form& form) {
  // Called for its check alone; the owner that it finds is not needed.
  SenderByNumber(world, form);
  return Setting("server_reward_event");
}

}  // namespace

Endpoints BulletinEndpoints() {
  return {{"/update_version_info.php", Version},
          {"/ntimer_no_timezone_string.php", Time},
          {"/dl.php", MasterData},
          {"/info.php", Notices},
          {"/get_news_ad.php", NewsAd},
          {"/get_popup_message_json.php", PopupMessages},
          {"/pyra_reward/get_pyra_reward_event_info.php", RewardEvent}};
}

}  // namespace marl::server
