// The game's real content, held against the game's rules: it can be finished, and nothing that the
// code asks for by number or name is missing.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "tests/bake/baked_content.h"
#include "tools/bake/build_facts.h"
#include "tools/bake/table_file.h"

namespace marl::bake {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;
using testing::IsSubsetOf;
using Numbers = std::set<int>;
using Names = std::set<std::string>;

// The first two count as ordinary kinds in spite of their high numbers; the other two are listed
// in the book only with isview = 2.
constexpr int kOld = 900, kSick = 901, kHidden = 904, kHiddenSmall = 905;

fs::path Baked(const std::string& path) { return DefaultFolders().out / path; }

std::vector<QueryRow> Master(const std::string& sql) {
  const fs::path folder = Baked("server/master/en");
  // Once attached, the quest and event tables can be named without a prefix and joined with the
  // others. ATTACH yields no rows, so only those of `sql` come back.
  return Query(folder / "data.db",
               fmt::format("ATTACH '{0}/quest.db' AS q; ATTACH '{0}/event.db' AS e; {1}", folder.string(), sql));
}

// The first column of a query.
Numbers Select(const std::string& sql) {
  Numbers numbers;
  // A row is a map sorted by column name, so begin() is the wanted column only while the query
  // selects just one. Equal numbers fall together in the set.
  for (const QueryRow& row : Master("SELECT " + sql)) numbers.insert(std::stoi(row.values.begin()->second));
  return numbers;
}

// "1 3-5" is 1, 3, 4 and 5.
Numbers Ranges(std::string_view text) {
  Numbers numbers;
  for (const std::string& word : Words(text)) {
    // For "3-5" the part after the hyphen gives 5, and stoi on the whole word stops at the hyphen
    // and gives 3. For "7" find returns npos, which wraps to 0 when one is added, so the whole
    // word is read and both ends are 7.
    const int last = std::stoi(word.substr(word.find('-') + 1));
    for (int number = std::stoi(word); number <= last; ++number) numbers.insert(number);
  }
  return numbers;
}

// Reports only what is missing, which reads better than two long lists.
template <class Set>
Set Missing(const Set& wanted, const Set& present) {
  Set missing;
  // set_difference needs both sides sorted, as a std::set is. Wanting {1, 2, 3} where {2, 4} is
  // present gives {1, 3}; the extra 4 is not reported.
  std::ranges::set_difference(wanted, present, std::inserter(missing, missing.end()));
  return missing;
}

Names Named(std::string_view pattern, const Numbers& numbers) {
  Names names;
  // The pattern is known only at run time, hence fmt::runtime. "Pig{:03}" with 7 gives "Pig007".
  for (const int number : numbers) names.insert(fmt::format(fmt::runtime(pattern), number));
  return names;
}

Numbers AllKinds() { return Select("pNo FROM pig_about"); }
Numbers OrdinaryKinds() { return Select("pNo FROM pig_about WHERE pNo < 300 OR pNo IN (900, 901)"); }

Numbers YoungForms() {
  Numbers forms;
  for (const TableRow& family : ReadTable(DefaultFolders().assets / "tables/young_forms.table")) {
    // A family takes four numbers in a row: a base of 20 gives 20, 21, 22 and 23.
    for (int stage = 0; stage < 4; ++stage) forms.insert(family.Number("base") + stage);
  }
  return forms;
}

bool IsFoundAtRank(const QueryRow& kind, int rank) {
  return std::ranges::any_of(kind.List("arrival_place"), [&](int place) {
    if (place == 1) return kind.Int("rare") > 0 && kind.Int("rare") <= rank + 2;  // The shop's grades.
    // False is for this place alone: such a kind can still be found in the shop.
    if (kind.Int("pNo") >= 300 && kind.Int("pNo") < 500) return false;            // Never hunted.
    // Places up to 6 open at rank 1, 7 to 18 at rank 4, and higher numbers at rank 3.
    return rank >= (place <= 6 ? 1 : place <= 18 ? 4 : 3);
  });
}

// The kinds that an owner of this rank can raise without any other owner's help.
Numbers KindsAtRank(int rank) {
  Numbers kinds = {kOld, kSick};
  const auto all = Master("SELECT * FROM pig_about");
  const auto breedings = Master("SELECT * FROM bleeding_about");
  // Kinds that come of another: by two plain parents, or by falling short of its needs.
  const std::map<int, int> kComesOf = {{143, 1}, {164, 1}, {8, 7}, {142, 143}, {165, 164}, {51, 161}};
  // A newly reached kind can be a parent of another, so the passes repeat until one adds nothing.
  // The set starts with two kinds and `before` with 0, so there is at least one pass; the set only
  // grows, and the table is finite, so it ends.
  for (size_t before = 0; before != kinds.size();) {
    before = kinds.size();
    for (const QueryRow& kind : all) {
      const int no = kind.Int("pNo");
      // Skipped by every route below rank 3, and so missing as a parent there as well.
      if (kind.Int("isExer") != 0 && rank < 3) continue;
      const bool bred = std::ranges::any_of(breedings, [&](const QueryRow& row) {
        // Rows with isView 1 are open at any rank, the others from rank 3. Both parents must have
        // been reached already.
        return row.Int("pigKind") == no && (row.Int("isView") == 1 || rank >= 3) &&
               kinds.contains(row.Int("pair_pigKind1")) && kinds.contains(row.Int("pair_pigKind2"));
      });
      // Such steps can follow each other: 1 gives 164, and 164 then gives 165.
      const bool derived = kComesOf.contains(no) && kinds.contains(kComesOf.at(no));
      if (bred || derived || IsFoundAtRank(kind, rank)) kinds.insert(no);
    }
  }
  return kinds;
}

TEST(Content, EachRankOffersTheKindsThatTheNextOneNeeds) {
  const Numbers ordinary = OrdinaryKinds();
  // Only ordinary kinds are counted, so event kinds within reach do not help a rank over its
  // bound.
  const auto count_at = [&](int rank) { return ordinary.size() - Missing(ordinary, KindsAtRank(rank)).size(); };
  EXPECT_GE(count_at(2), 25);
  EXPECT_GE(count_at(3), 90);
  EXPECT_GE(count_at(4), 120);
  EXPECT_GT(ordinary.size(), 120) << "or rank 5 would pass in a moment";
  // Here event kinds count too: at rank 4 nothing but the two hidden kinds may be out of reach.
  EXPECT_EQ(Missing(AllKinds(), KindsAtRank(4)), (Numbers{kHidden, kHiddenSmall}));
}

TEST(Content, TheBooksListEveryKindOnce) {
  EXPECT_EQ(Select("pigNo FROM list_map WHERE isview = 1 AND typeno BETWEEN 1 AND 6"), OrdinaryKinds());
  EXPECT_EQ(Select("pigNo FROM list_map WHERE isview = 2 AND typeno = 6"), (Numbers{kHidden, kHiddenSmall}));
  // The comparisons above work on sets and cannot see a kind that is listed twice; this query can.
  EXPECT_THAT(Select("pigNo FROM list_map GROUP BY pigNo HAVING count(*) > 1"), IsEmpty());
  EXPECT_EQ(Select("typeno FROM list_map"), Ranges("1-6"));
  EXPECT_EQ(Select("pigNo FROM eventlist_map WHERE typeno IN (1, 2, 9)"),
            Select("pNo FROM pig_about WHERE pNo BETWEEN 400 AND 699"));
  // All badges from 13 on must ask for exactly the number of ordinary kinds, so adding such a kind
  // means raising `num` in those rows.
  EXPECT_EQ(Select("num FROM badge_about WHERE no >= 13"), Numbers{static_cast<int>(OrdinaryKinds().size())});
}

TEST(Content, EveryDrawInTheShopAndTheHuntsHasACandidate) {
  // The spaces on both sides make the pattern match whole numbers: place 1 is found in ' 1 12 '
  // but not in ' 12 13 '.
  const std::string at = "' ' || arrival_place || ' ' LIKE '% {} %'";
  const std::string in_shop = "rare FROM pig_about WHERE " + fmt::format(fmt::runtime(at), 1);
  EXPECT_EQ(Select(in_shop), Ranges("1-5"));
  // The grades up to 4 also need a kind without isExer, and those up to 3 one that besides has no
  // liked foods, so that a draw limited to such kinds does not come up empty.
  EXPECT_THAT(Ranges("1-4"), IsSubsetOf(Select(in_shop + " AND isExer = 0")));
  EXPECT_THAT(Ranges("1-3"), IsSubsetOf(Select(in_shop + " AND isExer = 0 AND eatable = ''")));
  for (const int place : Ranges("3-18 81-92 99")) {
    EXPECT_THAT(Select("pNo FROM pig_about WHERE isExer = 0 AND rare > 0 AND pNo != 162 AND " +
                       fmt::format(fmt::runtime(at), place)),
                testing::Not(IsEmpty()))
        << "place " << place;
  }
}

// What a meal adds on average, in kg.
double MeanGain(int food) {
  // A roll is one of ten equally likely numbers from the food's base upwards. Food 1 rolls 1 to
  // 10: five give nothing, three 0.95 and two 1.95, which is 6.75 in all and 0.675 on average.
  // Food 8 rolls 6 to 15 and averages 2.35.
  const int base = food >= 8 ? 6 : food == 7 ? 5 : food >= 4 ? 4 : 1;
  double sum = 0;
  for (int roll = base; roll < base + 10; ++roll) {
    sum += roll >= 14 ? 3.95 : roll >= 11 ? 2.95 : roll >= 9 ? 1.95 : roll >= 6 ? 0.95 : 0;
  }
  return sum / 10;
}

// With average luck at the trough, and a light or a middling piglet to start from.
TEST(Content, EveryKindCanBeRaisedAndShippedBothLargeAndSmall) {
  constexpr double kLightPiglet = 3, kMiddlingPiglet = 8, kAdultHours = 48, kMealsCaught = 0.5;
  struct Threshold {
    double weight = 0, bonus = 0;  // What it must weigh on growing up, and what it then gains at once.
  };
  std::map<int, Threshold> thresholds = {{7, {40}},        {143, {40}},      {kHidden, {40}}, {50, {40, 180}},
                                         {508, {40, 180}}, {528, {60, 200}}, {535, {10}}};
  for (const QueryRow& kind : Master("SELECT * FROM pig_about")) {
    SCOPED_TRACE(kind.Text("name"));
    // A kind without an entry gets zeros from operator[], so it has no weight to reach on growing
    // up and no bonus.
    const Threshold threshold = thresholds[kind.Int("pNo")];
    const std::vector<int> liked = kind.List("eatable");
    std::vector<double> gains;
    // Without liked foods, the kind is measured by the poorest and the best food, 1 and 8.
    for (const int food : liked.empty() ? std::vector{1, 8} : liked) gains.push_back(MeanGain(food));
    const auto [least, most] = std::ranges::minmax(gains);

    // With an eatable_time of 3 this is half a meal an hour. The max keeps a time of 0 from
    // dividing by zero.
    const double meals_an_hour = 1.5 / std::max(1, kind.Int("eatable_time"));
    // At half a meal an hour, a lifeSpan of 24 gives 1 + 24 * 0.5 * 0.5 = 7 meals, so `food` may
    // be at most 7.
    const double young_meals = 1 + kind.Int("lifeSpan") * meals_an_hour * kMealsCaught;
    EXPECT_LE(kind.Int("food"), young_meals);
    EXPECT_GE(kMiddlingPiglet + young_meals * most, threshold.weight);

    // The lightest way to grow up: the needed meals at the least gain, with each liked food eaten
    // once. With `food` 4 and foods 1 and 8 liked, that is 3 + 4 * 0.675 = 5.7, and 1.675 more for
    // food 8, so minRange must be at least 7.375.
    double lightest = kLightPiglet + kind.Int("food") * least;
    for (const int food : liked) lightest += MeanGain(food) - least;
    EXPECT_GE(kind.Real("minRange"), std::max(lightest, threshold.weight + 0.5) + threshold.bonus);
    // Half a meal an hour adds 12 meals in the 48 adult hours. With the 7 from before that makes
    // 19, and at 2.35 each a piglet of 8 kg reaches 52.65, the most that bigRange may ask.
    const double all_meals = young_meals + kAdultHours * meals_an_hour * kMealsCaught;
    EXPECT_LE(kind.Real("bigRange"), kMiddlingPiglet + all_meals * most + threshold.bonus);
    EXPECT_GT(kind.Real("bigRange"), kind.Real("minRange"));

    const Numbers young = Ranges(kind.Text("no_young"));
    const int no = kind.Int("pNo");
    // The old and the sick kind may name only their own number as a young form; all others must
    // name forms from the table.
    EXPECT_THAT(young, IsSubsetOf(no == kOld || no == kSick ? Numbers{no} : YoungForms()));
  }
  // Like many checks here, this selects the offending rows, so an empty answer passes.
  EXPECT_THAT(Select("pNo FROM pig_about WHERE lifeSpan < 1 OR maxPrice NOT BETWEEN 1 AND 99999 OR no_young = ''"),
              IsEmpty());
}

TEST(Content, EveryBreedingRowCanBeCompleted) {
  // With two arguments SQLite's min and max compare within the row, so parents 5 and 7 fall into
  // one group with 7 and 5. With one argument, as in min(rate), they work over the group.
  const std::string pairs =
      " FROM bleeding_about GROUP BY min(pair_pigKind1, pair_pigKind2), "
      "max(pair_pigKind1, pair_pigKind2) HAVING ";
  // The outcomes of one pair must share out exactly 100, none with less than 10.
  EXPECT_THAT(Select("no" + pairs + "sum(rate) != 100 OR min(rate) < 10"), IsEmpty());
  // A pair that has a row with isView above 1 may have no other row, so by the check above its
  // rate is 100.
  EXPECT_THAT(Select("no" + pairs + "count(*) > 1 AND max(isView) > 1"), IsEmpty()) << "recipes are drawn last";
  EXPECT_THAT(Select("no FROM bleeding_about WHERE max(pair_pigKind1, pair_pigKind2) <= 5 OR no BETWEEN 997 AND 999"),
              IsEmpty());
  // Such a kind may be the outcome of one row only.
  EXPECT_THAT(Select("pigKind FROM bleeding_about WHERE isView > 1 OR pigKind IN (44, 141) GROUP BY pigKind "
                     "HAVING count(*) > 1"),
              IsEmpty());
  // Both parent columns are gathered into one set, and {0} puts the same condition on each half.
  const std::string parents =
      "pair_pigKind1 FROM bleeding_about {0} UNION SELECT pair_pigKind2 FROM bleeding_about {0}";
  EXPECT_THAT(Missing(Select(fmt::format(fmt::runtime(parents), "")), KindsAtRank(4)), IsEmpty());
  EXPECT_THAT(Missing(Select("pigKind FROM bleeding_about"), AllKinds()), IsEmpty());
  EXPECT_EQ(Missing(OrdinaryKinds(), Select(fmt::format(fmt::runtime(parents), "WHERE isView = 1"))),
            (Numbers{kOld, kSick}))
      << "a female can rent only males that she is listed with";
}

TEST(Content, EveryNumberThatTheCodeKnowsHasItsRow) {
  // Each query must give at least the numbers beside it, and may give more. The division in the
  // obstacle query is whole: obstacles 1 and 2 belong to land 1, and 15 and 16 to land 8.
  const std::pair<std::string, std::string> kWired[] = {
      {"pNo FROM pig_about",
       "1-5 7 8 12 18 20 29 34 41 43 44 49-53 55 64 71 76 82 94 95 111 139-143 160-162 164 165 192 412 508 514 522 "
       "527 528 535 543 546 552-555 562 577 585 590 609 900 901 904 905"},
      {"no FROM item_about",
       "2-9 12-17 19 20 22 23 26 40 54-59 101-106 110 200-203 210 301-303 310 400-406 410 500 501 600 601 610 "
       "1404 1409 1505"},
      {"itemtype FROM item_about", "0-3 5-8"},
      {"no FROM food_about", "1-8"},
      {"no FROM seed_about WHERE food_type = no AND lifetime > 0", "2-8"},
      {"no FROM badge_about WHERE listno = no", "1-16"},
      {"no FROM pig_bye_about", "1-73"},
      {"tutorial_no FROM tutorial WHERE message != ''", "2-10 12-26 101-104 107 108 115 201-205 207-221"},
      {"no FROM bonus_quest_count_about WHERE quest_no = no", "1-12"},
      {"no FROM obstacle_about WHERE place = 1 AND land_no = (no + 1) / 2", "1-16"},
      {"place * 10 + level FROM obstacle_about", "22 23 31-33 41-43"},
  };
  for (const auto& [query, numbers] : kWired) {
    EXPECT_THAT(Missing(Ranges(numbers), Select(query)), IsEmpty()) << query;
  }
}

TEST(Content, RowsReferOnlyToRowsThatExist) {
  // Everything that the left query finds must be found by the right one, but not the reverse.
  // UNION SELECT 0 lets a condition of 0 through. In the last pair an event 12 with three pigs
  // gives 123, which asks for a row with event_no 12 and need_count 3; the limit of 5 keeps the
  // count to one digit.
  const std::pair<std::string, std::string> kReferences[] = {
      {"pNo FROM pig_about WHERE rare = 0", "pigNo FROM pig_hint"},
      {"no FROM bonus_quest_about", "quest_no FROM bonus_quest_count_about WHERE quest_count > 0"},
      {"no FROM bonus_quest_about", "quest_no FROM bonus_quest_prize_about GROUP BY quest_no HAVING count(*) <= 2"},
      {"condition_quest_no FROM bonus_quest_about", "no FROM bonus_quest_about UNION SELECT 0"},
      {"kind FROM bonus_quest_prize_about WHERE type = 2", "no FROM seed_about"},
      {"kind FROM bonus_quest_prize_about WHERE type = 3", "no FROM item_about"},
      {"kind FROM bonus_quest_count_about WHERE type IN (1, 5, 6) AND kind > 0", "pNo FROM pig_about"},
      {"item_no FROM event_prize_about UNION SELECT item_no FROM event_sp_prize_about", "no FROM item_about"},
      {"pigNo FROM event_stamp_rally_pig_about", "pNo FROM pig_about"},
      {"no FROM event_about", "event_no FROM event_prize_about"},
      {"no * 10 + (SELECT count(*) FROM event_stamp_rally_pig_about WHERE event_no = event_about.no) "
       "FROM event_about WHERE type = 3",
       "event_no * 10 + need_count FROM event_sp_prize_about WHERE need_count BETWEEN 1 AND 5"},
  };
  for (const auto& [from, to] : kReferences) EXPECT_THAT(Missing(Select(from), Select(to)), IsEmpty()) << from;
}

TEST(Content, EventsFollowOneAnotherWithTimeToCollectThePrizes) {
  // julianday counts in days, so the difference of two of them is a length in days.
  const auto events = Master(
      "SELECT type, image_filename, julianday(start_date_utc) AS first, "
      "julianday(end_date_utc) AS last FROM event_about");
  // Without this, an empty or short table would pass the loop unnoticed.
  ASSERT_GT(events.size(), 12 * 50);
  // A gap of more than 5 and less than 7 days, less the three in which the next event holds the
  // banner, leaves between two and four days for the prizes.
  for (size_t i = 1; i < events.size(); ++i) {
    // An event takes over the banner three days before it starts.
    ASSERT_THAT(events[i].Real("first") - events[i - 1].Real("last"), testing::AllOf(testing::Gt(5), testing::Lt(7)));
    ASSERT_TRUE(fs::exists(Baked("server/image/en/event") / events[i].Text("image_filename")));
  }
  EXPECT_EQ(Select("type FROM event_about"), Ranges("1-3"));
}

Names Sprites(const std::string& atlas) {
  const auto index = nlohmann::json::parse(ReadSource(Baked("packaged/sprites/" + atlas + ".json")));
  Names names;
  // The index is a JSON object with the sprites' names as its keys; what it says of each is not
  // looked at.
  for (const auto& sprite : index.items()) names.insert(sprite.key());
  return names;
}

TEST(Content, EveryIconAndSoundIsThere) {
  // The later steps of an extension share an icon.
  const Numbers items =
      Select("no FROM item_about WHERE no < 1000 AND (buytype < 100 OR no IN (8, 23, 200, 400, 600))");
  EXPECT_THAT(Missing(Named("icon_item{}", items), Sprites("icons")), IsEmpty());
  EXPECT_THAT(Missing(Named("icon_food{}", Ranges("1-8")), Sprites("icons")), IsEmpty());
  EXPECT_THAT(Missing(Named("icon_seed{}", Ranges("1-8")), Sprites("icons")), IsEmpty());
  EXPECT_THAT(Missing(Named("rank{}", Ranges("1-7")), Sprites("awards")), IsEmpty());
  EXPECT_THAT(Missing(Named("medal{}", Ranges("1-16")), Sprites("awards")), IsEmpty());

  Names sounds = Named("effect{}", Ranges("0 1 3 10 24 36 41 42 47-50"));
  sounds.merge(Named("music{}", Ranges("0-7")));
  for (const std::string& name :
       Words("click cancel pageturn1 whip-gesture1 puyon1 putting_a_pen pika pig levelup clasped walk-lawn1 "
             "scissors-paper1 purchase open55 kirarin_20 one23 jyaan cork-plug2 timber-fall1 rock-break1 "
             "walk-high-heele-s1")) {
    sounds.insert(name);
  }
  for (const std::string& name : sounds) {
    // Every Ogg stream begins with these four letters, so an empty file or one in another format
    // fails as well.
    EXPECT_TRUE(ReadSource(Baked("packaged/sounds/" + name + ".ogg")).starts_with("OggS")) << name;
  }
}

Names Addresses(const std::string& type, const fs::path& catalog_file) {
  const auto catalog = nlohmann::json::parse(ReadSource(catalog_file));
  Names addresses;
  for (const auto& bundle : catalog.at("bundles")) {
    for (const auto& asset : bundle.at("assets")) {
      // One address can stand under several types, as Pig001 does for a model and for clips, so
      // the type must be compared too.
      if (asset.at("type") == type) addresses.insert(asset.at("address"));
    }
  }
  return addresses;
}

Names Served(const std::string& type) {
  // The version file's text goes into the catalog's name as it is, so it must hold the bare
  // version without a line end.
  return Addresses(type,
                   Baked("server/ab/v17/catalog_" + ReadSource(Baked("server/ab/v17/DataVersion.txt")) + ".json"));
}

TEST(Content, EveryPigHasItsModelAndIcon) {
  Numbers forms = AllKinds();
  forms.merge(YoungForms());
  EXPECT_THAT(Missing(Named("Pig{:03}", forms), Served("model")), IsEmpty());
  EXPECT_THAT(Missing(Named("iconpig{:03}", forms), Served("texture")), IsEmpty());
  EXPECT_TRUE(Served("clips").contains("Pig001"));

  // The first lessons are played before anything is downloaded.
  Numbers early = Missing(KindsAtRank(1), Ranges("400-699"));
  // The event kinds, 400 to 699, were taken out above and may be left to the download. The young
  // forms must all be packaged.
  early.merge(YoungForms());
  const Names packaged = Addresses("model", Baked("packaged/default_ab/android/catalog_0.json"));
  EXPECT_THAT(Missing(Named("Pig{:03}", early), packaged), IsEmpty());
}

TEST(Content, EveryFoodAndItemHasItsModelAndIcon) {
  // Addresses are kept whole and also cut at the first underscore, so an Item20_3 would count as
  // Item20. One without an underscore stays whole, since substr takes npos as everything.
  Names models = Served("model");
  // Fences and flower beds come in numbered pieces.
  for (const std::string& address : Served("model")) models.insert(address.substr(0, address.find('_')));
  EXPECT_THAT(Missing(Named("Food{:03}", Select("no FROM food_about")), models), IsEmpty());
  EXPECT_THAT(Missing(Named("Item{}", Select("no FROM item_about WHERE itemtype > 0")), models), IsEmpty());
  // Icons of items from 1000 on are served as textures; those below are looked for in the packaged
  // atlas by the icon test.
  EXPECT_THAT(Missing(Named("icon_item{}", Select("no FROM item_about WHERE no >= 1000")), Served("texture")),
              IsEmpty());
}

}  // namespace
}  // namespace marl::bake
