/*
 * Loads models, icons, materials and landscapes from the installed content and checks what a scene
 * would show. A test usually sets the hour or date, enters a scene, builds or loads its objects,
 * lets time run and then reads animators, renderers or particles. The order matters, because
 * several of these choices are made when a scene starts. The loaders and managers are shared
 * instances, so a template or a setting can outlast the statement that made it.
 */
#include "content/download/bundle_system.h"
#include "content/loaders/adornment_slots.h"
#include "content/loaders/bundle_manager.h"
#include "content/loaders/icons.h"
#include "content/loaders/item_manager.h"
#include "content/loaders/item_mode_data.h"
#include "content/loaders/landscape_information.h"
#include "content/loaders/landscape_manager.h"
#include "content/loaders/model_loader.h"
#include "content/loaders/sync_addressables.h"
#include "content/text/text_manager.h"
#include "tests/content/content_fixture.h"

namespace marl {
namespace {

using Loaders = ContentTest;
using testing::HasSubstr;

Rovo_LoadAssetBundleFBX& Models() { return Rovo_LoadAssetBundleFBX::Instance(); }
Rovo_ItemModeData& Items() { return Rovo_ItemModeData::Instance(); }
void SwitchOn(int type, int item_no) { Rovo_ItemManager::Instance().UpdateAdornmentItem(type, item_no, true); }

// The same number means different states in different scenes: 16 is "touch" on the farm but
// "touch_out" in the book. The clip list is indexed by that number, so it must have as many
// entries as the controller has states, and the clip at the number must bear the state's name.
TEST_F(Loaders, PigsPlayTheSharedClipsByTheScenesNumbers) {
  for (const auto& [scene, number, state, layer] : {std::tuple{"FarmScene", 16, "touch", 10},
                                                    {"BookScene", 16, "touch_out", 0},
                                                    {"HuntPlayScene", 1, "run", 0},
                                                    {"MapScene", 1, "walk", 0}}) {
    Enter(scene);
    Object& pig = SpawnPig(12);
    const auto animator = pig.Get<Animator>();
    animator->SetInteger("State", number);
    RunFrame();
    EXPECT_EQ(animator->StateName(), state) << scene;
    EXPECT_EQ(animator->Clips().at(number)->name, state) << scene;
    EXPECT_EQ(animator->Clips().size(), animator->Controller()->states.size()) << scene;
    EXPECT_EQ(pig.Child(1).layer, layer) << scene;
  }
}

// Pig 2 is mapped to Pig701, so loading 2 and then "701" counts the same template twice. The first
// release leaves one use and the template stays; the second destroys it. The copy must keep its
// mesh data after that.
TEST_F(Loaders, TemplatesAreCountedUnderTheirMappedAddressAndCopiesOutliveThem) {
  ModelSettings().CallClassSpecialPigData.SpecialPigGrowingData["Pig002"] = "Pig701";
  const Ref<Object> original = Models().LoadPigObject(2);
  Object& pig = Instantiate(Models().LoadPigObject("701"));
  EXPECT_EQ(pig.name, "Pig701(Clone)");
  Models().FreedAssetBundle(1, "Pig701");
  EXPECT_TRUE(original);
  Models().FreedAssetBundle(1, "Pig701");
  EXPECT_FALSE(original);
  EXPECT_FALSE(pig.Child(1).Get<Renderer>()->mesh->Data().vertices.empty());

  // No release is called for the food template, yet it must be gone once the scenes have changed.
  const Ref<Object> food = Models().LoadFoodObject("003");
  Enter("FarmScene");
  Enter("MapScene");
  EXPECT_FALSE(food);
}

TEST_F(Loaders, BrokenContentShowsOneErrorAndLeadsBackToLoading) {
  // A quiet load of an unknown pig still returns an object, an empty one, and opens no error
  // screen.
  EXPECT_EQ(Models().LoadPigObject(1234, kQuietLoad).name, "New Game Object");
  EXPECT_EQ(screens_.Take(), "");

  // Cutting the decoded files to 40 bytes makes the next loads fail. The model and the icon each
  // log an error, but a single error screen must appear, and closing it leads to the loading
  // scene.
  for (const auto& file : ListBundles(Rovo_AssetBundleSystem::Instance().NewDecryptorPath())) {
    std::filesystem::resize_file(file, 40);
  }
  EXPECT_EQ(SpawnPig(1).ChildCount(), 0);
  EXPECT_EQ(PigIcon(1), nullptr);
  EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("has null result Pig001"), HasSubstr("iconpig001")));
  screens_.CloseAll();
  EXPECT_EQ(screens_.Take(), "error 108; LoadingScene");
}

