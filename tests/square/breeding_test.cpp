// Which piglet a pair has, and what a pairing leaves in the save.
#include "square/pair_place_manager.h"
#include "square/pairing.h"
#include "square/piglet_kinds.h"
#include "tests/gamestate/game_fixture.h"

namespace marl::square {
namespace {

// Checks births and pairing places against a bleeding_about table emptied before each test, so a
// table outcome counts only once the test has added its row. Outcome lists come straight from
// GetPigletbTypeList, while births run through SavePairData and then CreatChildPig, after which
// the store is read back for pairs, pigs and waiting piglets. The derived fixture adds a row of
// four places whose occupancy lies partly in the store's pair rows and partly in the scene's
// objects, and a test keeps the two in step itself.
class Breeding : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    RunMasterSql("DELETE FROM bleeding_about");
  }

  // The parents may be stored in either order. The rows added below with a view of 3 and 4 yield
  // their child only after SetMyRecipe has been called for them.
  static void AddRow(int no, int first, int second, int child, int rate, int view = 1) {
    RunMasterSql(fmt::format(
        "INSERT INTO bleeding_about (no,pair_pigKind1,pair_pigKind2,pigKind,rate,isView) VALUES({},{},{},{},{},{})", no,
        first, second, child, rate, view));
  }
  static PigData Parent(int kind, int sex, double weight = 5) {
    return AddPig({.bType = kind, .nType = kind, .weight = weight, .place = PigPlace::LAND, .sex = sex});
  }
  static std::vector<Outcome> AtBirth(int mother, int father) {
    return GetPigletbTypeList({.bType = mother}, father, true);
  }
};

TEST_F(Breeding, OutcomesComeFromTheTableTheRecipesAndTheBuiltInRules) {
  EXPECT_THAT(AtBirth(18, 140), ElementsAre(Outcome{141, 100}));
  EXPECT_THAT(AtBirth(3, 29), ElementsAre(Outcome{44, 100}));
  EXPECT_LE(AtBirth(29, 29).at(0).pigKind, 5);

  AddRow(1, 5, 2, 77, 30);
  const std::vector<Outcome> plain = AtBirth(2, 5);
  EXPECT_THAT(plain, ElementsAre(Outcome{77, 30}, Outcome{2, 60}, Outcome{143, 20}, Outcome{164, 20}));
  EXPECT_THAT(GetPigletbTypeList({.bType = 2}, 5, false), ElementsAre(Outcome{77, 30}));
  // The rates add up to 130, not 100. The upper ends of the running sum are inclusive: 77 holds up
  // to 30, 2 up to 30 + 60 = 90 and 143 up to 110, so a roll of 99 still gives 143.
  for (const auto& [roll, kind] : {std::pair{30, 77}, {31, 2}, {90, 2}, {91, 143}, {99, 143}}) {
    EXPECT_EQ(KindAtRoll(plain, roll), kind) << roll;
  }

  AddRow(2, 2, 16, 400, 100, 3);
  AddRow(3, 2, 17, 401, 100, 4);
  EXPECT_THAT(AtBirth(2, 16), ElementsAre(Outcome{2, 100}));
  // The first argument is the row's no and the second its child's kind. Until this call the pair 2
  // and 16 has its plain outcome, 2 at 100.
  pigs().SetMyRecipe(2, 400);
  pigs().SetMyRecipe(3, 401);
  EXPECT_THAT(AtBirth(2, 16), ElementsAre(Outcome{400, 100}));
  EXPECT_THAT(AtBirth(17, 2), ElementsAre(Outcome{401, 100}));
  EXPECT_THAT(GetPairList(2), ElementsAre(5, 16)) << "a legend's parents stay secret";
}

