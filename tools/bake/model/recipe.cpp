/*
 * Runs a parsed recipe as a small program and gathers what it makes in a `Model`. `Builder` looks
 * a statement's word up among the built-in words, the shapes and the parts, in that order, and
 * gives it a copy of the `Context`, so that a change of place, colour or bone reaches nested
 * statements but not the ones that follow. Shapes become meshes through `Emit` or, in a blob or
 * `paint`, lumps that are combined when the block ends. Parts, nodes, materials and anchors must
 * be defined before they are used. `RecipeInputs` walks the same blocks without running them.
 */
#include "tools/bake/model/recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <mutex>
#include <set>

#include "tools/bake/job.h"
#include "tools/bake/model/blob.h"
#include "tools/bake/model/clips.h"
#include "tools/bake/model/shape_words.h"

namespace marl::bake::model {
namespace {

namespace fs = std::filesystem;
using glm::mat4;
using glm::vec2;
using glm::vec3;

// Counted in nested statements, so that endless recursion ends in a message rather than in a stack
// overflow.
constexpr int kDeepestNesting = 200;
// How far apart flat shapes lie on the ground, for each step of `layer`.
constexpr float kGroundLayerHeight = .003f;

// Hundreds of recipes include the same few files, so each text is parsed once.
const Block& Parsed(const fs::path& file) {
  static std::mutex mutex;
  static std::map<std::pair<fs::path, std::string>, Block> parsed;
  // The text is part of the key, so a file that has changed is parsed anew. Earlier blocks stay in
  // the map, whose entries do not move, and so the references and statement pointers handed out
  // remain valid.
  const std::pair key(file, ReadSource(file));
  const std::lock_guard lock(mutex);
  const auto found = parsed.find(key);
  return found != parsed.end() ? found->second : parsed.emplace(key, ParseRecipe(key.second, file)).first->second;
}

// File names are written out in full, so that a recipe's inputs are known without running it.
fs::path NamedFile(const Statement& s, const Expr& name, const fs::path& library, const char* extension) {
  if (name.kind != Expr::Kind::kText) throw SourceError(s.file, s.line, "expected a file name in quotes");
  // The extension is replaced, not appended: "lib/leaf" and "lib/leaf.svg" both give
  // lib/leaf.model for an include. Normalising gives two spellings of a path the same entry in the
  // sets of files.
  const fs::path file = (library / name.text).replace_extension(extension).lexically_normal();
  if (!fs::is_regular_file(file)) throw SourceError(s.file, s.line, "there is no " + file.string());
  return file;
}

fs::path IncludedFile(const Statement& s, const fs::path& library) {
  return NamedFile(s, s.arguments.size() == 1 ? *s.arguments[0].value : Expr{}, library, ".model");
}

void CollectInputs(const Block& block, const fs::path& library, std::set<fs::path>& files) {
  for (const Statement& s : block) {
    if (s.word == "include") {
      const fs::path file = IncludedFile(s, library);
      // Inserting before descending ends the recursion when files include each other.
      if (files.insert(file).second) CollectInputs(Parsed(file), library, files);
    }
    for (const Argument& argument : s.arguments)
      if (s.word == "material" && argument.name == "texture")
        files.insert(NamedFile(s, *argument.value, library, ".svg"));
    // Both branches of an `if` are walked, as are parts that nobody uses. The list may therefore
    // name more files than a run needs.
    CollectInputs(s.block, library, files);
    CollectInputs(s.otherwise, library, files);
  }
}

// Leaves out any mirroring, which a node cannot hold.
Transform Decompose(const mat4& matrix) {
  glm::mat3 axes(matrix);
  // Flipping one axis turns a mirrored basis into a rotation, which a quaternion can hold. Shear,
  // as from a turn inside an uneven scale, is lost as well.
  if (glm::determinant(axes) < 0) axes[0] = -axes[0];
  const vec3 scale(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
  const glm::mat3 turn(axes[0] / scale.x, axes[1] / scale.y, axes[2] / scale.z);
  return {matrix[3], glm::normalize(glm::quat_cast(turn)), scale};
}

// The block given to a part, which its `children` statement runs.
struct Children {
  // Lives on the stack of `UsePart`, so it is valid only while that part runs. `outer` is what
  // `children` meant where the part was called.
  const Block* block;
  const Scope* scope;
  const Children* outer;
};

// What a statement inherits from those around it.
struct Context {
  mat4 World() const { return base * local; }

  // A blob is built in its own space, so that it is the same blob wherever it stands.
  mat4 base{1}, local{1};
  vec3 colour{1};
  // Node 0 is the root. A bone of -1 leaves shapes to follow their node, and a material of -1
  // chooses the default in `Emit`.
  int node = 0, bone = -1, material = -1;
  // `detail` multiplies on the way in, while `flat` and `blend` are replaced.
  float flat = 0, detail = 1, blend = 0;
  bool melt = false;                   // Shapes go to `lumps`, rather than being meshed.
  std::vector<Lump>* lumps = nullptr;  // Of the enclosing blob or `paint`.
  std::vector<Coat>* coats = nullptr;  // Of the enclosing blob or shape.
  Clip* clip = nullptr;
  std::vector<Track>* tracks = nullptr;
  const Children* children = nullptr;
  int depth = 0;
};

// Building happens in the constructor, which runs the recipe to its end. `Take` then moves the
// model out, so it is meant to be called once.
class Builder {
 public:
  Builder(const fs::path& recipe, fs::path library) : library_(std::move(library)) {
    const std::string name = recipe.stem().string();
    // The root must come first: index 0 is the default node of a context, and its name also names
    // the default materials and icon.
    model_.nodes.push_back({.name = name});
    globals_.Set("model_name", name);
    // Each ease is a variable that holds its own name, so recipes can write it without quotes.
    for (const std::string& ease : EaseNames()) globals_.Set(ease, ease);
    included_.insert(recipe);
    // The top level runs in the global scope itself, which is how its variables become visible
    // inside parts.
    Run(Parsed(recipe), globals_, {});
    CompleteClips(model_);
  }

  Model Take() { return std::move(model_); }

 private:
  // One statement being run. `context` is its own copy, for it to change and hand to its block.
  struct Step {
    const Statement& statement;
    const Scope& scope;
    Arguments arguments;
    Context context;
  };
  struct Anchor {
    mat4 world;
    int bone;
  };

  void Run(const Block& block, Scope& scope, const Context& context) {
    for (const Statement& statement : block) {
      try {
        // A `Mistake` gets its file and line from the statement that was running, and a use of a
        // part also adds where the outermost call stood.
        Run(statement, scope, context);
      } catch (const Mistake& mistake) {
        throw SourceError(statement.file, statement.line, mistake.what() + CalledFrom());
      }
    }
  }

  std::string CalledFrom() const {
    if (calls_.empty()) return "";
    // The first call is the outermost one, which leads from a mistake deep in a shared part back
    // to the place that set it off.
    return fmt::format(" (reached from {}:{})", calls_[0]->file.filename().string(), calls_[0]->line);
  }

  void Run(const Statement& s, Scope& scope, Context context) {
    static const std::map<std::string, void (Builder::*)(Step&)> kWords = {
        {"group", &Builder::Group},      {"node", &Builder::AddNode},         {"bone", &Builder::AddNode},
        {"for", &Builder::For},          {"repeat", &Builder::Repeat},        {"ring", &Builder::Ring},
        {"scatter", &Builder::Scatter},  {"mirror", &Builder::Mirror},        {"children", &Builder::RunChildren},
        {"anchor", &Builder::AddAnchor}, {"on", &Builder::OnAnchor},          {"blob", &Builder::Blob},
        {"paint", &Builder::Paint},      {"material", &Builder::AddMaterial}, {"icon", &Builder::SetIcon},
        {"clip", &Builder::AddClip},     {"move", &Builder::AddTrack},        {"turn", &Builder::AddTrack},
        {"grow", &Builder::AddTrack},    {"event", &Builder::AddEvent},       {"seed", &Builder::Seed},
    };
    if (++context.depth > kDeepestNesting) throw Mistake("a part uses itself without end");
    // Set in the scope of the block itself, so the statements after it see the value.
    if (s.word == "let") return scope.Set(s.subject, scope.Evaluate(*s.arguments[0].value));
    if (s.word == "part") {
      // Words are looked up before parts, so a part with such a name could not be reached.
      if (kWords.contains(s.subject) || FindShapeWord(s.subject))
        throw Mistake("'" + s.subject + "' is a word of the language");
      // A part is known from here on, wherever its statement stands, and a later one of the same
      // name replaces it.
      parts_[s.subject] = &s;
      return;
    }
    if (s.word == "include") {
      const fs::path file = IncludedFile(s, library_);
      // A file runs once for a model, however often it is included. It is noted before it runs, so
      // a circle of includes ends too.
      if (included_.insert(file).second) Run(Parsed(file), globals_, context);
      return;
    }
    Step step{s, scope, Arguments(s, scope), context};
    if (s.word == "if") {
      const std::optional<Value> condition = step.arguments.Next("condition", true);
      if (!condition) throw Mistake("'if' needs its condition");
      // No inner scope is made here, so a `let` inside an `if` still holds after it.
      Run(*condition != Value(0) ? s.block : s.otherwise, scope, context);
    } else if (const auto word = kWords.find(s.word); word != kWords.end()) {
      (this->*word->second)(step);
    } else if (const ShapeWord* shape = FindShapeWord(s.word)) {
      AddShape(step, *shape);
    } else if (const auto part = parts_.find(s.word); part != parts_.end()) {
      UsePart(step, *part->second);
    } else {
      throw Mistake("'" + s.word + "' is neither a statement nor a part");
    }
    // Comes last because the handlers take their arguments as they go.
    step.arguments.ExpectAllUsed();
  }

  // Structure

  // Takes the arguments that nearly every statement accepts.
  void Place(Step& step) {
    // Handlers read their own arguments first and then call this, which changes the step's context
    // for the block that follows.
    Arguments& a = step.arguments;
    Context& c = step.context;
    const vec3 at = a.Named("at").value_or(0).Point();
    const Value rot = a.Named("rot").value_or(0);
    const vec3 scale = a.Named("scale").value_or(1).Vector();
    // The matrices are inverted later, and `Decompose` divides by the scale, neither of which
    // works with a 0.
    if (scale.x * scale.y * scale.z == 0) throw Mistake("a scale cannot be 0");
    // A single number turns about Y: `rot` 90 becomes (0, 90, 0). Multiplying on the right places
    // the statement within the space of those around it.
    c.local *= Placement(at, Euler(rot.Vector() * (rot.kind == Value::Kind::kNumber ? vec3(0, 1, 0) : vec3(1))), scale);
    c.colour = a.Colour().value_or(c.colour);
    c.flat = a.Number("flat", c.flat);
    // A `detail` of .5 inside another .5 gives .25.
    c.detail *= a.Number("detail", 1);
    c.blend = a.Number("blend", c.blend);
    c.melt = a.Number("melt", c.melt) != 0;
    if (const auto name = a.Named("material")) c.material = FindMaterial(name->Text());
    if (const auto name = a.Named("bone")) {
      // When nodes share a name, the latest one is meant.
      c.bone = FindNodes(name->Text()).back();
      if (!model_.nodes[c.bone].is_bone) throw Mistake("'" + name->Text() + "' is not a bone");
    }
  }

  // Runs the statement's block, moved by `offset` and with the given variables.
  void RunBlock(const Step& step, const mat4& offset = mat4(1), const std::map<std::string, Value>& variables = {}) {
    // Each run has a scope of its own, so repeated blocks do not see each other's variables.
    Scope scope = step.scope.Inner();
    for (const auto& [name, value] : variables) scope.Set(name, value);
    Context context = step.context;
    context.local *= offset;
    Run(step.statement.block, scope, context);
  }

  void Group(Step& step) {
    Place(step);
    RunBlock(step);
  }

  void For(Step& step) {
    const Value items = step.arguments.Required("list");
    for (const Value& item : items.List()) RunBlock(step, mat4(1), {{step.statement.subject, item}});
  }

  void Repeat(Step& step) {
    const float count = step.arguments.Required("count").Number();
    const vec3 stride = step.arguments.Next("step").value_or(0).Point();
    // Four centred copies begin at (1 - 4) / 2 = -1.5 and end at 1.5 strides.
    const float first = step.arguments.Number("centred", 0) != 0 ? (1 - count) / 2 : 0;
    Place(step);
    for (float i = 0; i < count; ++i) RunBlock(step, glm::translate(mat4(1), stride * (first + i)), {{"i", i}});
  }

  void Ring(Step& step) {
    const float count = step.arguments.Required("count").Number();
    const vec3 out(0, 0, step.arguments.Next("radius").value_or(0).Number());
    const float arc = step.arguments.Number("arc", 360);
    Place(step);
    for (float i = 0; i < count; ++i) {
      // A full circle divides by the count, so that the last copy does not fall on the first: 4
      // copies stand at 0, 90, 180 and 270. An arc reaches both its ends: 3 copies over 90 stand
      // at -45, 0 and 45.
      const float yaw = arc >= 360 ? 360 * i / count : arc * (i / std::max(count - 1, 1.f) - .5f);
      // The copy is turned before it is moved out along its own Z, so it faces away from the
      // centre.
      RunBlock(step, glm::translate(glm::mat4_cast(Euler({0, yaw, 0})), out), {{"i", i}});
    }
  }

  void Scatter(Step& step) {
    constexpr int kTriesEach = 60;
    Arguments& a = step.arguments;
    const float count = a.Required("count").Number();
    const vec2 half = a.Required("area").Pair() / 2.f, size = a.Named("size").value_or(1).Pair();
    const float gap = a.Number("gap", 0), spin = a.Number("spin", 180);
    const Expr* where = a.Unevaluated("where");
    const auto allowed = where ? step.scope.Region(*where) : [](vec3) { return 1.f; };
    Place(step);
    std::vector<vec3> taken;
    // Positions are drawn at random and dropped when they do not fit. A count of 10 allows 600
    // tries, after which fewer copies may stand than were asked for.
    for (int tries = int(count) * kTriesEach; tries > 0 && float(taken.size()) < count; --tries) {
      const vec3 at{dice_.Between(-half.x, half.x), 0, dice_.Between(-half.y, half.y)};
      // `where` allows a place when it is above 0, and `gap` is measured between centres, whatever
      // the size of the copies.
      if (allowed(at) <= 0 || std::ranges::any_of(taken, [&](vec3 other) { return glm::distance(at, other) < gap; }))
        continue;
      // Yaw and size are drawn only for accepted places. All scattering shares one sequence, so
      // another draw here would change the layouts that follow.
      const float yaw = dice_.Between(-spin, spin);
      RunBlock(step, Placement(at, Euler({0, yaw, 0}), vec3(dice_.Between(size.x, size.y))),
               {{"i", float(taken.size())}, {"x", at.x}, {"z", at.z}});
      taken.push_back(at);
    }
  }

  void Mirror(Step& step) {
    const size_t axis = std::string_view("xyz").find(step.arguments.Next("axis").value_or(std::string("x")).Text());
    // An unknown letter gives `npos`, which is above 2 as well.
    if (axis > 2) throw Mistake("the axis must be \"x\", \"y\" or \"z\"");
    Place(step);
    // The block runs once as it is and once mirrored. `lr` lets it give the nodes of both sides
    // different names. `Mesh::Transform` corrects the winding of the mirrored shapes.
    for (float side : {1.f, -1.f}) {
      mat4 flip(1);
      flip[int(axis)][int(axis)] = side;
      RunBlock(step, flip, {{"side", side}, {"lr", std::string(side > 0 ? "R" : "L")}});
    }
  }

  void Seed(Step& step) { dice_ = Dice(uint32_t(int(step.arguments.Required("number").Number()))); }

  void UsePart(Step& step, const Statement& part) {
    // Built on the globals, not on the caller's scope: a part sees its parameters and global
    // variables, but not the variables around its call.
    Scope scope = globals_.Inner();
    for (const Argument& parameter : part.arguments) {
      std::optional<Value> value = step.arguments.Next(parameter.name, true);
      if (!value && !parameter.value) throw Mistake("'" + part.subject + "' needs its " + parameter.name);
      // A default is evaluated in the part's scope, so it can use the parameters before it: with w
      // = 3, a default of w * 2 gives 6.
      scope.Set(parameter.name, value ? *value : scope.Evaluate(*parameter.value));
    }
    Place(step);
    // Asked before the body runs, so that a leftover argument is reported ahead of any mistake
    // inside the part.
    step.arguments.ExpectAllUsed();
    const Children children{&step.statement.block, &step.scope, step.context.children};
    step.context.children = &children;
    calls_.push_back(&step.statement);
    Run(part.block, scope, step.context);
    calls_.pop_back();
  }

  void RunChildren(Step& step) {
    const Children* children = step.context.children;
    if (!children) throw Mistake("'children' belongs inside a part");
    Place(step);
    // A `children` inside the given block belongs to the part around the call, not to this one
    // again.
    step.context.children = children->outer;
    // The block sees the variables of the place where it was written, while its position, colour
    // and material come from inside the part.
    Scope scope = children->scope->Inner();
    Run(*children->block, scope, step.context);
  }

  void AddAnchor(Step& step) {
    const std::string name = step.arguments.Required("name").Text();
    Place(step);
    anchors_[name] = {step.context.World(), step.context.bone};
  }

  void OnAnchor(Step& step) {
    const std::string name = step.arguments.Required("anchor").Text();
    if (!anchors_.contains(name)) throw Mistake("there is no anchor '" + name + "'");
    // Chosen so that base * local is the anchor's matrix, even inside a blob with a base of its
    // own. `Group` then applies the statement's own placement on top.
    step.context.local = glm::inverse(step.context.base) * anchors_[name].world;
    step.context.bone = anchors_[name].bone;
    Group(step);
  }

  std::vector<int> FindNodes(const std::string& name) const {
    // Names need not be unique. `AddTrack` moves all the nodes found, while a `bone` or `parent`
    // argument takes the last.
    std::vector<int> found;
    for (size_t i = 0; i < model_.nodes.size(); ++i)
      if (model_.nodes[i].name == name) found.push_back(int(i));
    if (found.empty()) throw Mistake("there is no node or bone '" + name + "' so far");
    return found;
  }

  void AddNode(Step& step) {
    Arguments& a = step.arguments;
    Context& c = step.context;
    Node node{.name = a.Required("name").Text(), .parent = c.node, .is_bone = step.statement.word == "bone"};
    node.active = a.Number("active", 1) != 0;
    node.tag = a.Named("tag").value_or(std::string()).Text();
    node.layer = int(a.Number("layer", 0));
    // The parent must already exist, which keeps parents ahead of their children in the list.
    if (const auto parent = a.Named("parent")) node.parent = FindNodes(parent->Text()).back();
    const mat4 outside = c.local;
    Place(step);
    const mat4 parent_world = model_.nodes[node.parent].world;
    node.local = Decompose(glm::inverse(parent_world) * c.World());
    // Rebuilt from the decomposed parts rather than copied from the context, so that it matches
    // what the node can really hold, without mirroring.
    node.world = parent_world * node.local.Matrix();
    // A bone only marks a pivot: what is inside it is still placed from the outside.
    if (node.is_bone) c.local = outside;
    c.node = int(model_.nodes.size());
    // What is inside belongs to the new node, and no longer to a bone from further out.
    c.bone = -1;
    model_.nodes.push_back(std::move(node));
    RunBlock(step);
  }

  // Materials

  int FindMaterial(const std::string& name) const {
    const auto found = std::ranges::find(model_.materials, name, &Material::name);
    if (found == model_.materials.end()) throw Mistake("there is no material '" + name + "' so far");
    return int(found - model_.materials.begin());
  }

  // The material of that name, which starts as `first` when it is new.
  int EnsureMaterial(const Material& first) {
    // A material that exists is returned unchanged, whatever else `first` holds.
    if (std::ranges::count(model_.materials, first.name, &Material::name) == 0) model_.materials.push_back(first);
    return FindMaterial(first.name);
  }

  void AddMaterial(Step& step) {
    Arguments& a = step.arguments;
    step.context.material = EnsureMaterial({.name = a.Required("name").Text()});
    // The reference holds because no material is added before the block runs. The current values
    // serve as defaults, so a second statement of the same name changes just what it mentions.
    Material& material = model_.materials[step.context.material];
    material.shader = a.Named("shader").value_or(material.shader).Text();
    const vec3 colour = a.Colour().value_or(material.colour);
    material.colour = {colour, a.Number("alpha", material.colour.a)};
    material.tile = a.Number("tile", material.tile);
    if (const Expr* file = a.Unevaluated("texture"))
      material.texture = NamedFile(step.statement, *file, library_, ".svg");
    for (const auto& [name, value] : a.Rest()) {
      if (!name.starts_with('_') && name != "queue") throw Mistake("'material' takes no '" + name + "'");
      if (value.kind >= Value::Kind::kText) throw Mistake("'" + name + "' must be a number, a vector or a colour");
      // The kinds of value come in the order of their lengths; a colour also has its alpha.
      material.parameters[name] = {value.numbers.x, value.numbers.y, value.numbers.z, 1};
      material.parameters[name].resize(size_t(value.kind) + 1);
    }
    RunBlock(step);
  }

  // Geometry

  // Adds a mesh that is in the context's `base` space to the model.
  void Emit(Mesh mesh, const Context& c, bool on_ground = false) {
    const std::string& name = model_.nodes[0].name;
    // Without a material of its own, a shape in the recipe "barn" gets "barn", or the unshaded
    // "barn_ground" when it lies on the ground.
    const int material = c.material >= 0 ? c.material
                         : on_ground     ? EnsureMaterial({.name = name + "_ground", .shader = "Toon/Flat"})
                                         : EnsureMaterial({.name = name});
    const float tile = model_.materials[material].tile;
    const bool textured = !model_.materials[material].texture.empty();
    mesh.Transform(c.base);
    for (Vertex& vertex : mesh.vertices) {
      vertex.flat = c.flat;
      // Vertices that already have weights keep them, and the others follow the context's bone
      // fully.
      if (c.bone >= 0 && vertex.weights.x == 0) {
        vertex.bones.x = c.bone;
        vertex.weights.x = 1;
      }
      const vec3 p = vertex.position, n = glm::abs(vertex.normal);
      // The texture is projected along the axis that the normal is closest to. Positions are in
      // the model's space, so the pattern runs on from shape to shape: x = 3 at a tile of 2 gives
      // 1.5.
      if (tile > 0)
        vertex.uv = (n.y >= n.x && n.y >= n.z ? vec2(p.x, p.z) : n.x > n.z ? vec2(p.z, p.y) : vec2(p.x, p.y)) / tile;
      // Coordinates that nothing reads are cleared, since they would keep `Weld` from merging
      // vertices that are otherwise equal.
      if (tile <= 0 && !textured) vertex.uv = {};
    }
    if (mesh.indices.empty()) return;
    mesh.Weld();
    model_.nodes[c.node].meshes[material].Append(mesh);
  }

  void AddShape(Step& step, const ShapeWord& word) {
    Arguments& a = step.arguments;
    Context& c = step.context;
    mat4 own(1);
    const Shape shape = word.read(a, own);
    const mat4 outside = c.local;
    // Starting from nothing makes `Place` yield this statement's placement alone. The lift can
    // then go between it and the surroundings, unaffected by the shape's own turn and scale.
    c.local = mat4(1);
    Place(step);
    own = c.local * own;
    vec3 lift(0, word.on_ground ? a.Number("layer", 1) * kGroundLayerHeight : 0, 0);
    if (const auto foot = a.Named("on")) {
      // A rough mesh, turned and scaled like the shape, shows how far it reaches below its origin.
      // A ball of radius 1 reaches 1 down and is lifted by 1. The height given by `at` is left out
      // of this, so it still raises the shape above `on`.
      Mesh probe = shape.mesh(12);
      probe.Transform(own);
      lift += foot->Point() - vec3(0, probe.Extent().low.y - own[3].y, 0);
    }
    c.local = glm::translate(outside, lift) * own;

    if (c.melt) {
      if (!c.lumps) throw Mistake("there is no blob to melt into");
      if (!shape.field) throw Mistake("a flat shape cannot be part of a blob or a coat");
      // The shape is only recorded here, in the blob's space; `Blob` or `Paint` uses the lumps
      // once its block has run.
      Lump& lump = c.lumps->emplace_back(shape, c.local);
      lump.blend = c.blend;
      lump.cut = a.Number("cut", 0) != 0;
      lump.colour = c.colour;
      lump.bone = c.bone;
      return;
    }
    // The cube root of the determinant is the mean scale: 2 along every axis gives 8, and so 2.
    // Mirroring makes it negative, hence the absolute value.
    const float radius = shape.radius * std::cbrt(std::abs(glm::determinant(c.World())));
    // A radius of 1 gives 5 + 11 = 16 sides, or 8 at a detail of .5. The cap of 28 applies before
    // the detail, so a higher detail can exceed it.
    const float sides = a.Number("sides", std::min(5 + 11 * std::sqrt(radius), 28.f) * c.detail);
    Mesh mesh = shape.mesh(std::clamp(int(std::round(sides)), 3, 96));
    for (Vertex& vertex : mesh.vertices) vertex.colour = c.colour;
    Context placed = c;
    placed.base = c.World();
    if (!step.statement.block.empty()) {
      std::vector<Coat> coats;
      // Coats are gathered and painted while the mesh is still in the shape's own space, where the
      // block's contents are placed too.
      c.coats = &coats;
      c.base = placed.base;
      c.local = mat4(1);
      // Shapes in this block must not melt into a blob further out.
      c.lumps = nullptr;
      RunBlock(step);
      if (!coats.empty()) PaintMesh(mesh, coats);
    }
    Emit(std::move(mesh), placed, word.on_ground);
  }

  void Blob(Step& step) {
    Context& c = step.context;
    const float triangles = step.arguments.Number("tris", 300);
    // The grid gets finer with the triangles asked for: 300 give 20 + 1.4 * 17.3, so 44 cells.
    const int cells = int(std::clamp(step.arguments.Number("cells", 20 + 1.4f * std::sqrt(triangles)), 8.f, 200.f));
    // Set before `Place`, so a blob does not inherit the blend around it but can name its own.
    c.blend = .1f;
    Place(step);
    std::vector<Lump> lumps;
    std::vector<Coat> coats;
    c.base = c.World();
    c.local = mat4(1);
    c.melt = true;
    c.lumps = &lumps;
    c.coats = &coats;
    RunBlock(step);
    // There would be nothing yet to cut from.
    if (lumps.empty() || lumps[0].cut) throw Mistake("a blob must begin with a shape that is not cut");
    Emit(MeshBlob(lumps, coats, cells, size_t(triangles * c.detail)), c);
  }

  void Paint(Step& step) {
    Arguments& a = step.arguments;
    Context& c = step.context;
    // Taking the list away from the context makes a `paint` inside a `paint` fail below.
    std::vector<Coat>* coats = std::exchange(c.coats, nullptr);
    if (!coats) throw Mistake("'paint' belongs inside a blob or a shape");
    const Expr* where = a.Unevaluated("where");
    Coat coat{.fade = a.Number("fade", 0)};
    if (const auto over = a.Named("over")) coat.over = over->Colour();
    c.blend = 0;
    Place(step);
    std::vector<Lump> lumps;
    c.melt = true;
    c.lumps = &lumps;
    RunBlock(step);
    if (!where && lumps.empty()) throw Mistake("'paint' needs a 'where' or shapes");
    coat.colour = c.colour;
    // Distances are negative inside, so the maximum is the overlap of the shapes and `where`: -.5
    // in a shape with a margin of .2 gives -.2, still inside, but a margin of -.1 gives .1,
    // outside. The lumps are copied because the region outlives this call.
    coat.region = [lumps, margin = where ? step.scope.Region(*where) : nullptr,
                   inverse = glm::inverse(c.local)](vec3 p) {
      // Without shapes the whole surface counts as inside, and `where` alone decides.
      const float inside_shapes = lumps.empty() ? -1e9f : Distance(lumps, p);
      return margin ? std::max(inside_shapes, -margin(inverse * glm::vec4(p, 1))) : inside_shapes;
    };
    coats->push_back(std::move(coat));
  }

  void SetIcon(Step& step) {
    Arguments& a = step.arguments;
    // Begins with the icon set so far, so a later statement can change single settings of it.
    Icon icon = model_.icon.value_or(Icon{});
    icon.name = a.Next("name").value_or(icon.name).Text();
    icon.size = std::clamp(int(a.Number("size", float(icon.size))), 16, 1024);
    icon.yaw = a.Number("yaw", icon.yaw);
    icon.pitch = a.Number("pitch", icon.pitch);
    icon.zoom = a.Number("zoom", icon.zoom);
    if (icon.name.empty()) {
      icon.name = "icon" + model_.nodes[0].name;
      for (char& letter : icon.name) letter = char(std::tolower(letter));
    }
    RunTracks(step, icon.pose);
    model_.icon = icon;
  }

  // Clips

  void AddClip(Step& step) {
    Clip clip;
    clip.name = step.arguments.Required("name").Text();
    clip.length = step.arguments.Required("length").Number();
    clip.loop = step.arguments.Number("loop", 0) != 0;
    if (clip.length <= 0 || clip.length > 600) throw Mistake("a clip lasts from above 0 to 600 seconds");
    RunTracks(step, clip);
    model_.clips.push_back(std::move(clip));
  }

  void RunTracks(Step& step, Clip& clip) {
    // The pose of an icon counts as a clip here too.
    if (step.context.clip) throw Mistake("a clip cannot be inside another");
    std::vector<Track> tracks;
    step.context.clip = &clip;
    step.context.tracks = &tracks;
    RunBlock(step);
    // Sampled after the whole block, when all its tracks are known, and against the nodes that
    // exist by then.
    SampleTracks(tracks, model_.nodes, clip);
  }

  void AddTrack(Step& step) {
    if (!step.context.tracks) throw Mistake("'" + step.statement.word + "' belongs inside a clip");
    Arguments& a = step.arguments;
    const std::vector<int> nodes = FindNodes(a.Required("node").Text());
    const std::string& word = step.statement.word;
    Track track{.property = word == "move"   ? Property::kPosition
                            : word == "turn" ? Property::kRotation
                                             : Property::kScale};
    track.lag = a.Number("lag", 0);
    std::vector<Value> keys = a.Named("keys").value_or(Value(std::vector<Value>{})).List();
    // A formula takes the place of any `keys`. Without one, single `key` arguments are added after
    // those in `keys`.
    if (const Expr* formula = a.Unevaluated("by")) {
      // Sampled now, while the variables that the formula names still exist.
      const float length = step.context.clip->length, steps = std::ceil(length * kSamplesPerSecond);
      Scope scope = step.scope.Inner();
      // The first entry names the ease, so that the samples are joined by straight lines.
      keys = {std::string("linear")};
      for (float i = 0; i <= steps; ++i) {
        // Dividing by the rounded-up step count puts the last key exactly at the clip's end: 7.5
        // samples become 8 steps and 9 keys.
        const float time = length * (i / steps);
        scope.Set("t", time);
        keys.emplace_back(std::vector<Value>{time, scope.Evaluate(*formula)});
      }
    } else {
      while (auto key = a.Next("key")) keys.push_back(*key);
    }
    track.at = KeyedCurve(keys, track.property);
    // Each node of that name gets its own copy of the track.
    for (int node : nodes) {
      track.node = node;
      step.context.tracks->push_back(track);
    }
  }

  void AddEvent(Step& step) {
    if (!step.context.tracks) throw Mistake("'event' belongs inside a clip");
    const float time = step.arguments.Required("time").Number();
    step.context.clip->events.emplace_back(time, step.arguments.Required("name").Text());
  }

  fs::path library_;
  Model model_;
  Dice dice_;
  // Takes `dice_`, which must therefore stay declared before it.
  Scope globals_{dice_};
  std::set<fs::path> included_;
  // Points into blocks that `Parsed` keeps for the life of the program.
  std::map<std::string, const Statement*> parts_;
  std::map<std::string, Anchor> anchors_;
  std::vector<const Statement*> calls_;
};

}  // namespace

Model BuildModel(const fs::path& recipe, const fs::path& library) { return Builder(recipe, library).Take(); }

std::vector<fs::path> RecipeInputs(const fs::path& recipe, const fs::path& library) {
  // The set removes duplicates and sorts, so the list comes out in the same order each time.
  std::set<fs::path> files = {recipe};
  CollectInputs(Parsed(recipe), library, files);
  return {files.begin(), files.end()};
}

}  // namespace marl::bake::model