TEST_F(Loaders, TheLuckyPigShowersStarsOnlyOnCueAndEachTime) {
  Enter("BookScene");
  Object& pig = SpawnPig(514);
  const auto stars = pig.GetAllInChildren<ParticleSystem>().at(0);
  for (int cue = 0; cue < 2; ++cue) {
    // In the first round these four seconds show that nothing starts without a cue. In the second
    // they also give the earlier burst time to die out, so the next cue has to start a new one,
    // though no call with false came in between.
    RunFor(4);
    EXPECT_EQ(stars->ParticleCount(), 0);
    pig.Get<Rovo_LoadingAssetBundleFBXAnimation>()->ControlParticle(true);
    RunFor(0.5f);
    EXPECT_GT(stars->ParticleCount(), 0);
  }
}

TEST_F(Loaders, TheBrothersParticlesFadeOneAfterAnother) {
  Enter("FarmScene");
  const auto control = SpawnPig(553).Get<Rovo_LoadingAssetBundleFBXAnimation>()->AniStatesControl;
  const auto shown = [&] { return control->object().GetAllInChildren<ParticleSystem>(Search::kActive).size(); };
  EXPECT_EQ(shown(), 0);
  // Hiding straight after showing leaves one of the two systems active after 0.6 seconds, so they
  // do not go out together. Show is then called in the middle of the fade, and the two seconds let
  // any leftover hiding run its course: both must still be active at the end.
  control->Show();
  control->Hide();
  RunFor(0.6f);
  EXPECT_EQ(shown(), 1);
  control->Show();
  RunFor(2);
  EXPECT_EQ(shown(), 2);
}

TEST_F(Loaders, IconsShowSilhouettesAndPlaceholders) {
  const auto image = Object::Create().Add<Image>();
  // A pig not yet shipped is drawn in black at alpha 77/255, about 0.3. Once it is shipped, the
  // same call draws it in plain white. The number may be given as an integer or as text.
  Rovo_Pig2DImageData::Instance().SetPigIconImage(image, 7, true);
  EXPECT_EQ(image->sprite->texture->name, "iconpig007");
  EXPECT_EQ(image->color, Color(0, 0, 0, 77 / 255.f));
  AddShipped(7);
  Rovo_Pig2DImageData::Instance().SetPigIconImage(image, "7", true);
  EXPECT_EQ(image->color, kWhite);

  EXPECT_EQ(ItemIcon(1401)->texture->name, "icon_item1401");
  // Item 103 takes a packaged sprite with another number in its name, and the unknown item 1999
  // gets the placeholder. Before the basic lessons are complete the lookup gives null instead,
  // without an error screen.
  EXPECT_EQ(ItemIcon(103), LoadSprite("icons/icon_item8"));
  EXPECT_EQ(ItemIcon(1999), Rovo_Item2DImageData::NoneSprite());
  Store().DeleteTutorial(tutorial::kBasicsComplete);
  EXPECT_EQ(Rovo_Item2DImageData::Instance().LoadSpriteData(1401), nullptr);
  EXPECT_EQ(screens_.Take(), "");
}

