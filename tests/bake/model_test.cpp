// The modelling kit, and the promises that the baked pigs make to the game.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <nlohmann/json.hpp>
#include <set>

#include "tests/support/test_support.h"
#include "tools/bake/build_facts.h"
#include "tools/bake/job.h"
#include "tools/bake/model/clips.h"
#include "tools/bake/model/glb_writer.h"
#include "tools/bake/model/rasteriser.h"
#include "tools/bake/model/recipe.h"

namespace marl::bake::model {
namespace {

namespace fs = std::filesystem;
using glm::vec3;
using Json = nlohmann::json;
using testing::HasSubstr;

// Builds small recipes and checks the meshes, error messages, input lists, clips and icons that
// come of them, then holds the pigs to what the game relies on. ModelKit writes each recipe into
// the scratch folder and builds it there. The BakedPigs tests use the project's own folders
// instead: two read finished .glb files, which an earlier bake must have left in the output
// folder, and one builds Pig001 from its recipe. Both groups look into a .glb through its JSON,
// which starts at byte 20, behind the 12-byte header and the chunk's length and type.
Json GlbJson(const std::string& glb) {
  uint32_t length = 0;
  std::memcpy(&length, &glb[12], 4);
  return Json::parse(glb.substr(20, length));
}

// The volume enclosed, which is negative when the triangles face inwards.
float Volume(const Mesh& mesh) {
  float sum = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    auto at = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
    // Each triangle spans a tetrahedron with the origin, whose signed volume is a sixth of this
    // product. What lies outside the body cancels out, so the origin may be anywhere, but the mesh
    // must be closed.
    sum += glm::dot(at(0), glm::cross(at(1), at(2))) / 6;
  }
  return sum;
}

class ModelKit : public testing::Test {
 protected:
  fs::path Write(const std::string& name, const std::string& text) {
    WriteOutput(TestScratchDir() / name, text);
    return TestScratchDir() / name;
  }
  // Each recipe overwrites the last as thing.model, the name that the expected messages carry. The
  // scratch folder is also the library, where includes and textures are looked up.
  Model Build(const std::string& recipe) { return BuildModel(Write("thing.model", recipe), TestScratchDir()); }
  Mesh MeshOf(const std::string& recipe) { return Build(recipe).nodes[0].meshes.at(0); }
};

TEST_F(ModelKit, SolidsEncloseTheirVolumeFacingOutwards) {
  // Worked out by hand: the beam is 5 long, so 5*1*2 = 10; the box cuts away the sphere's upper
  // half and leaves 4.19/2; the part makes one cube for k=1 and two for k=2, so 3.
  const std::pair<const char*, float> cases[] = {
      {"box (1,2,3)", 6},
      {"box (1,2,3) round=.05", 6},
      {"mirror { box 1 at=(2,0,0) }", 2},
      {"sphere 1 sides=40", 4.19f},
      {"cylinder 1 2 sides=40", 6.28f},
      {"cone 1 3 sides=40", 3.14f},
      {"roof (2,1,3)", 3},
      {"beam (0,0,0) (3,4,0) (1,2)", 10},
      {"torus 2 .5 sides=30 steps=60", 9.87f},
      {"extrude [(0,0), (0,2), (1,2), (1,1), (2,1), (2,0)] 1", 3},
      {"blob tris=2000 { sphere 1; box 2 at=(0,1,0) cut=1 blend=0 }", 2.09f},
      {"blob tris=2000 { sphere 1; paint #ff0000 where=wave(x*2) > 0 }", 4.19f},
      {"part cube(n, size=1) { repeat n (2,0,0) { box size } }\nfor k in [1,2] { cube k at=(0,k*3,0) }", 3},
  };
  // The 3% allows for flat facets and rounded edges. A solid turned inside out gives the negative
  // volume and fails by far.
  for (const auto& [recipe, volume] : cases) EXPECT_NEAR(Volume(MeshOf(recipe)), volume, volume * .03f) << recipe;
}

TEST_F(ModelKit, PaintHasACrispEdgeWhereItIsAskedFor) {
  for (const char* shape : {"blob { sphere 1; ", "box 2 { "}) {
    const Mesh mesh = MeshOf(std::string(shape) + "paint #ff0000 where=y > .3 }");
    for (size_t i = 0; i < mesh.indices.size(); ++i) {
      const Vertex& vertex = mesh.vertices[mesh.indices[i]];
      // i - i % 3 is the first corner of the same triangle (5 gives 3), so no triangle may blend
      // two colours.
      ASSERT_EQ(vertex.colour, mesh.vertices[mesh.indices[i - i % 3]].colour) << shape;
      // Red must lie above .3 and any other colour below it, give or take .01: an unpainted corner
      // at .305 gives -.005 and passes, one at .32 gives -.02 and fails.
      ASSERT_GT((vertex.position.y - .3f) * (vertex.colour == vec3(1, 0, 0) ? 1 : -1), -.01f) << shape;
    }
  }
}

TEST_F(ModelKit, MistakesNameTheirFileLineAndReason) {
  // Blank lines count, an unclosed bracket is reported where it opens, and a mistake inside a part
  // also tells which line led there.
  const std::pair<const char*, const char*> cases[] = {
      {"box 1\nbox size", "thing.model:2: unknown name 'size'"},
      {"\n\nbox 1 colour=#ffffff", "thing.model:3: 'box' takes no 'colour'"},
      {"box (1,2", "thing.model:1: a bracket is never closed"},
      {"group {\nbox 1", "thing.model:1: this '{' is never closed"},
      {"box 1/0", "thing.model:1: the result is not a number"},
      {"sphere \"big\"", "thing.model:1: expected a vector"},
      {"part a() { a }\na", "uses itself without end (reached from thing.model:2)"},
      {"include \"nowhere\"", "thing.model:1: there is no"},
      {"clip \"a\" 1 { turn \"Arm\" 1:0 }", "thing.model:1: there is no node or bone 'Arm'"},
  };
  for (const auto& [recipe, reason] : cases)
    EXPECT_THAT([&] { Build(recipe); }, testing::ThrowsMessage<SourceError>(HasSubstr(reason)));
}

TEST_F(ModelKit, InputsFollowIncludesAndTextures) {
  // In the order that RecipeInputs must return. The texture counts although nothing uses the part
  // that names it, and although the picture is empty.
  const std::vector<fs::path> files = {Write("lib/a.model", "part sign() { material \"m\" texture=\"lib/t.svg\" }"),
                                       Write("lib/t.svg", ""), Write("thing.model", "include \"lib/a\"")};
  Write("lib/unused.model", "");
  // The unused recipe sits in the same folder, so listing the folder instead of following the
  // includes would fail here.
  EXPECT_EQ(RecipeInputs(files[2], TestScratchDir()), files);
}

TEST_F(ModelKit, ClipsMoveNodesFromRestAndTheFileIsRightHanded) {
  const Model model = Build(R"(
    node "Arm" at=(1,0,0) { node "Hand" at=(0,0,2) { box 1 } }
    clip "swing" 2 { turn "Arm" linear 2:(0,180,0); event .5 "Whoosh" }
    clip "rest" 1 loop=1 { })");
  // Halfway through, the arm has turned 90 degrees about y, which swings the hand's offset from
  // (0,0,2) to (2,0,0); with the arm's own (1,0,0) that makes (3,0,0). Node 2 is the hand, and
  // column 3 of its matrix is the position.
  EXPECT_LT(glm::distance(vec3(Pose(model, &model.clips[0], 1)[2][3]), vec3(3, 0, 0)), .01f);

  const Json glb = GlbJson(WriteGlb(model));
  // The arm stands at x=1 in the recipe; x changes sign on the way into the file.
  EXPECT_EQ(glb["nodes"][1]["translation"], Json({-1, 0, 0}));
  EXPECT_EQ(glb["animations"][0]["extras"]["events"][0]["name"], "Whoosh");
  EXPECT_EQ(glb["animations"][1]["extras"]["loop"], true);
  // The clip itself is empty. Its one channel is for the arm, which "swing" turns; the hand is
  // turned by no clip and gets none.
  EXPECT_EQ(glb["animations"][1]["channels"].size(), 1) << "it must bring the arm back";
}

TEST_F(ModelKit, AnIconSeesTheRightSideOnItsLeft) {
  const Model model =
      Build("icon size=32 yaw=0 pitch=0\nmirror { sphere 1 if(side > 0, #ff0000, #0000ff) at=(1,0,0) flat=1 }");
  const Picture icon = DrawIcon(model, *model.icon);
  // Pixels are stored row by row, 32 to a row. Columns 8 and 24 of the middle row fall on the two
  // spheres, and the one at positive x, where side > 0, must show on the left.
  EXPECT_EQ(icon.pixels[16 * 32 + 8], glm::u8vec4(255, 0, 0, 255));
  EXPECT_EQ(icon.pixels[16 * 32 + 24], glm::u8vec4(0, 0, 255, 255));
  EXPECT_EQ(icon.pixels[0].a, 0);
}

Json BakedPig(const std::string& address) {
  return GlbJson(ReadSource(DefaultFolders().out / "bundled" / (address + ".glb")));
}

TEST(BakedPigs, ShareTheTreeThatTheGameWalksAndStayLight) {
  constexpr int kMostTriangles = 4500;
  const Json reference = BakedPig("Pig001")["nodes"];
  for (const auto& file : fs::directory_iterator(DefaultFolders().assets / "models/pigs")) {
    if (file.is_directory()) continue;
    const std::string address = file.path().stem();
    SCOPED_TRACE(address);
    const Json glb = BakedPig(address);
    const Json& nodes = glb["nodes"];
    EXPECT_EQ(nodes[0]["name"], address);
    // Must hold before the loop below, which indexes both lists together. That loop starts at 1
    // because node 0 bears the pig's own name.
    ASSERT_EQ(nodes.size(), reference.size());
    for (size_t i = 1; i < nodes.size(); ++i) EXPECT_EQ(nodes[i]["name"], reference[i]["name"]);
    int node = 0;
    // Follows the first child seven times down from the root, so a bone added or reordered on this
    // path breaks the test even if the names still match.
    for (int depth = 0; depth < 7; ++depth) node = nodes[node].at("children").at(0);
    EXPECT_EQ(nodes[node]["name"], "Chest");
    // The skinned body has to be the root's second child, beside the bones.
    const Json& body = nodes[nodes[0]["children"].at(1).get<int>()];
    EXPECT_TRUE(body["name"] == "PigBody" && body.contains("skin"));
    // Three indices make a triangle, and the limit is for all primitives of the first mesh
    // together.
    int triangles = 0;
    for (const Json& primitive : glb["meshes"][0]["primitives"])
      triangles += glb["accessors"][primitive["indices"].get<int>()]["count"].get<int>() / 3;
    EXPECT_LE(triangles, kMostTriangles);
  }
}

TEST(BakedPigs, TheClipsAreInStateOrderFitEveryBuildAndLoopWithoutAJump) {
  const fs::path library = DefaultFolders().assets / "models";
  const Model pig = BuildModel(library / "pigs/Pig001.model", library);
  std::string names;
  for (const Clip& clip : pig.clips) {
    names += clip.name + ",";
    for (const Channel& channel : clip.channels) {
      const std::string& bone = pig.nodes[channel.node].name;
      // Only Root may be moved; other bones may turn, but a position key would force Pig001's
      // proportions on pigs of another build.
      EXPECT_TRUE(channel.property != Property::kPosition || bone == "Root") << clip.name << " moves " << bone;
      // In a looping clip the last value is followed by the first, so the two must agree.
      const float jump = glm::distance(channel.values.front(), channel.values.back());
      EXPECT_TRUE(!clip.loop || jump < .01f) << clip.name << " jumps at " << bone;
    }
  }
  // One joined string checks the order as well as the names, and shows a missing or added clip.
  EXPECT_EQ(names,
            "idle,walk,run,eat,unchi,sleep_in,sleep,sleep_out,look,angry,not eat,grinding,roll,roll_1,"
            "roll_2,touch_in,touch,touch_out,long tap,swiping,swipe end,push,impact_front,impact_right,"
            "impact_left,impact_back,eat end,look idle,look idle back,");
}

TEST(BakedPigs, HaveTheMaterialsThatTheSettingsList) {
  const Json listed =
      Json::parse(ReadSource(DefaultFolders().assets / "content/ABInformation.json"))["PigFBXMaterialData"];
  // The two lists run in parallel: value i belongs to the pig at key i.
  for (size_t i = 0; i < listed["m_keys"].size(); ++i) {
    const Json glb = BakedPig(listed["m_keys"][i]);
    std::set<std::string> names;
    for (const Json& material : glb["materials"]) names.insert(material["name"].get<std::string>());
    // Sets ignore order and repeats, but a material too many fails as surely as one too few.
    EXPECT_EQ(names, listed["m_values"][i]["FBXMaterialData"].get<std::set<std::string>>());
  }
}

}  // namespace
}  // namespace marl::bake::model
