/*
 * Turns the bytes of a glTF binary into a Model: a template object tree, its materials and its
 * animation clips. GltfReader parses the file, then reads materials, nodes, renderers and clips in
 * that order, as the later steps look up what the earlier ones stored. Damage shows up as an
 * exception from Require or from a checked `.at()`, and LoadModelFromBytes rewords it with the
 * model's name. LoadModel keeps packaged models by name until shutdown, and SpawnModel clones
 * their trees.
 */
#include "engine/render/model.h"

#include <tiny_gltf.h>

#include <cstring>
#include <glm/gtc/type_ptr.hpp>

#include "engine/animation/animator.h"
#include "engine/base/json_depth.h"
#include "engine/platform/paths.h"
#include "engine/render/renderer.h"

namespace marl {
namespace {

// Bounds the recursion of ReadNode and ReadChildren.
constexpr int kDeepestTree = 128;
constexpr size_t kJsonOffset = 20;  // after the headers of the file and of its first chunk

// glTF is right-handed; negating X makes it ours.
constexpr Vec4 kMirrorPoint{-1, 1, 1, 1}, kMirrorRotation{1, -1, -1, 1};

void Require(bool sound, const char* what) {
  if (!sound) throw std::runtime_error(what);
}

// Components the file leaves out keep the value passed in `vector`, and numbers after the fourth
// are ignored.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 vector) {
  for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) vector[i] = static_cast<float>(numbers[i]);
  return vector;
}

// Gives a null value rather than failing when the key is absent, so callers can test the type or
// chain another lookup. The static outlives the returned reference.
const tinygltf::Value& Member(const tinygltf::Value& value, const char* key) {
  static const tinygltf::Value nothing;
  return value.Has(key) ? value.Get(key) : nothing;
}

int WholeNumber(const tinygltf::Value& value) {
  // Checked before the conversion, since casting a double that does not fit an int is undefined.
  // NaN fails the comparison too.
  Require(std::abs(value.GetNumberAsDouble()) <= std::numeric_limits<int>::max(), "a number is out of range");
  return value.GetNumberAsInt();
}

template <class T>
float ReadNumber(const unsigned char* bytes, bool normalised) {
  T number;
  // Copied because the bytes may not be aligned for T.
  std::memcpy(&number, bytes, sizeof number);
  Require(std::isfinite(number), "a value is no number");
  // Normalised integers are divided by the largest value of their type, so an unsigned byte of 255
  // reads as 1 and 51 as 0.2.
  return static_cast<float>(number) / (normalised ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
}

float ReadComponent(const unsigned char* bytes, int type, bool normalised) {
  switch (type) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<int8_t>(bytes, normalised);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<uint8_t>(bytes, normalised);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<int16_t>(bytes, normalised);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<uint16_t>(bytes, normalised);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<uint32_t>(bytes, false);
    default: throw std::runtime_error("unknown number type");
  }
}

