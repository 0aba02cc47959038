// Every address that the game talks to. The hosts are settings, read each time an address is needed.
#pragma once

#include <string>
#include <string_view>

namespace marl {

struct Endpoint {
  // A host whose setting is empty is played by the game server.
  enum class Host { kGameServer, kDataHost, kPopupHost, kOfferWall, kOfferWallStaging };

  std::string_view path;
  Host host = Host::kGameServer;

  std::string Url() const;
};

namespace Common {

// The game server's address, without a closing slash.
inline constexpr Endpoint URL_HOST{""};

// Start-up and the owner
inline constexpr Endpoint URL_DATA_DB{"/dl.php"};
inline constexpr Endpoint URL_VERSION_INFO{"/update_version_info.php"};
inline constexpr Endpoint URL_OWNERS{"/owners.php"};
inline constexpr Endpoint URL_OWNER_NAME{"/owner_name.php"};
inline constexpr Endpoint URL_OWNER_INFO{"/owner_info.php"};
inline constexpr Endpoint URL_OWNER_SEARCH{"/ownerSearch.php"};
inline constexpr Endpoint URL_REOWNERS{"/re_owners.php"};
inline constexpr Endpoint URL_AUTH{"/owner_auth.php"};
inline constexpr Endpoint URL_NTIMER{"/ntimer_no_timezone_string.php"};
inline constexpr Endpoint URL_DELETE_USER_DB{"/owner_del.php"};
inline constexpr Endpoint URL_GET_INFO{"/info.php"};
inline constexpr Endpoint URL_GET_POPUP_MESSAGE{"/get_popup_message_json.php", Endpoint::Host::kPopupHost};

// Pigs, auctions and rentals
inline constexpr Endpoint URL_BYE{"/bye.php"};
inline constexpr Endpoint URL_BYE_SHIP{"/bye_ship.php"};
inline constexpr Endpoint URL_REG_EVENTPIG{"/reg_eventpig.php"};
inline constexpr Endpoint URL_GET_SHIPMENT_PIGS{"/getshipmentpigs.php"};
inline constexpr Endpoint URL_AUCTION_URL{"/auction.php"};
inline constexpr Endpoint URL_GET_AUCTIONBID{"/getauction.php"};
inline constexpr Endpoint URL_SEARCH_AUCTION{"/auctionSearch.php"};
inline constexpr Endpoint URL_BID_AUCTION{"/bidauction.php"};
inline constexpr Endpoint URL_GET_OFFER{"/getoffer.php"};
inline constexpr Endpoint URL_SET_OFFER{"/setoffer.php"};
inline constexpr Endpoint URL_OFFER{"/offer.php"};
inline constexpr Endpoint URL_OFFER_SEARCH{"/offerSearch.php"};

// Rankings, news, quests and events
inline constexpr Endpoint URL_GET_RANKING{"/rankingSearch.php"};
inline constexpr Endpoint URL_GET_STATISTICS{"/getstatistics.php"};
inline constexpr Endpoint URL_GET_SHIPMENT_BONUS{"/getshipmentbonus.php"};
inline constexpr Endpoint URL_GET_EXTRA_BONUS{"/getextrabonus.php"};
inline constexpr Endpoint URL_GET_NEWSPAPER_AD{"/get_news_ad.php"};
inline constexpr Endpoint URL_SET_HUNT_PRACTICE_RESULT{"/huntdata.php"};
inline constexpr Endpoint URL_GET_HUNT_PRACTICE_MY_RANK{"/get_my_hunt_rankdata.php"};
inline constexpr Endpoint URL_SET_QUEST_INFO{"/reg_quest_info.php"};
inline constexpr Endpoint URL_EVENT_BANNER{"/image/event/"};
inline constexpr Endpoint URL_SET_EVENT_ENTRY{"/event_set_entry.php"};
inline constexpr Endpoint URL_CHECK_EVENT_SCORE{"/event_check_score.php"};
inline constexpr Endpoint URL_CHECK_STAMP_RALLY_EVENT_SCORE{"/event_check_stamp_rally_score.php"};
inline constexpr Endpoint URL_SET_EVENT_PRIZE_GET{"/event_set_prize_get.php"};

// The partner game's reward; the server expects the doubled slash
inline constexpr Endpoint URL_REGIST_REWARD_KEY{"//pyra_reward/regist_reward_key.php"};
inline constexpr Endpoint URL_GET_PYRA_REWARD_EVENT{"//pyra_reward/get_pyra_reward_event_info.php"};
inline constexpr Endpoint URL_INPUT_PYRA_OWNER_ID{"//pyra_reward/input_pyra_owner_id.php"};

// Backups and support
inline constexpr Endpoint URL_BACKUP_UPLOAD{"/marl/backup_upload.php", Endpoint::Host::kDataHost};
inline constexpr Endpoint URL_BUCKUP_REGIST_FILENAME{"/backup_regist_file.php"};
inline constexpr Endpoint URL_SET_DB_ERROR_INFO{"/set_db_error.php"};
inline constexpr Endpoint URL_CHECK_UPLOAD{"/allow_user.php"};
inline constexpr Endpoint URL_UPLOAD{"/upload_user_data.php"};
inline constexpr Endpoint URL_DOWNLOAD_USER_DB{"/dldb.php"};

// Device migration
inline constexpr Endpoint URL_MIGRATION_UPLOAD{"/marl/migration_upload.php", Endpoint::Host::kDataHost};
inline constexpr Endpoint URL_MIGRATION_DOWNLOAD{"/marl/migration_download.php", Endpoint::Host::kDataHost};
inline constexpr Endpoint URL_MIGRATION_STATE_CHECK{"/migration_check_state_reg.php"};
inline constexpr Endpoint URL_MIGRATION_REGIST{"/migration_submit.php"};
inline constexpr Endpoint URL_MIGRATION_REGIST_FILENAME{"/migration_regist_file.php"};
inline constexpr Endpoint URL_MIGRATION_LOAD_CHECK{"/migration_fetch.php"};
inline constexpr Endpoint URL_MIGRATION_LOAD_COMPLETE{"/migration_fetch_complete.php"};
inline constexpr Endpoint URL_MIGRATION_CHECK{"/migration_check_already.php"};
inline constexpr Endpoint URL_MIGRATION_DELETE{"/migration_del.php"};
inline constexpr Endpoint URL_MIGRATION_LOAD_CHECK_ON_RELEASE_DB{"/migration_fetch_on_release_db.php"};
inline constexpr Endpoint URL_MIGRATION_REGIST_SNS{"/migration_submit_sns.php"};
inline constexpr Endpoint URL_MIGRATION_LOAD_CHECK_SNS{"/migration_fetch_sns.php"};
inline constexpr Endpoint URL_MIGRATION_LOAD_COMPLETE_SNS{"/migration_fetch_complete_sns.php"};
inline constexpr Endpoint URL_MIGRATION_DELETE_SNS{"/migration_del_sns.php"};

// Web pages
inline constexpr Endpoint URL_MIGRATION_MANUAL{"/migration_manual.html"};
inline constexpr Endpoint URL_SUPPORT{"/support.php"};
inline constexpr Endpoint URL_RULE{"/rule.php"};
inline constexpr Endpoint URL_POLICY{"/policy.php"};
inline constexpr Endpoint URL_STORE{"/store.php"};
inline constexpr Endpoint URL_AD_OFFER_WALL{"/ad/p/ow/index", Endpoint::Host::kOfferWall};
inline constexpr Endpoint URL_AD_OFFER_WALL_CONTACT{"/ad/p/ow/bear/contact", Endpoint::Host::kOfferWall};
inline constexpr Endpoint URL_AD_OFFER_WALL_STAGING_CONTACT{"/ad/p/ow/bear/contact", Endpoint::Host::kOfferWallStaging};

}  // namespace Common
}  // namespace marl