TEST_F(Loaders, EveryFoodPieceOfEquipmentAndDecorationLoadsWithItsClips) {
  Enter("FarmScene");
  for (int food = 1; food <= 8; ++food) EXPECT_TRUE(SpawnFood(food).Get<Renderer>()) << food;
  for (int type : {item_family::kCleaner, item_family::kAirConditioner, item_family::kCleanerPig}) {
    for (const auto& item : Store().GetItemTypeList(type)) {
      const auto animator = Instantiate(Items().LoadItemObject(item.no)).Get<Animator>();
      // Finding the model is not enough: the clip named by the controller's first state must be
      // there too.
      EXPECT_TRUE(animator->FindClip(animator->Controller()->states[0].clip)) << item.no;
    }
  }
  for (const auto& item : Store().GetItemTypeList(adornment_type::kDecoration)) {
    Object& model = Instantiate(Items().LoadAdornmentItemObject(item.no));
    // Decorations without the interactive flag need only load. The others must have both clips, or
    // touching them would have nothing to play.
    if (!AdornmentSettings().DecoData.at(item.no).InteractiveAnimation) continue;
    const auto animator = model.Get<Farm_ItemModeAnimationManager>()->ItemAnimator;
    EXPECT_TRUE(animator->FindClip("Interactive") && animator->FindClip("Interactive_1")) << item.no;
  }
  Object& saucer = Instantiate(Items().LoadAnniversaryObject(1));
  RunFrame();
  EXPECT_EQ(saucer.Get<Rovo_ItemAdornmentAnimationManager>()->ItemAnimator->StateName(), "hover");
  EXPECT_EQ(screens_.Take(), "");
}

TEST_F(Loaders, EveryFenceTruckAndFlowerBedDressesAllItsSlots) {
  for (const auto& [type, slots] :
       {std::pair{adornment_type::kFence, 5}, {adornment_type::kTruck, 3}, {adornment_type::kFlowerBush, 1}}) {
    for (const auto& item : Store().GetItemTypeList(type)) {
      // A new scene clears away the world dressed for the item before, so its renderers cannot be
      // counted again.
      Enter("FarmScene");
      Object& world = Object::Create();
      BuildFence(world, {{0, 0}, {4.5f, 0}}, {.gate_side = 0});
      BuildTruck(world);
      BuildFlowerBed(world, Vec3(0));
      Rovo_ItemManager::Instance().ReSetting();
      SwitchOn(type, item.no);
      DressAdornments(world);
      const auto is_dressed = [](const auto& renderer) { return renderer->SharedMaterial()->name.starts_with("Item"); };
      // The world holds a fence, a truck and a flower bed, but just one type is switched on. The
      // exact count therefore fails both when a slot is missed and when a slot of another type is
      // dressed: a fence must give 5, not 5 plus the truck's 3.
      EXPECT_EQ(std::ranges::count_if(world.GetAllInChildren<Renderer>(Search::kActive), is_dressed), slots) << item.no;
    }
  }
}

TEST_F(Loaders, ADressedTruckTakesItsOwnLayoutAndStillDrives) {
  Enter("FarmScene");
  const TruckParts truck = BuildTruck(nullptr);
  SwitchOn(adornment_type::kTruck, 1102);
  DressAdornments(*truck.root);
  truck.animator->SetBool("isStart", true);
  RunFor(0.4f);
  const Ref<Object> wheel = truck.root->Find("rear_wheel");
  // The height comes from the dressed layout while the rotation comes from the driving animation,
  // so the animation must not overwrite the one and dressing must not stop the other. The pig's
  // place must also be the child at index 5.
  EXPECT_FLOAT_EQ(wheel->LocalPosition().y, 0.5f);
  EXPECT_GT(wheel->LocalEuler().z, 10);
  EXPECT_EQ(&truck.root->Child(5), truck.pig_place.get());
}

