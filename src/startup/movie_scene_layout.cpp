/*
 * Acts out the breakfast film with models, tweens and camera moves in place of a video, and builds
 * the scene for it. The film is a coroutine of four acts that run one after another. Within an
 * act, a step that is awaited holds up the next one, and a step that is not runs alongside it. The
 * acts share the camera's aim, the running glide and the subtitle counter, and each act relies on
 * the poses and places that the one before has left.
 */
#include "content/text/localization_manager.h"
#include "engine/render/lighting.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "startup/movie_scene_controller.h"
#include "startup/startup_scenes.h"
#include "startup/title_farm.h"
#include "ui/overlay/overlay_places.h"
#include "ui/sound/bgm_controller.h"
#include "ui/sound/button_sound_control.h"
#include "ui/sound/sound_controller.h"
#include "ui/theme.h"

namespace marl {
namespace {

constexpr int kWaltzTrack = 6, kMunchSound = 1, kHeartsSound = 41;
// The acts call NextSubtitle six times, so one showing uses the keys 1030 to 1035.
constexpr int kFirstSubtitle = 1030;
constexpr Vec3 kBowl{0, 0, 1.6f}, kPigletsBed{-3.4f, 0, -0.6f}, kApple{-1.3f, 0, -1.1f};

// The smallest pig is first up and last to breakfast, and an unseen hand makes it up to her.
class BreakfastFilm : public MoviePlayer {
 public:
  Ref<Camera> camera;
  Ref<TitlePig> piglet;
  std::vector<Ref<TitlePig>> herd;
  Ref<Object> bowl, apple, logo;
  Ref<Text> subtitle;

 private:
  Task<> Film() override {
    BGMController::instance->ChangeBGM(kWaltzTrack);
    // Film can be run again while the player loops, so the subtitles have to start over.
    line_ = 0;
    co_await Dawn();
    co_await Stampede();
    co_await Windfall();
    co_await Finale();
  }

  Task<> Dawn() {
    piglet->Play("sleep");
    // The second argument depends on where the pig stands, so no two get the same: x = -5.2 gives
    // 0.324 and x = 5.6 gives 1.728.
    for (const auto& pig : herd) pig->Play("sleep", pig->object().Position().x * 0.13f + 1);
    // The sunrise is not awaited and runs under the whole act. Its 7 seconds are over before the
    // act ends, since the two glides and the last pause alone take 4.5 + 1.6 + 1.6 = 7.7 seconds.
    // The sun reaches its middle colour after 0.45 * 7 = 3.15 seconds.
    TweenValue(this, 0.f, 1.f, 7, [this](float day) {
      SceneLighting().sun_color = Gradient{{{0, Rgb(0x8f8fd8)}, {0.45f, Rgb(0xffc9b0)}, {1, kWhite}}}.Evaluate(day);
      camera->background = Gradient{{{0, Rgb(0x3f4a94)}, {1, Rgb(0x6fc6f2)}}}.Evaluate(day);
      camera->horizon = Gradient{{{0, Rgb(0xff9f8a)}, {1, Rgb(0xfff3d6)}}}.Evaluate(day);
    }).SetEase(Ease::kLinear);
    NextSubtitle();
    Cut({5, 8, -15}, {0, 7, 20});
    co_await Glide({-1, 3.4f, -9}, {-1, 1, 3}, 4.5f);
    NextSubtitle();
    co_await Glide(kPigletsBed + Vec3(1.1f, 1.1f, -3.4f), kPigletsBed + Vec3(0, 0.35f, 0), 1.6f);
    PlaySound("pig");
    co_await piglet->Perform("sleep_out");
    piglet->Perform("look");
    co_await Seconds(1.6f);
  }

  Task<> Stampede() {
    Cut({0, 4, -7.5f}, kBowl + Vec3(0, 0.3f, 0));
    NextSubtitle();
    co_await Drop(*bowl, kBowl);
    std::vector<TaskHandle> arrivals;
    // The pigs all set off at once. The handles are kept so that the act can wait below until the
    // last one has arrived.
    for (const auto& pig : herd) arrivals.push_back(RushToBowl(pig));
    Glide({-0.8f, 3.2f, -6}, kBowl + Vec3(-0.6f, 0.3f, -0.6f), 5);
    co_await Seconds(1.2f);
    // The piglet walks to a spot beside the place where the apple will land, while the camera
    // follows the herd.
    piglet->GoTo(kApple + Vec3(-0.75f, 0, 0.3f));
    co_await WhenAll(arrivals);
    PlaySound(kMunchSound);
    co_await Seconds(1.2f);
  }

  Task<> RushToBowl(Ref<TitlePig> pig) {
    co_await pig->Perform("touch_out");
    // Each pig stops on a ring of radius 1.35 around the bowl, on the side it comes from. From
    // (-3.4, 0, 5.6) the direction is (-3.4, 0, 4) with length 5.25, so it stops near (-0.87, 0,
    // 2.63). A pig must not start at the bowl's centre, where there is no direction to normalise.
    co_await pig->GoTo(kBowl + glm::normalize(pig->object().Position() - kBowl) * 1.35f, true);
    pig->Play("eat");
  }