TEST_F(Breeding, ADrawOfNoKindIsNoBirth) {
  // Both rows match the pair, but at a rate of 0 neither can be drawn, so CreatChildPig gives no
  // piglet number and the pair and the mother must stay as they were.
  AddRow(1, 16, 17, 18, 0);
  AddRow(2, 16, 17, 19, 0);
  const PigData mother = Parent(16, PigData::kFemale);
  SavePairData(Parent(17, PigData::kMale), mother, 0);
  EXPECT_LE(Await(CreatChildPig(mother)), 0);
  EXPECT_EQ(Store().GetPairs().size(), 1u);
  EXPECT_EQ(Store().GetPigData(mother.no)->isPair, 0);
  EXPECT_FALSE(Contains(TakePaths(), "/bye.php"));
}

TEST_F(Breeding, ANewbornIsSafeBeforeItIsShown) {
  PigData mother = Parent(3, PigData::kFemale, 250);
  // This changes the local copy after the pig was added, so the drug reaches the birth through the
  // mother passed to the next two calls.
  mother.drugNo = 1;
  SavePairData(Parent(50, PigData::kMale, 200), mother, 0);
  const PigData piglet = Store().GetPigData(Await(CreatChildPig(mother))).value();
  EXPECT_EQ(piglet.sex, PigData::kFemale);
  EXPECT_THAT(piglet.weight, testing::AllOf(testing::Ge(21.6), testing::Le(30.6)));
  // By the time CreatChildPig is done the piglet is stored and waiting, the pair's row is gone and
  // the mother's isPair has become 1.
  EXPECT_EQ(Store().GetWaitPiglet().size(), 1u);
  EXPECT_THAT(Store().GetPairs(), IsEmpty());
  EXPECT_EQ(Store().GetPigData(mother.no)->isPair, 1);
}

TEST_F(Breeding, PairsThatCannotEndInABirthAreRemoved) {
  const PigData father = Parent(1, PigData::kMale), sound = Parent(2, PigData::kFemale);
  const PigData done = Parent(2, PigData::kFemale), moved = Parent(2, PigData::kFemale);
  SavePairData(father, sound, 0);
  SavePairData(father, done, 1);
  SavePairData(father, moved, 2);
  SavePairData(father, {.no = 99}, 3);
  SavePairData(father, Parent(2, PigData::kFemale), -1);
  // Both mothers change only after they were paired. The other two pairs to go were wrong from the
  // start, one with a mother 99 that was not added, one with a place of -1.
  Store().SetPigISPair(done.no, 1);
  pigs().ChangePlace(moved.no, PigPlace::HOBOKU);

  CheckErrorPairData();
  ASSERT_EQ(Store().GetPairs().size(), 1u);
  EXPECT_EQ(Store().GetPairs()[0].at("place"), "0");
  EXPECT_EQ(Store().GetBleedingHistoryNum(), 3);
}

// The search for a new pair's place starts after the unbroken run of places that pairs hold, and takes the first open
// place with no pig among its children and its bed and heart put away.
class PairPlaces : public Breeding {
 protected:
  static constexpr int kPlaces = 4;

