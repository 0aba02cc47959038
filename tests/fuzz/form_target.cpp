// The server's form handling. An input is a few requests, "PATH?name=value&...", between blanks; an empty one lets
// seven hours pass. Identity and check values that a request leaves out are filled in rightly, since no mutation
// would ever guess them.
#include "engine/base/check_sums.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "engine/platform/paths.h"
#include "server/service.h"
#include "tests/fuzz/targets.h"

namespace marl::fuzz {
namespace {

using server::Form;

// The first input opens the world without being counted, so one world serves that input and 49
// more, 50 in all.
constexpr int kInputsAWorld = 50;
// Requests from the ninth on are dropped, which bounds the time a single input can take.
constexpr size_t kRequestsAnInput = 8;

// Ann is owner 1001, whose ID is 3b9ac617; Bob is 1002 and 3b9ac616. Each has a pig.
constexpr char kOpening[] = R"(/owners.php?ownerName=Ann
/owners.php?ownerName=Bob
/bye.php?pigNo=1&bType=1&nType=700&weight=9&price=0&m=1&aType=2
/bye.php?id=3b9ac616&pigNo=1&bType=2&nType=2&weight=9&price=0&m=1
/auction.php?owner=1002&p=1&pigNo=1&rare=1&isExer=0&foodtype=0&sex=0
/offer.php?uno=1002&pigNo=2&nType=2&weight=21.5&m=0)";

// Works out the key that belongs to the request's own fields. A field that is missing or does not
// parse as a number counts as 0. The three paths named here have formulas of their own. Any other
// path gets the pig formula, with PigKey for /bye.php and ShipKey otherwise.
std::string CheckValue(const std::string& path, const Form& form) {
  const auto number = [&](const char* name) { return form.Has(name) ? TryParseInt(form.Text(name)).value_or(0) : 0; };
  if (path == "/bidauction.php") return checksum::BidKey(number("price"));
  if (path == "/getshipmentpigs.php") return checksum::BookKey(number("ono"));
  if (path == "/huntdata.php") return checksum::HuntKey(number("owner"), number("maxhunt"), number("pmaxhunt"));
  const double weight = form.Has("weight") ? TryParseDouble(form.Text("weight")).value_or(0) : 0;
  const auto key = path == "/bye.php" ? checksum::PigKey : checksum::ShipKey;
  return key(number("pigNo"), number("bType"), number("nType"), number("price"), weight);
}

// Posts one request and tells whether the reply was 200. An empty line sends nothing, moves the
// shared clock and counts as accepted.
bool Send(server::Service& service, const std::string& line) {
  if (line.empty()) {
    Clock::Advance(TimeSpan::FromHours(7));
    return true;
  }
  const std::string path = line.substr(0, line.find('?'));
  Form form{.origin = "http://localhost"};
  // Without a '?' the path is the whole line, and one past its size would make substr throw. The
  // min turns that into an empty rest.
  for (const std::string& pair : Split(line.substr(std::min(path.size() + 1, line.size())), '&')) {
    const size_t equals = pair.find('=');
    // For a pair without '=', equals is npos and npos + 1 wraps to 0, so "a" becomes the field a
    // with the value "a".
    form.fields.emplace(pair.substr(0, equals), UrlDecode(pair.substr(equals + 1)));
  }
  const std::string check_id = crypto::Sha256Hex("u"), check = CheckValue(path, form);
  // Insert leaves a name that is already present as it is, so a request can still send a wrong
  // value on purpose. This is also how kOpening acts as Bob, by giving his id. For /huntdata.php
  // the key goes into checkId as well.
  form.fields.insert({{"uno", "1001"},
                      {"id", "3b9ac617"},
                      {"uuid", "u"},
                      {"checkId", path == "/huntdata.php" ? check : check_id},
                      {"checkid", check_id},
                      {"password", check_id},
                      {"key", check},
                      {"checkkey", Setting("check_key")},
                      {"subkey", checksum::OwnerSubkey(1001)}});
  // A path that answers 404 to POST is tried again with GET, so seeds need not say which method
  // they want.
  const server::Reply reply = service.Post(path, form);
  return (reply.status == 404 ? service.Get(path, form) : reply).status == 200;
}

struct World {
  World() {
    Clock::Set(DateTime(2030, 3, 4, 9));
    for (const std::string& line : Split(kOpening, '\n')) Send(service, line);
  }