  Task<> Windfall() {
    NextSubtitle();
    TweenRotate(piglet->object(), {0, 150, 0}, 0.6f);
    Glide(kApple + Vec3(0, 1.2f, -3.9f), kApple + Vec3(-0.3f, 0.45f, 0.3f), 1.4f);
    co_await piglet->Perform("angry");
    co_await Seconds(0.6f);
    co_await Drop(*apple, kApple);
    NextSubtitle();
    PlaySound("pig");
    TweenFace(piglet->object(), kApple, 0.3f);
    // The target is the piglet's own position, so it jumps on the spot.
    co_await TweenJump(piglet->object(), piglet->object().Position(), 0.45f, 0.45f);
    piglet->Play("eat");
    PlaySound(kHeartsSound);
    // The hearts hang on a child of the piglet and loop, so they go on into the finale.
    AddParticles(piglet->object().AddChild("Joy", {0, 0.6f, 0}), "Hearts",
                 {.shape = ParticleShape::kHeart,
                  .colors = {Rgb(0xff7f9f)},
                  .rate = 4,
                  .loop = true,
                  .lifetime = {1, 1.5f},
                  .speed = {0.5f, 0.9f},
                  .spread = 40,
                  .size = {0.16f, 0.28f}});
    co_await Seconds(2.6f);
  }

  Task<> Finale() {
    NextSubtitle();
    co_await Glide({-0.4f, 3, -9.5f}, {-0.4f, 1.5f, 3}, 3);
    for (const auto& pig : herd) {
      TweenRotate(pig->object(), {0, 180, 0}, 0.5f);
      // Not awaited, so the whole herd turns and stops eating together while the logo comes up.
      pig->Perform("eat end");
    }
    PlaySound("jyaan");
    TweenScale(*logo, Vec3(1), 0.6f).SetEase(Ease::kOutBack);
    co_await Seconds(3.2f);
  }

  void NextSubtitle() { subtitle->SetText(Tr("loading", kFirstSubtitle + line_++)); }

  // The aim is kept because Glide needs it as the start of its next move. Cut does not stop a
  // running glide, so it should come only after one that was awaited, as in Stampede.
  void Cut(Vec3 position, Vec3 look_at) {
    camera->object().SetPosition(position).LookAt(look_at);
    look_at_ = look_at;
  }

  Task<> Glide(Vec3 position, Vec3 look_at, float seconds) {
    // The start is captured once, when the glide begins; reading the camera at each step would mix
    // from a point that is already moving.
    const auto step = [=, this, from = camera->object().Position(), looked_at = look_at_](float t) {
      Cut(glm::mix(from, position, t), glm::mix(looked_at, look_at, t));
    };
    // A glide that was not awaited, such as the 5 seconds in Stampede, may still be running, and
    // two of them would both set the camera.
    glide_.Kill();
    glide_ = TweenValue(this, 0.f, 1.f, seconds, step).SetEase(Ease::kInOutSine);
    co_await glide_;
  }

  static Task<> Drop(Ref<Object> thing, Vec3 place) {
    // The thing is moved 5 units above its place before it is activated, so it does not flash up
    // where it was.
    thing->SetPosition(place + Vec3(0, 5, 0)).SetActive(true);
    PlaySound("puyon1");
    co_await TweenMove(*thing, place, 1).SetEase(Ease::kOutBounce);
  }

  Tween glide_;
  Vec3 look_at_{0};
  int line_ = 0;
};

}  // namespace

void BuildMovieScene() {
  using namespace theme;
  const Ref<Camera> camera = BuildTitleFarm();
  Object& director = Object::Create("GameDirector");
  const auto film = director.Add<BreakfastFilm>();
  const auto controller = director.Add<MovieSceneController>();
  controller->player = film;

  film->camera = camera;
  // The piglet is kept out of the herd, because the loops over the herd would send it to the bowl
  // with the others.
  film->piglet = AddTitlePig("piglet", kPigletsBed, 160);
  film->herd = {AddTitlePig("peach", {-5.2f, 0, 1.5f}, 140),
                AddTitlePig("moo", {-3.4f, 0, 5.6f}, 170),
                AddTitlePig("melon", {1, 0, 6}, 200),
                AddTitlePig("scarecrow", {5.6f, 0, 3.9f}, 220),
                AddTitlePig("strawberry", {4.4f, 0, -0.9f}, 230),
                AddTitlePig("saddleback", {-0.5f, 0, -1.9f}, 120)};
  // Bowl and apple stay hidden until Drop activates them.
  film->bowl = Hidden(SpawnModel("startup/bowl"));
  film->apple = Hidden(SpawnModel("startup/apple"));

  Object& canvas = ScreenCanvas();
  canvas.Add<ButtonSoundControl>();
  // Stays at scale 0, and so unseen, until the finale scales it up to 1.
  film->logo = Icon(canvas, "startup/logo", Top(0, -60, 900, 400))->object().SetLocalScale(0);
  film->subtitle = Named("Subtitle", Caption(canvas, "", Bottom(0, 40, 1700, 100), kTitleText));
  // Under the overlay's Info button, which stays over the movie once the basic lessons are over.
  CancelButton(canvas, "Btn_Skip", {"loading", 1006},
               TopRight(-overlay_place::kInfoRight, -overlay_place::kUnderInfo, 250, 96),
               {controller, &MovieSceneController::SkipVideo});
  // Hidden until SkipVideo activates it and raises its alpha from 0.
  controller->fadeImage = Hidden(Shape(canvas, "Fade", {.fill = kPanel}));
}

}  // namespace marl