  void SetUp() override {
    Breeding::SetUp();
    Build();
  }
  // Gives a fresh manager with empty places, which also drops what the old one remembered from its
  // last search. Pair rows live in the store and are not touched.
  void Build() {
    if (places_) DestroyImmediate(places_->object());
    places_ = Object::Create("Arbours").Add<Square_MakePairPlaceManager>();
    for (int number = 0; number < kPlaces; ++number) {
      Object& root = places_->object().AddChild(fmt::format("PairPlace{}", number));
      root.AddChild("Arbour");
      Object& bed = root.AddChild("square_bed");
      Object& face = root.AddChild("BornHeart_Canvas");
      places_->PairPlaceGroup.push_back(
          {root, bed, face, face.AddChild("Img_Heart").Add<Image>(), bed.AddChild("Due")});
      bed.SetActive(false);
      face.SetActive(false);
    }
  }
  // A pair at the place, its pigs standing there, as a pairing leaves it.
  void Pair(int place) {
    // Place 2 gets pigs 502 and 512. The gap of 10 keeps the two ranges apart for four places, and
    // DelPairs finds the row by the second number.
    Store().RegPairs(kFirstPig + place, kFirstPig + 10 + place, place, 1, 2, 10, 10, 0, "");
    PlaceAt(place).root->AddChild("Father");
    PlaceAt(place).root->AddChild("Mother");
  }
  // Removes both signs of a pair; a pig left standing at the root would keep the place taken even
  // without its row.
  void Unpair(int place) {
    Store().DelPairs(kFirstPig + 10 + place);
    for (Object* pig : PlaceAt(place).root->Children()) {
      if (pig->name == "Father" || pig->name == "Mother") pig->SetParent(nullptr);
    }
  }
  const Square_MakePairPlaceManager::Place& PlaceAt(int place) const { return places_->PairPlaceGroup[place]; }
  // The number of the place found, or -1.
  int Search() const {
    const Ref<Object> found = places_->UsePairingPlace("");
    if (!found) return -1;
    EXPECT_EQ(found, PlaceAt(places_->GetPairPlanceId()).root);
    return places_->GetPairPlanceId();
  }

  static constexpr int kFirstPig = 500;
  Ref<Square_MakePairPlaceManager> places_;
};

TEST_F(PairPlaces, ASearchTakesTheFirstFreePlaceAfterTheRunOfPairs) {
  enum Part { kNone, kBed, kHeart, kVisitor };
  struct Case {
    const char* name;
    std::vector<int> pairs;
    int open;
    std::vector<std::pair<int, Part>> extra;
    int found;
  };
  const Case cases[] = {
      {"pairs at 0 and 1 of 3", {0, 1}, 3, {}, 2},
      {"pairs at 1 and 2 only", {1, 2}, 4, {}, 0},
      {"pairs at 0, 1 and 3", {0, 1, 3}, 4, {}, 2},
      {"a bed still out", {}, 4, {{0, kBed}}, 1},
      {"a heart still out", {}, 4, {{0, kHeart}}, 1},
      {"a pig with no pair row", {}, 4, {{0, kVisitor}}, 1},
      {"a pig in a place past the run", {0}, 4, {{1, kVisitor}, {2, kBed}}, 3},
      {"every open place in use, the next closed", {0, 1}, 2, {}, -1},
  };
  for (const Case& c : cases) {
    Build();
    for (int place = 0; place < kPlaces; ++place) PlaceAt(place).root->SetActive(place < c.open);
    for (const int place : c.pairs) Pair(place);
    for (const auto& [place, part] : c.extra) {
      if (part == kBed) PlaceAt(place).bed->SetActive(true);
      if (part == kHeart) PlaceAt(place).heart_canvas->SetActive(true);
      if (part == kVisitor) PlaceAt(place).root->AddChild("Visitor");
    }
    EXPECT_EQ(Search(), c.found) << c.name;
    EXPECT_EQ(Search(), c.found) << c.name << ", searched again";
    // The next Build replaces the objects but not these rows, which would otherwise lengthen the
    // next case's run of pairs.
    for (const int place : c.pairs) Store().DelPairs(kFirstPig + 10 + place);
  }
}

// A search that ran off the end of the row is followed by one that reports none as well, even though a place has come
// free meanwhile; the one after that finds it.
TEST_F(PairPlaces, TheSearchAfterOneThatRanOffTheEndReportsNoneAndStartsAfresh) {
  for (int place = 0; place < kPlaces; ++place) Pair(place);
  EXPECT_EQ(Search(), -1);
  Unpair(2);
  EXPECT_EQ(Search(), -1);
  EXPECT_EQ(Search(), 2);
  places_->UpdatePairPlance("");
  EXPECT_EQ(places_->GetPairPlance(), PlaceAt(2).root);
}

}  // namespace
}  // namespace marl::square