  // The order of the members matters: the service takes its path from the folder, so the folder
  // must be made first, and it is then removed last. Both exist before the constructor's body
  // sends the opening requests.
  paths::TemporaryDir folder;
  server::Service service{{.data_dir = folder.path(), .content_dir = paths::ServerContent(), .neighbours = false}};
  int inputs = 0;
};

}  // namespace

// Each line is one seed, and blanks part its requests, so a blank inside a value has to be
// escaped. The three blanks after /bidauction.php make two empty requests, which let 14 hours pass
// before /getauction.php. /owner_del.php names neither Ann's ID nor Bob's, because other seeds
// rely on those two.
std::vector<std::string> FormSeeds() {
  return Split(R"(/owners.php?ownerName=%E3%81%B6a /owner_name.php?ownerNo=1001&owner=Amy
/re_owners.php?uno=3b9ac617&uname=Ann /owner_auth.php?uno=3b9ac617
/dl.php?uno=3b9ac617&m=1&k=quest_v1.bin&d=2030-01-01+00:00:00
/owner_info.php?rank=2&pair=1&login=3&kind=4&badge=1-0&os=2&os_ver=a&app_ver=1.0 /ownerSearch.php?sno=1001
/owners.php?ownerName=Cy /owner_del.php?uno=3b9ac615
/bye_ship.php?pigNo=1&bType=508&nType=508&weight=12.5&price=900&m=2&r=1 /reg_eventpig.php?pigNo=1&nType=508
/bye.php?pigNo=2&bType=1&nType=700&weight=9&price=0&m=4 /getshipmentpigs.php?ono=1001
/auction.php?owner=1001&p=1&pigNo=1&rare=1&isExer=0&foodtype=0&sex=0 /auction.php?owner=1001&p=0&pigNo=1
/auctionSearch.php?ownerNo=1001&p=700&r=0&e=&f=1&s=99&w=99&d=1&cnt=30&list=
/bidauction.php?owner=1002&pigNo=1&price=900&m=1   /getauction.php?mode=0&bid=1002,1%2B1002,2
/offerSearch.php?k=2 /setoffer.php?owner=1002&pigNo=2 /getoffer.php?uno=1002 /offer.php?uno=1002&pigNo=2&nType=2&weight=1&m=2
/huntdata.php?owner=1001&maxhunt=9&pmaxhunt=4 /get_my_hunt_rankdata.php?m=0 /rankingSearch.php?t=1&p=0&k=0&m=1
/getstatistics.php /getshipmentbonus.php?mode=4&r=1 /getextrabonus.php
/info.php?m=6&p=1001,u /info.php?m=7&p=1001,u,1 /get_news_ad.php?t=1 /get_popup_message_json.php
/event_set_entry.php?eno=1 /event_check_score.php?eno=1&sc=5 /event_set_prize_get.php?eno=1
/reg_quest_info.php?qno=1&cno=1&qc=1&c=1 /set_db_error.php?info=x&ver=1 //pyra_reward/regist_reward_key.php?key=a
/marl/backup_upload.php?sqlite_db=%00x /backup_regist_file.php?filename_db=0123 /marl/migration_download.php?filename=a
/migration_check_state_reg.php /migration_submit.php /migration_check_already.php /migration_del.php
/migration_fetch.php /marl/migration_upload.php?sqlite_db=x /dldb.php?k=a&d=3b9ac617_20300304.db /upload_user_data.php?user_db=x
/ab/v17/DataVersion.txt /rule.php //pyra_reward/input_pyra_owner_id.php?uid=3b9ac617)",
               '\n');
}

bool RunForms(const std::string& input) {
  // Opening a server costs as much as a hundred requests, so several inputs share one.
  static std::optional<World> world;
  // Emplace destroys the old world before it builds the next, which also sets the clock back.
  // Within a world, what one input changes is still there for the next, so a result can depend on
  // the inputs before it.
  if (!world || ++world->inputs == kInputsAWorld) world.emplace();
  std::vector<std::string> lines = Split(input, ' ');
  lines.resize(std::min(lines.size(), kRequestsAnInput));
  bool accepted = true;
  // The &= does not short-circuit: requests after a refused one are still sent, and one refusal
  // makes the whole result false.
  for (const std::string& line : lines) accepted &= Send(world->service, line);
  return accepted;
}

}  // namespace marl::fuzz
