/*
 * Draws small scenes and compares single pixels of the captured picture with expected colours.
 * RenderTest supplies a 320 x 180 screen and a camera ten units in front of the origin; Show
 * places a mesh, and Seen projects a world point to the pixel it reads, so expectations are
 * written in world coordinates. A glTF model assembled in memory serves the tests for skinning and
 * for refused input. Other tests check window fitting, particle counts and scene lighting without
 * reading pixels.
 */
#include "engine/render/render.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"

namespace marl {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

template <class V>
testing::AssertionResult Near(V actual, V expected, float tolerance = 0.03f) {
  // The distance spans all components together, so for a colour a difference in alpha counts as
  // much as one in red.
  if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  auto failure = testing::AssertionFailure() << "got";
  for (int i = 0; i < V::length(); ++i) failure << " " << actual[i];
  return failure;
}

// A red triangle that faces +Z, skinned to a bone at glTF's (1, 0, 0), which the clip "rise" lifts by 2.
std::string TriangleGlb(int vertex_count = 3) {
  const auto bytes = [](const auto& numbers) {
    return std::string(reinterpret_cast<const char*>(numbers.data()), std::span(numbers).size_bytes());
  };
  // The byte offsets in the accessors below follow this order: positions fill 0 to 35, the matrix
  // 36 to 99, key times 100 to 107, key values 108 to 131 and indices 132 to 143. Adding or moving
  // a number here means changing those offsets and the length of 144 as well.
  const std::string data = bytes(std::vector<float>{0, -1, 0, 2, -1, 0, 1, 1, 0,                        // positions
                                                    1, 0,  0, 0, 0,  1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 1,  // bind pose
                                                    0, 1,  1, 0, 0,  1, 2, 0}) +                        // keys
                           bytes(std::vector<uint32_t>{0, 1, 2});
  // vertex_count goes only into the accessor's count, never into the data, so a value other than 3
  // makes a file that contradicts itself.
  std::string json = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
    "nodes": [{"children": [1, 2]}, {"name": "Bone", "translation": [1, 0, 0]}, {"name": "Body", "mesh": 0, "skin": 0}],
    "skins": [{"joints": [1], "inverseBindMatrices": 1}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 4, "material": 0}]}],
    "materials": [{"name": "Skin", "extras": {"shader": "Unlit", "_Color": [1, 0, 0]}}],
    "animations": [{"name": "rise", "extras": {"events": [{"time": 0.5, "name": "Half"}]},
      "samplers": [{"input": 2, "output": 3}], "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}],
    "buffers": [{"byteLength": 144}], "bufferViews": [{"buffer": 0, "byteLength": 144}], "accessors": [
      {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": )" +
                     std::to_string(vertex_count) + R"(},
      {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "type": "MAT4", "count": 1},
      {"bufferView": 0, "byteOffset": 100, "componentType": 5126, "type": "SCALAR", "count": 2},
      {"bufferView": 0, "byteOffset": 108, "componentType": 5126, "type": "VEC3", "count": 2},
      {"bufferView": 0, "byteOffset": 132, "componentType": 5125, "type": "SCALAR", "count": 3}]})";
  // GLB chunks must be a multiple of four bytes long, and the JSON chunk is padded with spaces:
  // 1001 bytes become 1004. The binary data needs no padding, as it is made of four-byte numbers.
  json.resize((json.size() + 3) / 4 * 4, ' ');
  const auto word = [&](size_t value) { return bytes(std::array{static_cast<uint32_t>(value)}); };
  // The total length counts 28 bytes besides the contents: 12 for the file header and 8 for the
  // header of each of the two chunks. The explicit length of 4 keeps the zero byte of "BIN\0",
  // which a plain C string would drop.
  return "glTF" + word(2) + word(28 + json.size() + data.size()) + word(json.size()) + "JSON" + json +
         word(data.size()) + std::string("BIN\0", 4) + data;
}

class RenderTest : public testing::Test {
 protected:
  // The camera already exists here, because the member initializer below runs while the fixture is
  // constructed.
  void SetUp() override {
    Screen::SetSize(320, 180);
    camera->field_of_view = 40;
    camera->background = kBlue;
  }
  // Screen size outlives the shutdown, so it is put back for tests that run later in the same
  // process.
  void TearDown() override {
    Application::Shutdown();
    Screen::SetSize(1280, 720);
  }