TEST_F(Loaders, SunflowersStandStillInThePoseOfTheHour) {
  Enter("FarmScene");
  SwitchOn(adornment_type::kFlowerBush, 1505);
  Object& bed = BuildFlowerBed(nullptr, Vec3(0));
  DressAdornments(bed);
  const auto slot = bed.GetInChildren<Rovo_AdornmentSystem>();
  RunFor(2);
  EXPECT_TRUE(slot->IsSunflower);
  // At hour 12 the pose is the middle of the clip. After two seconds of running time it must still
  // be exactly there, which a playing clip would not be.
  EXPECT_FLOAT_EQ(slot->SelfAnimator->NormalizedTime(), 0.5f);
  hour_ = 18;
  // Changing the hour field notifies nobody, so the slot is told to look again. The turn takes
  // time, hence the second of waiting and the tolerance of 3 degrees.
  slot->FollowSun();
  RunFor(1);
  EXPECT_NEAR(slot->object().LocalEuler().y, 58, 3);
}

// Looks for an exact name among the shared materials of the root's own renderer, not those of its
// children. Gives null when there is none, so callers must check before use.
MaterialPtr RootMaterial(Object& model, const std::string& name) {
  for (const MaterialPtr& material : model.Get<Renderer>()->SharedMaterials()) {
    if (material->name == name) return material;
  }
  return nullptr;
}

// The number of colours that a material's glow takes over 20 seconds.
size_t Glows(const MaterialPtr& material) {
  // Takes one sample a second, the first before any time passes, and compares the green channel
  // alone. A steady glow gives 1, and one that switches between two colours gives 2. The call
  // moves the game on by 20 seconds.
  std::set<float> greens;
  for (int second = 0; second < 20; ++second, RunFor(1)) greens.insert(material->GetColor("_GlowColor").g);
  return greens.size();
}

TEST_F(Loaders, LampsGlowAndFlickerOnlyInASceneBuiltAtNight) {
  // The hour is set before the scene is entered. At 18 the flame holds one colour and the lamp's
  // range is 0.01; at 19 the flame has two colours and the range is 0.02.
  for (const auto& [hour, steady, flickering] : {std::tuple{18, 0.01f, 1}, {19, 0.02f, 2}}) {
    hour_ = hour;
    Enter("FarmScene");
    const auto lamp = RootMaterial(Items().LoadAdornmentItemObject(1409), "Item1409_light");
    const auto flame = RootMaterial(Items().LoadAdornmentItemObject(1412), "Item1412_light");
    ASSERT_TRUE(lamp && flame);
    Items().MaterialFlickerControl();
    Items().MaterialConstantLightControl();
    EXPECT_EQ(Glows(flame), flickering);
    EXPECT_EQ(lamp->GetFloat("_GlowRange"), steady);
  }
}

TEST_F(Loaders, AFireLitAtNightFlickersUntilTheSceneEndsWhateverTheHourOfLaterCalls) {
  hour_ = 19;
  Enter("FarmScene");
  const auto flame = RootMaterial(Items().LoadAdornmentItemObject(1412), "Item1412_light");
  Items().MaterialFlickerControl();
  hour_ = 12;
  // A second call by day must not put out the flicker begun at 19. Leaving the scene does stop it,
  // and the material held here then keeps one colour.
  Items().MaterialFlickerControl();
  EXPECT_EQ(Glows(flame), 2);
  Enter("MapScene");
  EXPECT_EQ(Glows(flame), 1);
}

