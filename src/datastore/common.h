// The constants that the whole game shares.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "datastore/numbers.h"
#include "engine/base/math.h"
#include "engine/base/settings.h"

namespace marl::Common {

inline constexpr char APP_VERSION[] = "1.0";  // compared with the server's as a decimal number

// Files
inline constexpr char DBNAME[] = "appv2.db";
inline constexpr char OLD_DBNAME[] = "app.db";
inline constexpr char BACKUP_DBNAME[] = "app_backup.bin";
inline constexpr char DATA_DBNAME[] = "data.db";

// Master-data downloads
inline constexpr char DATA_DB_FILE_NAME[] = "data_v16.bin";
inline constexpr char QUEST_DB_FILE_NAME[] = "quest_v1.bin";
inline constexpr char EVENT_DB_FILE_NAME[] = "event_v3.bin";
inline constexpr int DATA_DB_VERSION = 16;
inline constexpr char DATA_DB_VERSION_KEY[] = "data_db_version";

// Amounts
inline constexpr int INITIAL_POINT = 3000;
inline constexpr int MAX_ITEM_NUM = 99999;
inline constexpr int MAX_SEED_NUM = 99999;
inline constexpr int RANK4_PIG_KIND_NUM = 90;
inline constexpr int RANK5_PIG_KIND_NUM = 120;
inline constexpr int TUTORIAL18_ONO_NUM = 3;
inline constexpr int TUTORIAL18_TSURUHASHI_NUM = 1;
inline constexpr int HTTP_TIMEOUT_SEC = 15;

// Kinds of goods and rewards
inline constexpr int FOOD = 1;
inline constexpr int SEED = 2;
inline constexpr int ITEM = 3;
inline constexpr int POINT = 4;

// Sign-in kinds of device migration
inline constexpr int MIGRATION_FACEBOOK_AUTH = 1;
inline constexpr int MIGRATION_APPLE_AUTH = 2;

// Settings keys of pending rank and badge rewards
inline constexpr char TMP_LEGEND[] = "tmp_legend";
inline constexpr char TMP_MASTER[] = "tmp_master";
inline constexpr char TMP_SMALL_BADGE[] = "tmp_small_badge";
inline constexpr char TMP_LARGE_BADGE[] = "tmp_large_badge";
inline constexpr char TMP_COMP_BADGE[] = "tmp_comp_badge";
inline constexpr char TMP_BREED_BADGE[] = "tmp_breed_badge";

// Keys shared with the server
inline std::string CHECK_KEY() { return Setting("check_key"); }
inline std::string CRYPT_KEY() { return Setting("data_key"); }
inline std::string CRYPT_IV() { return Setting("data_iv"); }

inline constexpr Color TEXT_COLOR = Rgb(0x6e4a21);

// What pig and owner names may not contain, in any character width.
inline constexpr std::array<std::string_view, 12> SPCHARAS = {"%", ";", ":", "'", "’", "\"",
                                                              "”", "?", "&", "!", ",", "、"};
bool ContainsSpecialCharacter(std::string_view name);

}  // namespace marl::Common