  static Ref<MeshRenderer> Show(MeshPtr mesh, MaterialPtr material, Vec3 at = Vec3(0), Object* parent = nullptr) {
    return Object::Create("Thing", parent).SetLocalPosition(at).Add<MeshRenderer>(mesh, material);
  }
  // Screen points count y from the bottom and bitmap rows from the top, hence the flip: y = 170
  // reads row 180 - 1 - 170 = 9. Each call captures a new picture and so shows changes made since
  // the last one. The colour belongs to whatever is drawn in front along that line of sight, not
  // necessarily to something at the point itself.
  Color Seen(Vec3 world) const {
    const Vec3 point = camera->WorldToScreenPoint(world);
    return CaptureScreen().Pixel(static_cast<int>(point.x), Screen::Height() - 1 - static_cast<int>(point.y));
  }

  Ref<Camera> camera = Camera::CreateMain({0, 0, -10}, Vec3(0));
};

TEST(WindowSize, AWindowTooLargeForTheScreenShrinksWithItsShape) {
  // The tighter side sets one scale for both. For 1920 x 1080 in 1280 x 800 the ratios are 0.667
  // and 0.741, so 0.667 wins and gives 1280 x 720. In the second case 1920 * 1050 / 1080 = 1866.7
  // rounds to 1867.
  const struct {
    glm::ivec2 wanted, usable, fitted;
  } cases[] = {
      {{1920, 1080}, {1280, 800}, {1280, 720}},    // too wide
      {{1920, 1080}, {1920, 1050}, {1867, 1050}},  // a panel takes the bottom
      {{1080, 1920}, {1280, 800}, {450, 800}},     // upright
      {{1280, 720}, {1280, 800}, {1280, 720}},     // fits
      {{1920, 1080}, {0, 0}, {1920, 1080}},        // the screen does not say
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FitWindowSize(c.wanted, c.usable), c.fitted) << c.wanted.x << "x" << c.wanted.y;
  }
}

TEST_F(RenderTest, ProjectionsAndRaysAgree) {
  EXPECT_EQ(Camera::Main(), camera);
  camera->object().SetPosition({3, 6, -8}).LookAt(Vec3(0));
  // The viewport covers x from 80 to 240, so its centre is still 160 and the comparisons below
  // mean right of and above the centre.
  camera->viewport = {0.25f, 0, 0.5f, 1};
  for (bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    const Vec3 world{1, 0.5f, 1}, screen = camera->WorldToScreenPoint(world);
    EXPECT_GT(screen.x, 160);
    EXPECT_GT(screen.y, 90);
    EXPECT_TRUE(Near(camera->ScreenToWorldPoint(screen), world));
    const Ray ray = camera->ScreenPointToRay(screen);
    // Measured from the ray's own origin, because orthographic rays run parallel and do not all
    // start at one point.
    EXPECT_TRUE(Near(ray.GetPoint(glm::distance(ray.origin, world)), world));
    EXPECT_TRUE(camera->Sees({world, Vec3(0.1f)}));
    EXPECT_FALSE(camera->Sees({{30, 0, 0}, Vec3(1)}));
  }
}

TEST_F(RenderTest, ToonBodyHasTwoTonesAnOutlineAndOneShadow) {
  camera->object().SetPosition({0, 10, 0}).LookAt(Vec3(0), kForward);
  // With the sun at 45 degrees a shadow moves one unit towards -x for each unit of height. The
  // ball at (0, 3) and the small one at (3, 6) therefore both cast theirs around x = -3, where the
  // ground must be darkened once, to 0.5, and not twice, to 0.25.
  SceneLighting().to_sun = {1, 1, 0};
  SceneLighting().shadow_color = {0, 0, 0, 0.5f};
  Show(Mesh::Plane(Vec2(30)), Material::Create(shader::kFlat));
  const auto ball = Show(Mesh::Sphere(1), Material::Create(shader::kToon, kRed), {0, 3, 0});
  Show(Mesh::Sphere(0.5f), Material::Create(), {3, 6, 0});
  EXPECT_TRUE(Near(Seen({0.7f, 3.7f, 0}), kRed));
  EXPECT_NEAR(Seen({-0.85f, 3.5f, 0}).r, 0.82f, 0.04f);
  EXPECT_TRUE(Near(Seen({-3, 0, 0}), {0.5f, 0.5f, 0.5f, 1})) << "two shadows overlap here";
  EXPECT_TRUE(Near(Seen({-3, 0, 2}), kWhite));
  ball->outline = {.color = kGreen, .width = 30};
  // The ball's radius is 1, so a point 1.08 from its centre shows the outline and not the body.
  EXPECT_TRUE(Near(Seen({0, 3, 1.08f}), kGreen));
  SceneLighting().sun_color = {0.5f, 0.5f, 1, 1};
  EXPECT_TRUE(Near(Seen({-3, 0, 2}), {0.5f, 0.5f, 1, 1}));
}