// Reads one model and is then done: Read hands out model_ and marks nodes as visited, so it can't
// run twice. Spans from View point into file_ and must not outlive the reader.
class GltfReader {
 public:
  explicit GltfReader(std::string_view bytes) {
    // Comes before the parser touches the same bytes. The minimum matters for input shorter than
    // 20 bytes, where substr would throw by itself.
    RequireShallowJson(bytes.substr(std::min(bytes.size(), kJsonOffset)));
    tinygltf::TinyGLTF loader;
    // Pictures are decoded when first drawn, and nothing outside the file is ever opened.
    loader.SetImageLoader([](auto...) { return true; }, nullptr);
    loader.SetFsCallbacks({});
    std::string error, warning;
    const bool loaded = loader.LoadBinaryFromMemory(&file_, &error, &warning,
                                                    reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    Require(loaded, error.c_str());
    // Both lists run parallel to file_.nodes; an entry in nodes_ stays null until ReadNode reaches
    // it.
    nodes_.resize(file_.nodes.size());
    paths_.resize(file_.nodes.size());
  }

  ModelPtr Read(const std::string& name) {
    model_->root = Object::CreateTemplate(name);
    for (const auto& material : file_.materials) model_->materials.push_back(ReadMaterial(material));
    // A file that names no default scene gives -1, which becomes scene 0; a file without scenes
    // throws here.
    const std::vector<int>& tops = file_.scenes.at(std::max(file_.defaultScene, 0)).nodes;
    // A single top node becomes the root itself, with its transform but under the given name.
    // Several become children of a plain root.
    if (tops.size() == 1) {
      ReadNode(tops[0], *model_->root, "", 0);
    } else {
      ReadChildren(tops, *model_->root, "", 0);
    }
    // Waits until the whole tree is read, because a skin may name joints that come later in the
    // tree than its mesh. Nodes outside the scene are null and get no renderer.
    for (size_t i = 0; i < nodes_.size(); ++i) {
      if (nodes_[i] && file_.nodes[i].mesh >= 0) AddRenderer(file_.nodes[i], *nodes_[i]);
    }
    for (const auto& animation : file_.animations) model_->clips.push_back(ReadClip(animation));
    if (!file_.animations.empty() || !file_.skins.empty()) model_->root->Add<Animator>()->SetClips(model_->clips);
    return model_;
  }

 private:
  std::span<const unsigned char> View(int index) const {
    const auto& view = file_.bufferViews.at(index);
    const auto& data = file_.buffers.at(view.buffer).data;
    // The offset is compared first, so the subtraction can't wrap below zero and no sum can
    // overflow.
    Require(view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset, "view out of range");
    return std::span(data).subspan(view.byteOffset, view.byteLength);
  }

  // Missing components read as 1; a matrix comes as four columns.
  std::vector<Vec4> Vectors(int index) const {
    const auto& accessor = file_.accessors.at(index);
    const auto bytes = View(accessor.bufferView);
    const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int components = tinygltf::GetNumComponentsInType(accessor.type);
    const int stride = accessor.ByteStride(file_.bufferViews[accessor.bufferView]);
    // Leaves before `count - 1` below could wrap round.
    if (accessor.count == 0) return {};
    // Holding count and offset to the view's size keeps the product small. The last element needs
    // its own bytes but not a full stride: three vectors of three floats, 32 bytes apart, take 2 *
    // 32 + 12 = 76 bytes.
    Require(size > 0 && components > 0 && stride > 0 && std::max(accessor.count, accessor.byteOffset) <= bytes.size() &&
                accessor.byteOffset + (accessor.count - 1) * stride + size_t(size) * components <= bytes.size(),
            "accessor out of range");
    // One to four components fit one Vec4, and the 16 of a 4x4 matrix take four. Component 6 of
    // such a matrix lands in column 1, row 2.
    const size_t columns = (components + 3) / 4;
    std::vector<Vec4> vectors(accessor.count * columns, Vec4(1));
    for (size_t i = 0; i < accessor.count; ++i) {
      for (int c = 0; c < components; ++c) {
        vectors[i * columns + c / 4][c % 4] = ReadComponent(&bytes[accessor.byteOffset + i * stride + size_t(c) * size],
                                                            accessor.componentType, accessor.normalized);
      }
    }
    return vectors;
  }

  TexturePtr ReadTexture(int index) {
    // Kept by texture index, so materials that name the same texture share it.
    TexturePtr& texture = textures_[index];
    if (texture) return texture;
    const auto& source = file_.textures.at(index);
    const auto& image = file_.images.at(source.source);
    const auto bytes = View(image.bufferView);
    const bool repeat = source.sampler < 0 || file_.samplers.at(source.sampler).wrapS == TINYGLTF_TEXTURE_WRAP_REPEAT;
    // Gets its own copy of the bytes, since decoding happens later and file_ goes away with the
    // reader.
    texture = Texture::DecodeLater({bytes.begin(), bytes.end()}, {.repeat = repeat});
    Require(texture != nullptr, "unreadable picture");
    texture->name = image.name;
    return texture;
  }

  MaterialPtr ReadMaterial(const tinygltf::Material& source) {
    const auto& surface = source.pbrMetallicRoughness;
    const auto& shader_name = Member(source.extras, "shader");
    const std::string_view usual = source.alphaMode == "BLEND" ? shader::kToonTransparent : shader::kToon;
    // The extras may name a shader; otherwise the alpha mode picks between the two toon shaders.
    auto material = Material::Create(shader_name.IsString() ? shader_name.Get<std::string>() : usual,
                                     ToVector(surface.baseColorFactor, kWhite));
    material->name = source.name;
    if (surface.baseColorTexture.index >= 0) material->SetMainTexture(ReadTexture(surface.baseColorTexture.index));
    if (source.doubleSided) material->SetFloat("_DoubleSided", 1);
    // Extras become shader values under their own names: numbers as floats, arrays as vectors with
    // gaps filled from kBlack. Other kinds are passed over. As this runs last, an extra replaces a
    // value of the same name set above.
    for (const std::string& key : source.extras.Keys()) {
      const tinygltf::Value& value = source.extras.Get(key);
      if (key == "queue") {
        // Set after the shader, because choosing a shader resets the queue.
        material->render_queue = WholeNumber(value);
      } else if (value.IsNumber()) {
        material->SetFloat(key, static_cast<float>(value.GetNumberAsDouble()));
      } else if (value.IsArray()) {
        std::vector<double> numbers;
        for (const auto& number : value.Get<tinygltf::Value::Array>()) numbers.push_back(number.GetNumberAsDouble());
        material->SetVector(key, ToVector(numbers, kBlack));
      }
    }
    return material;
  }

  void ReadChildren(const std::vector<int>& children, Object& parent, const std::string& prefix, int depth) {
    for (int child : children) {
      const std::string& name = file_.nodes.at(child).name;
      ReadNode(child, parent.AddChild(name), prefix + name, depth + 1);
    }
  }

  void ReadNode(int index, Object& object, const std::string& path, int depth) {
    const tinygltf::Node& node = file_.nodes.at(index);
    // A node met twice means a loop or a shared child. Both are refused, as nodes_ and paths_ hold
    // one object and one path per node.
    Require(!nodes_[index] && depth < kDeepestTree, "the nodes are no tree");
    Require(node.matrix.empty(), "nodes must be placed by translation, rotation and scale");
    nodes_[index] = &object;
    paths_[index] = path;
    // Mirroring X keeps a turn about X and reverses turns about Y and Z, hence the signs. The file
    // stores w last, while the quaternion below takes it first.
    const Vec4 rotation = ToVector(node.rotation, {0, 0, 0, 1}) * kMirrorRotation;
    object.SetLocalPosition(ToVector(node.translation, Vec4(0)) * kMirrorPoint)
        .SetLocalRotation({rotation.w, rotation.x, rotation.y, rotation.z})
        .SetLocalScale(Vec3(ToVector(node.scale, Vec4(1))));
    if (const auto& tag = Member(node.extras, "tag"); tag.IsString()) object.tag = tag.Get<std::string>();
    // The mask keeps the layer within 0 to 31, so 33 becomes 1.
    if (const auto& layer = Member(node.extras, "layer"); layer.IsNumber()) object.layer = WholeNumber(layer) & 31;
    if (const auto& active = Member(node.extras, "active"); active.IsBool()) object.SetActive(active.Get<bool>());
    // The root's name is left out of paths: its child is "arm" and the grandchild "arm/hand". Clip
    // tracks use these paths to name their targets.
    ReadChildren(node.children, object, depth == 0 ? "" : path + "/", depth);
  }

  void AppendVertices(const tinygltf::Primitive& primitive, std::vector<MeshVertex>& vertices) const {
    // The list may already hold vertices of earlier primitives, so attributes are stored from here
    // on.
    const size_t first = vertices.size();
    // Positions come first because they create the vertices that the other attributes fill in. A
    // primitive without them throws.
    for (Vec4 position : Vectors(primitive.attributes.at("POSITION"))) vertices.push_back({position * kMirrorPoint});
    const auto read = [&](const char* attribute, auto store) {
      const auto found = primitive.attributes.find(attribute);
      if (found == primitive.attributes.end()) return;
      // An attribute with more entries than there are positions throws at `.at()`; one with fewer
      // leaves the defaults on the rest.
      for (size_t i = first; Vec4 value : Vectors(found->second)) store(vertices.at(i++), value);
    };
    const auto to_bytes = [](Vec4 value) { return glm::u8vec4(glm::round(glm::clamp(value, 0.f, 1.f) * 255.f)); };
    read("NORMAL", [](MeshVertex& vertex, Vec4 value) { vertex.normal = value * kMirrorPoint; });
    // glTF counts v from the top of the picture and the engine from the bottom, so 0.25 becomes
    // 0.75.
    read("TEXCOORD_0", [](MeshVertex& vertex, Vec4 value) { vertex.uv = {value.x, 1 - value.y}; });
    read("COLOR_0", [&](MeshVertex& vertex, Vec4 value) { vertex.color = to_bytes(value); });
    // Dividing by 255 cancels the scaling in to_bytes, so joint 5 stays 5. A number above 255 is
    // held at 255, which Mesh refuses for a skinned mesh because it allows 64 bones at most.
    read("JOINTS_0", [&](MeshVertex& vertex, Vec4 value) { vertex.joints = to_bytes(value / 255.f); });
    read("WEIGHTS_0", [&](MeshVertex& vertex, Vec4 value) { vertex.weights = to_bytes(value); });
    read("_FLAT", [](MeshVertex& vertex, Vec4 value) { vertex.flat = value.x; });
  }

  void ReadSkin(const tinygltf::Skin& skin, MeshData& data) const {
    const Mat4 mirror = ComposeMatrix(Vec3(0), kNoRotation, kMirrorPoint);
    const std::vector<Vec4> columns = Vectors(skin.inverseBindMatrices);
    Require(columns.size() >= 4 * skin.joints.size(), "bind poses are missing");
    for (size_t i = 0; i < skin.joints.size(); ++i) {
      // The mirror is its own inverse, so putting it on both sides restates the matrix in mirrored
      // space. Bones keep the order of skin.joints, which the vertices' joint numbers and the
      // renderer's bone list follow as well.
      data.bind_poses.push_back(mirror * glm::make_mat4(&columns[4 * i].x) * mirror);
      data.bone_names.push_back(file_.nodes.at(skin.joints[i]).name);
    }
  }

  MeshPtr ReadMesh(const tinygltf::Node& node) const {
    const tinygltf::Mesh& mesh = file_.meshes.at(node.mesh);
    MeshData data{.name = mesh.name};
    const tinygltf::Primitive* previous = nullptr;
    uint32_t base = 0;
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
      Require(primitive.mode == TINYGLTF_MODE_TRIANGLES && primitive.indices >= 0, "only indexed triangles are drawn");
      // Neighbouring primitives with the same attributes share one set of vertices and differ in
      // their indices alone, so `base` stays where it was.
      if (!previous || previous->attributes != primitive.attributes) {
        base = static_cast<uint32_t>(data.vertices.size());
        AppendVertices(primitive, data.vertices);
      }
      previous = &primitive;
      const std::vector<Vec4> indices = Vectors(primitive.indices);
      // One part for each primitive, in order, as AddRenderer numbers material slots the same way.
      // The count is taken from the file: with 7 indices the loop adds 6, and Mesh refuses the
      // part because 7 is no multiple of 3.
      data.parts.push_back({static_cast<uint32_t>(data.indices.size()), static_cast<uint32_t>(indices.size())});
      for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        // Swaps the last two corners: glTF's front faces run counter-clockwise, and ours
        // clockwise.
        for (size_t corner : {i, i + 2, i + 1}) {
          const float index = indices[corner].x;
          Require(index >= 0 && index < static_cast<float>(data.vertices.size() - base), "index out of range");
          data.indices.push_back(base + static_cast<uint32_t>(index));
        }
      }
    }
    if (node.skin >= 0) ReadSkin(file_.skins.at(node.skin), data);
    return Mesh::Create(std::move(data));
  }

  void AddRenderer(const tinygltf::Node& node, Object& object) {
    Ref<Renderer> renderer;
    if (node.skin >= 0) {
      const auto skinned = object.Add<SkinnedMeshRenderer>();
      for (int joint : file_.skins.at(node.skin).joints) skinned->bones.emplace_back(nodes_.at(joint));
      renderer = skinned;
    } else {
      renderer = object.Add<MeshRenderer>();
    }
    // The skin is part of the key because the bind poses are stored in the mesh. Nodes with the
    // same pair share one mesh.
    MeshPtr& mesh = meshes_[{node.mesh, node.skin}];
    if (!mesh) mesh = ReadMesh(node);
    renderer->mesh = mesh;
    for (size_t part = 0; const auto& primitive : file_.meshes[node.mesh].primitives) {
      renderer->SetMaterial(primitive.material < 0 ? Material::Create() : model_->materials.at(primitive.material),
                            part++);
    }
  }

  ClipPtr ReadClip(const tinygltf::Animation& animation) const {
    const auto& loop = Member(animation.extras, "loop");
    AnimationClip clip{.name = animation.name, .loop = loop.IsBool() && loop.Get<bool>()};
    for (const auto& channel : animation.channels) {
      const auto& sampler = animation.samplers.at(channel.sampler);
      ClipTrack track{.path = paths_.at(channel.target_node), .stepped = sampler.interpolation == "STEP"};
      Vec4 mirror = kMirrorPoint;
      if (channel.target_path == "rotation") {
        track.property = ClipTrack::kRotation;
        mirror = kMirrorRotation;
      } else if (channel.target_path == "scale") {
        track.property = ClipTrack::kScale;
        mirror = Vec4(1);
      } else if (channel.target_path != "translation") {
        // Other channels, such as morph weights, are dropped along with the track begun above.
        continue;
      }
      for (Vec4 time : Vectors(sampler.input)) track.times.push_back(time.x);
      for (Vec4 value : Vectors(sampler.output)) track.values.push_back(value * mirror);
      // A cubic spline stores three values per key, so 2 keys come with 6 values and fail here.
      Require(!track.times.empty() && track.times.size() == track.values.size(), "keys must be linear or stepped");
      clip.length = std::max(clip.length, track.times.back());
      clip.tracks.push_back(std::move(track));
    }
    // Without events this is a null value, whose array is empty.
    for (const auto& event : Member(animation.extras, "events").Get<tinygltf::Value::Array>()) {
      clip.events.push_back(
          {static_cast<float>(Member(event, "time").GetNumberAsDouble()), Member(event, "name").Get<std::string>()});
    }
    return MakeClip(std::move(clip));
  }

  tinygltf::Model file_;
  ModelPtr model_ = std::make_shared<Model>();
  std::vector<Object*> nodes_;
  std::vector<std::string> paths_;
  std::map<int, TexturePtr> textures_;
  std::map<std::pair<int, int>, MeshPtr> meshes_;
};