TEST_F(Loaders, TheMonthChoosesTheLandscapeUnlessTheServerDoes) {
  auto& manager = Rovo_LandscapeManager::Instance();
  const auto look_in = [&](int month) {
    // The date must be set before the scene is entered, since the landscape is chosen on entry. A
    // tree material without a picture reads as "plain".
    Clock::Set(DateTime(2030, month, 15));
    Enter("FarmScene");
    return manager.CommonTreeMaterial->MainTexture() ? manager.CommonTreeMaterial->MainTexture()->name : "plain";
  };
  for (const auto& [month, season] :
       {std::pair{2, "winter"}, {3, "summer"}, {4, "spring"}, {9, "summer"}, {11, "autumn"}, {12, "winter"}}) {
    EXPECT_EQ(look_in(month), "common_" + std::string(season));
  }
  // Only the farm, the square, the map and the shipment's scenery follow the season; the other scenes, the board's
  // green among them, give its pictures back.
  for (const char* scene : {"HuntMenuScene", "HuntPlayScene", "BoardScene"}) {
    // Putting the winter picture on first makes the check mean something: the material has to lose
    // it on entering the next scene.
    look_in(1);
    Enter(scene);
    EXPECT_FALSE(manager.CommonTreeMaterial->MainTexture()) << scene;
  }
  // The served choice wins over the date, so July shows autumn. Without the basic lessons not even
  // that choice is used.
  manager.LandscapeData.ReadChoice("5,1");
  EXPECT_EQ(look_in(7), "common_autumn");
  Store().DeleteTutorial(tutorial::kBasicsComplete);
  EXPECT_EQ(look_in(7), "plain");
  // Right after the basic lessons the device still has the first content, which has no seasons.
  Store().SetTutorial(tutorial::kBasicsComplete, true);
  const paths::Path first_content = TestScratchDir() / "catalog_1.json";
  paths::WriteFile(first_content, R"({"bundles": [{"file": "a.bundle", "size": 1, "assets": []}]})");
  // The lessons are complete again and the served choice still stands, so the plain look can come
  // only from this catalog, whose one bundle lists no assets.
  Rovo_SyncAddressables::RegisterCatalog(first_content);
  EXPECT_EQ(look_in(7), "plain");
}

TEST_F(Loaders, WinterChangesTreesAndSkyAndBringsSnow) {
  Clock::Set(DateTime(2030, 1, 15));
  // The map hangs its snow at a place of its own. The square and the farm share another, and there
  // the third child is also moved 5.9 along z; the map has no such value to check.
  for (const auto& [scene, place, far_part] : {std::tuple{"MapScene", Vec3(-1, 3.2f, 25.2f), std::optional<Vec3>()},
                                               {"SquareScene", Vec3(0, 6.72f, 2.56f), Vec3(0, 0, 5.9f)},
                                               {"FarmScene", Vec3(0, 6.72f, 2.56f), Vec3(0, 0, 5.9f)}}) {
    Enter(scene, [] {
      UseSeasonalSky(Camera::CreateMain({0, 0, -9}, Vec3(0)));
      SpawnSeasonalTree(nullptr, Vec3(0));
    });
    RunFrame();
    EXPECT_EQ(FindObject("tree")->Get<Renderer>()->mesh->Name(), "common_wood_winter") << scene;
    EXPECT_EQ(Camera::Main()->background, Rovo_LandscapeManager::Instance().SkyColor) << scene;
    // The snow is expected as the first child of the main camera, so the scene's layout must
    // create that camera.
    Object& snow = Camera::Main()->object().Child(0);
    EXPECT_EQ(snow.LocalPosition(), place) << scene;
    if (far_part) EXPECT_EQ(snow.Child(2).LocalPosition(), *far_part) << scene;
    EXPECT_GT(snow.Child(2).Get<ParticleSystem>()->ParticleCount(), 0) << scene;
  }
}

TEST_F(Loaders, TheTitleTakesItsSizeForEachScene) {
  Object& title = Object::Create();
  // The scene changes below would otherwise destroy the title.
  KeepAcrossScenes(title);
  const auto manager = title.Add<Rovo_TextManager>();
  manager->SelfText = title.Add<Text>();
  manager->TextFontSize = 40;
  // BookScene has an entry and gets 30. MapScene has none and must return to the general 40, not
  // keep the 30 of the scene before.
  manager->SetTextFontSize = {{"BookScene", 30}};
  Models().BarMainTitleText = manager;
  Enter("BookScene");
  EXPECT_EQ(manager->SelfText->font_size, 30);
  Enter("MapScene");
  EXPECT_EQ(manager->SelfText->font_size, 40);
}

}  // namespace
}  // namespace marl