TEST_F(RenderTest, SwayAndBounceMoveAndLampsShineAtNight) {
  const auto material = Material::Create(shader::kToon, kRed);
  material->SetVector("_Direction", {1, 0, 0, 0});
  material->SetFloat("_TimeScale", 5);
  Show(Mesh::Sphere(1), material, {0, 1, 0});
  for (const auto& [name, moves] : {std::pair(shader::kToon, false), {shader::kSway, true}, {shader::kBounce, true}}) {
    material->SetShader(name);
    // Comparing the encoded bytes catches a change in any pixel. The plain toon shader is the
    // control: its picture must stay identical while time passes.
    const std::string before = CaptureScreen().EncodePng();
    RunFor(0.2f);
    EXPECT_EQ(CaptureScreen().EncodePng() != before, moves) << name;
  }
  // Without sunlight the bulb's colour can come only from its own glow.
  SceneLighting().sun_color = kBlack;
  material->SetShader(shader::kLightBulb);
  material->SetColor("_GlowColor", kGreen);
  material->SetFloat("_Strength", 10);
  for (const auto& [range, color] : {std::pair(0.01f, kBlack), {0.12f, kGreen}}) {
    material->SetFloat("_GlowRange", range);
    EXPECT_TRUE(Near(Seen({0, 1, 0}), color));
  }
}

TEST_F(RenderTest, OwnMaterialsFadeOneRendererOnly) {
  const auto shared = Material::Create(shader::kUnlit, kRed);
  shared->name = "Coat";
  const auto left = Show(Mesh::Box(), shared, {-2, 0, 0});
  // A negative scale reverses the winding of the triangles, and the box must still show its outer
  // faces.
  Show(Mesh::Box(), shared, {2, 0, 0})->object().SetLocalScale({-1, 1, 1});
  left->OwnMaterial()->SetAlpha(0.5f);
  // The second call returns the same instance, still with a single suffix and with the alpha set
  // above.
  EXPECT_EQ(left->OwnMaterial()->name, "Coat (Instance)");
  // The copy is moved up out of view, since a second half-transparent box in the same place would
  // alter the blend read below.
  EXPECT_NE(Instantiate(left->object()).SetPosition({0, 50, 0}).Get<Renderer>()->OwnMaterial(), left->OwnMaterial());
  EXPECT_TRUE(Near(Seen({-2, 0, 0}), {0.5f, 0, 0.5f, 1}));
  EXPECT_TRUE(Near(Seen({2, 0, 0}), kRed));
}

TEST_F(RenderTest, CamerasStackByDepthAndKeepToLayersAndViewports) {
  camera->culling_mask = LayerBit(0);
  camera->viewport = {0.25f, 0, 0.5f, 1};
  Show(Mesh::Quad(Vec2(3)), Material::Create(shader::kUnlit, kRed));
  // Green lies five units behind the red quad, so it can show at the centre only because the
  // second camera draws later and clears the depth but not the colours.
  Show(Mesh::Quad(), Material::Create(shader::kUnlit, kGreen), {0, 0, 5})->object().layer = 11;
  const auto over = Instantiate(camera->object()).Get<Camera>();
  over->culling_mask = LayerBit(11);
  over->clear = Camera::Clear::kDepth;
  over->depth = 1;
  EXPECT_TRUE(Near(Seen(Vec3(0)), kGreen));
  EXPECT_TRUE(Near(Seen({1, 0, 0}), kRed));
  EXPECT_TRUE(Near(Seen({2.5f, 0, 0}), kBlue));
  // This point falls outside the viewport, where not even the blue background is drawn.
  EXPECT_TRUE(Near(Seen({5, 0, 0}), kBlack));
}