// Allocated and not destroyed at exit, so the order in which statics are torn down does not
// matter. The hook below empties it at shutdown instead.
std::map<std::string, ModelPtr>& PackagedModels() {
  static auto* models = new std::map<std::string, ModelPtr>;
  return *models;
}

const FrameHook hook(Phase::kShutdown, [] { PackagedModels().clear(); });

}  // namespace

MaterialPtr Model::FindMaterial(std::string_view name) const {
  // When several share the name, the first in file order is found.
  const auto found = std::ranges::find(materials, name, &Material::name);
  return found == materials.end() ? nullptr : *found;
}

ModelPtr LoadModelFromBytes(std::string_view bytes, const std::string& name) {
  try {
    return GltfReader(bytes).Read(name);
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("the model '{}' is damaged: {}", name, error.what()));
  }
}

ModelPtr LoadModel(const std::string& name) {
  // This adds a null entry for a new name. If loading then throws, the entry stays null and the
  // next call tries again.
  ModelPtr& model = PackagedModels()[name];
  if (model) return model;
  const auto bytes = paths::ReadFile(paths::Packaged() / "models" / (name + ".glb"));
  if (!bytes) throw std::runtime_error(fmt::format("there is no model '{}'", name));
  // Keeps what follows the last slash, "barn" for "farm/barn". Without a slash, rfind gives npos,
  // and adding 1 wraps to 0, so the full name remains.
  return model = LoadModelFromBytes(*bytes, name.substr(name.rfind('/') + 1));
}

Object& SpawnModel(const std::string& name, Ref<Object> parent, Vec3 local_position, float yaw, float scale) {
  // The cache still owns the model after the returned pointer is gone, so the reference stays
  // valid.
  const Object& original = *LoadModel(name)->root;
  LayoutScope scope;
  Object& copy = Instantiate(original, parent);
  copy.name = original.name;
  // A parent on layer 0 leaves the layers from the file alone; another layer spreads over the
  // whole copy.
  if (parent && parent->layer != 0) copy.SetLayerRecursively(parent->layer);
  // The position replaces the one in the file, while yaw and scale are applied on top of the
  // root's own rotation and scale.
  return copy.SetLocalPosition(local_position)
      .SetLocalRotation(Euler(0, yaw, 0) * original.LocalRotation())
      .SetLocalScale(original.LocalScale() * scale);
}

}  // namespace marl