TEST_F(RenderTest, PicturesStayUprightThroughTexturesCapturesAndFiles) {
  Bitmap picture(8, 8, kGreen);
  // Fills columns 0 to 3 of rows 0 to 3, the top left quarter, so a flip in either direction
  // changes the colours seen.
  for (int i = 0; i < 16; ++i) picture.SetPixel(i % 4, i / 4, kRed);
  const auto texture = Texture::DecodeLater(picture.EncodePng());
  // Stands 100 units aside so that only the studio camera sees it; the main camera sees the
  // picture through the render texture.
  Show(Mesh::Quad(Vec2(8)), Material::Create(shader::kUnlit, kWhite, texture), {100, 0, 0});
  const auto studio = Camera::CreateMain({100, 0, -5}, {100, 0, 0});
  studio->target = RenderTexture::Create(32, 32);
  Show(Mesh::Quad(Vec2(4)), Material::Create(shader::kUnlit, kWhite, studio->target));
  EXPECT_TRUE(Near(Seen({-1, 1, 0}), kRed));
  EXPECT_TRUE(Near(Seen({-1, -1, 0}), kGreen));
  // The crop rectangle counts y from the bottom: 40 up to the top edge at 64 leaves 24 rows, and
  // the excess of the height of 100 is cut off.
  const Bitmap top_left = studio->Capture(64, 64).Cropped({0, 40, 24, 100});
  EXPECT_EQ(top_left.Height(), 24);
  EXPECT_TRUE(Near(Bitmap::Decode(top_left.EncodeJpeg())->Pixel(5, 5), kRed));
  EXPECT_FALSE(Bitmap::Decode(picture.EncodePng().substr(0, 40)));
  EXPECT_FALSE(Texture::Decode("<html>"));
}

TEST_F(RenderTest, PageTurnsFromTheRightToShowTheBackSpread) {
  const auto page = Material::Create(shader::kPageCurl, kWhite, Texture::Create(Bitmap(2, 2, kRed)));
  page->SetTexture("_BackTex", Texture::Create(Bitmap(2, 2, kGreen)));
  Show(Mesh::Quad({8, 4.5f}), page);
  // Halfway through the turn the right side already shows the back while the left still shows the
  // front.
  for (const auto& [angle, left, right] : {std::tuple(0.f, kRed, kRed), {0.5f, kRed, kGreen}, {1.f, kGreen, kGreen}}) {
    page->SetFloat("_CurPageAngle", angle);
    EXPECT_TRUE(Near(Seen({-3.5f, 0, 0}), left)) << angle;
    EXPECT_TRUE(Near(Seen({3.5f, 0, 0}), right)) << angle;
  }
}

TEST_F(RenderTest, SkinnedModelFollowsItsOwnBonesOnly) {
  // The triangle faces +Z, so the camera has to look from that side.
  camera->object().SetPosition({0, 0, 10}).LookAt(Vec3(0));
  const ModelPtr model = LoadModelFromBytes(TriangleGlb(), "Kite");
  ASSERT_TRUE(model->FindMaterial("Skin"));
  EXPECT_EQ(model->clips.at(0)->events.at(0).name, "Half");
  EXPECT_TRUE(Near(Seen({-1, 0, 0}), kBlue)) << "a template is not drawn";
  Object& kite = Instantiate(*model->root);
  // Child 1 is the mesh's own node. Shrinking and turning it must change nothing, because a
  // skinned mesh is placed by its bones alone. The bone at glTF's x = 1 appears at x = -1, as
  // loading mirrors that axis.
  kite.Child(1).SetLocalScale(0.05f).SetLocalEuler({-90, 0, 0});
  EXPECT_TRUE(Near(Seen({-1, 0, 0}), kRed));
  kite.Get<Animator>()->Play("rise");
  // The clip lasts one second, so at 1.5 s the bone must be holding the last key, 2 units up; a
  // looping clip would have it halfway.
  RunFor(1.5f);
  EXPECT_TRUE(Near(Seen({-1, 0, 0}), kBlue));
  EXPECT_TRUE(Near(Seen({-1, 2, 0}), kRed));
  EXPECT_TRUE(Near(RenderedBounds(kite).center, {-1, 2, 0}));

  Object& other = Object::Create();
  other.AddChild("Bone", {3, 0, 0});
  // The new bone is found by its name and stands at x = 3, so the triangle moves there although
  // the kite itself stays.
  kite.GetInChildren<SkinnedMeshRenderer>()->RebindBones(other);
  EXPECT_TRUE(Near(Seen({3, 0, 0}), kRed));
}

TEST_F(RenderTest, DamagedModelsAreRefused) {
  // In turn: no bytes, a file cut off inside its JSON, 900 positions that would need 10800 bytes
  // of a 144-byte buffer, and 2 positions while an index refers to the third.
  for (const std::string& bytes : {std::string(), TriangleGlb().substr(0, 300), TriangleGlb(900), TriangleGlb(2)}) {
    EXPECT_THROW(LoadModelFromBytes(bytes, "Kite"), std::runtime_error);
  }
  EXPECT_THROW(LoadModel("no/such_model"), std::runtime_error);
}

TEST_F(RenderTest, BatchingKeepsThePicture) {
  Object& scenery = Object::Create().SetEuler({0, 20, 0});
  const auto paint = Material::Create(shader::kToon, kGreen);
  for (float x : {-3.f, 0.5f, 3.f})
    Show(Mesh::Box(), paint, {x, 1, 0}, &scenery)->object().SetLocalScale({x / 2, 1, 1});
  const Color before = Seen(scenery.TransformPoint({-3, 1, 0}));
  BatchStatic(scenery);
  EXPECT_EQ(Renderer::Running().size(), 1u);
  EXPECT_TRUE(Near(Seen(scenery.TransformPoint({-3, 1, 0})), before));
  // Makes sure that the sample hit a box; two equal readings of the background would prove
  // nothing.
  EXPECT_FALSE(Near(before, kBlue));
}

TEST_F(RenderTest, ParticlesSortAmongTransparentMeshesAndAsOverlays) {
  // The dot lies behind the quad, so sorting by distance draws the quad over it until
  // sorting_order outranks distance.
  const auto dots = AddParticles(nullptr, "Dots", {.colors = {kRed}, .burst = 1, .speed = 0, .size = 3}, {0, 0, 2});
  Show(Mesh::Quad(), Material::Create(shader::kUnlitTransparent, kGreen));
  RunFor(0.3f);
  EXPECT_TRUE(Near(Seen(Vec3(0)), kGreen));
  dots->sorting_order = 1;
  EXPECT_TRUE(Near(Seen(Vec3(0)), kRed));
  dots->overlay = true;
  // An overlay is placed in pixels counted from the bottom: y = 170 of 180 is row 10 from the top.
  dots->object().SetPosition({20, 170, 0}).SetLocalScale(5);
  EXPECT_TRUE(Near(CaptureScreen().Pixel(20, 10), kRed));
}

TEST_F(RenderTest, ParticlesKeepTheirRateLiveOutAndNeedNoGl) {
  const bool had_gl = HasGl();
  const auto smoke =
      AddParticles(nullptr, "Smoke", {.rate = 10, .loop = true, .lifetime = 2, .destroy_when_done = true});
  RunFor(5);
  // Ten particles a second that live two seconds settle at 20. One second after Stop() half of
  // them remain, and after 2.2 seconds none do, which ends the system as destroy_when_done asks.
  EXPECT_NEAR(smoke->ParticleCount(), 20, 1);
  smoke->Stop();
  RunFor(1);
  EXPECT_NEAR(smoke->ParticleCount(), 10, 1);
  RunFor(1.2f);
  EXPECT_FALSE(smoke);
  // Compared with the state at the start because an earlier test may already have created a GL
  // context.
  EXPECT_EQ(HasGl(), had_gl);
}

TEST_F(RenderTest, EachSceneStartsWithDefaultLightAndMaySetItsOwn) {
  Scenes::Register("Night", [] { SceneLighting().sun_color = kBlue; });
  Scenes::Register("Day", [] {});
  // Day comes again after Night to show that Night's sun does not carry over.
  for (const auto& [scene, sun] : {std::pair("Day", kWhite), {"Night", kBlue}, {"Day", kWhite}}) {
    Scenes::Load(scene);
    RunFrame();
    EXPECT_EQ(SceneLighting().sun_color, sun);
  }
}

}  // namespace
}  // namespace marl
