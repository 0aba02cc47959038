/*
 * Writes a model as one binary glTF file, mirrored along x. The Writer's constructor walks the
 * materials, nodes and clips, adding descriptions to a JSON tree and raw numbers to a single byte
 * buffer; File then wraps both in chunks. Entries refer to each other by index, so materials and
 * nodes are added in the model's own order, and the joints are listed before any mesh needs them.
 */
#include "tools/bake/model/glb_writer.h"

#include <algorithm>
#include <glm/gtc/type_precision.hpp>
#include <nlohmann/json.hpp>

#include "tools/bake/sprite/svg_picture.h"

namespace marl::bake::model {
namespace {

using glm::mat4;
using glm::u8vec4;
using glm::vec3;
using glm::vec4;
using Json = nlohmann::json;

constexpr int kUnsignedByte = 5121, kUnsignedShort = 5123, kUnsignedInt = 5125, kFloat = 5126;
constexpr int kVertexBuffer = 34962, kIndexBuffer = 34963;

const vec3 kFlip(-1, 1, 1);
// Mirroring x reverses turns about y and z and leaves those about x alone. The order is x, y, z,
// w.
const vec4 kFlipRotation(1, -1, -1, 1);
// Its own inverse, so a matrix is converted by multiplying with it on both sides.
const mat4 kFlipMatrix = Placement(vec3(0), glm::quat(1, 0, 0, 0), kFlip);

template <int N>
Json Array(glm::vec<N, float> v) {
  return std::vector<float>(&v[0], &v[0] + N);
}

// Rounds the length up to a multiple of four: 5 becomes 8, and 8 stays.
void Pad(std::string& bytes, char filler) { bytes.resize((bytes.size() + 3) / 4 * 4, filler); }
// Lowest byte first, as the format demands, whatever the machine: 258 becomes 2, 1, 0, 0.
std::string Word(size_t number) { return {char(number), char(number >> 8), char(number >> 16), char(number >> 24)}; }

// One weighted vertex is enough to make the whole node skinned.
bool IsSkinned(const Node& node) {
  return std::ranges::any_of(node.meshes, [](const auto& entry) {
    return std::ranges::any_of(entry.second.vertices, [](const Vertex& v) { return v.weights.x > 0; });
  });
}

class Writer {
 public:
  explicit Writer(const Model& model) : model_(model) {
    json_["asset"] = {{"version", "2.0"}, {"generator", "marl-bake"}};
    json_["scene"] = 0;
    json_["scenes"].push_back({{"nodes", {0}}});
    for (size_t i = 0; i < model.nodes.size(); ++i)
      if (model.nodes[i].is_bone) joints_.push_back(int(i));
    for (const Material& material : model.materials) AddMaterial(material);
    for (const Node& node : model.nodes) AddNode(node);
    for (const Clip& clip : model.clips) AddClip(clip);
  }

  // Call it once, as it adds the buffer entry to the tree. That entry has to be there before the
  // JSON is dumped.
  std::string File() {
    Pad(data_, 0);
    if (!data_.empty()) json_["buffers"].push_back({{"byteLength", data_.size()}});
    std::string text = json_.dump();
    // JSON is padded with spaces, which a parser ignores; zeros would be invalid there.
    Pad(text, ' ');
    std::string chunks = Word(text.size()) + "JSON" + text;
    // The explicit length keeps the zero byte that ends the chunk's name.
    if (!data_.empty()) chunks += Word(data_.size()) + std::string("BIN\0", 4) + data_;
    // The total includes this 12-byte header, whereas a chunk's length leaves out its own 8 bytes.
    return "glTF" + Word(2) + Word(chunks.size() + 12) + chunks;
  }

 private:
  size_t Add(const char* list, Json entry) {
    json_[list].push_back(std::move(entry));
    return json_[list].size() - 1;
  }

  size_t AddView(std::string_view bytes, int target = 0) {
    // Starts each view on a multiple of four, which floats and matrices need. The padding isn't
    // counted in any view's length.
    Pad(data_, 0);
    Json view = {{"buffer", 0}, {"byteOffset", data_.size()}, {"byteLength", bytes.size()}};
    if (target) view["target"] = target;
    data_ += bytes;
    return Add("bufferViews", view);
  }

  // Equal data is stored once: clips repeat their times and rest poses a great deal.
  template <class T>
  size_t AddAccessor(const std::vector<T>& items, const char* type, int component, int target = 0,
                     Json more = Json::object()) {
    const std::string bytes(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T));
    more.update({{"componentType", component}, {"count", items.size()}, {"type", type}});
    // The key joins description, target and bytes, so equal bytes of different types stay apart.
    // It is built before the view's index enters `more`, which would make every key unique.
    const auto [known, added] = accessors_.try_emplace(more.dump() + std::to_string(target) + bytes);
    if (!added) return known->second;
    more["bufferView"] = AddView(bytes, target);
    return known->second = Add("accessors", more);
  }

  void AddMaterial(const Material& material) {
    Json pbr = {{"baseColorFactor", Array(material.colour)}, {"metallicFactor", 0}};
    if (!material.texture.empty()) {
      const SvgPicture picture = DrawSvg(material.texture, 0);
      const size_t view = AddView(EncodePng(picture.width, picture.height, picture.pixels[0].data()));
      const size_t image = Add("images", {{"bufferView", view}, {"mimeType", "image/png"}});
      pbr["baseColorTexture"] = {{"index", Add("textures", {{"source", image}})}};
    }
    // Shader name and parameters go into extras, which glTF leaves free for an application's own
    // data.
    Json entry = {{"name", material.name}, {"pbrMetallicRoughness", pbr}, {"extras", {{"shader", material.shader}}}};
    if (material.IsTransparent()) entry["alphaMode"] = "BLEND";
    for (const auto& [name, numbers] : material.parameters)
      entry["extras"][name] = numbers.size() == 1 ? Json(numbers[0]) : Json(numbers);
    Add("materials", entry);
  }

  Json Primitive(const Mesh& mesh, int material, bool skinned) {
    const Json normalised = {{"normalized", true}};
    Json attributes;
    auto attribute = [&](const char* name, const char* type, int component, Json more, auto read) {
      std::vector<decltype(read(Vertex{}))> items;
      // The return type of `read` sets the element type, so it must match the type and component
      // named in the call.
      for (const Vertex& vertex : mesh.vertices) items.push_back(read(vertex));
      attributes[name] = AddAccessor(items, type, component, kVertexBuffer, more.is_null() ? Json::object() : more);
    };
    const Bounds bounds = mesh.Extent();
    // glTF requires the bounds for positions.
    attribute("POSITION", "VEC3", kFloat, {{"min", Array(bounds.low)}, {"max", Array(bounds.high)}},
              [](const Vertex& v) { return v.position; });
    attribute("NORMAL", "VEC3", kFloat, {}, [](const Vertex& v) { return v.normal; });
    // Adding .5 rounds to the nearest byte: .5 becomes 128. Colours must lie within 0..1.
    attribute("COLOR_0", "VEC4", kUnsignedByte, normalised,
              [](const Vertex& v) { return u8vec4(vec4(v.colour, 1) * 255.f + .5f); });
    if (!model_.materials[material].texture.empty() || model_.materials[material].tile > 0)
      attribute("TEXCOORD_0", "VEC2", kFloat, {}, [](const Vertex& v) { return glm::vec2(v.uv.x, 1 - v.uv.y); });
    // The leading underscore marks an attribute of the application's own, as glTF demands.
    if (std::ranges::any_of(mesh.vertices, &Vertex::flat))
      attribute("_FLAT", "SCALAR", kFloat, {}, [](const Vertex& v) { return v.flat; });
    if (skinned) {
      // The first weight takes up the rounding, so a vertex without any follows the first joint.
      auto weights = [](const Vertex& v) {
        u8vec4 bytes(v.weights * 255.f);
        // The other three are rounded down, so the bytes always add up to 255: weights .5, .3, .2
        // become 128, 76, 51.
        bytes.x = uint8_t(255 - bytes.y - bytes.z - bytes.w);
        return bytes;
      };
      attribute("WEIGHTS_0", "VEC4", kUnsignedByte, normalised, weights);
      // Joints are positions in joints_, not node indices, and must fit a byte. A weight that
      // rounds to 0 leaves its joint at 0.
      attribute("JOINTS_0", "VEC4", kUnsignedByte, {}, [&](const Vertex& v) {
        u8vec4 joints(0);
        for (int k = 0; k < 4; ++k)
          if (v.weights[k] > 0 && weights(v)[k])
            joints[k] = uint8_t(std::ranges::find(joints_, v.bones[k]) - joints_.begin());
        return joints;
      });
    }
    // Short indices are used only while 65535 can't occur, since glTF reserves the highest value
    // of an index type.
    const size_t indices = mesh.vertices.size() < 0xffff
                               ? AddAccessor(std::vector<uint16_t>(mesh.indices.begin(), mesh.indices.end()), "SCALAR",
                                             kUnsignedShort, kIndexBuffer)
                               : AddAccessor(mesh.indices, "SCALAR", kUnsignedInt, kIndexBuffer);
    return {{"attributes", attributes}, {"indices", indices}, {"material", material}};
  }

  size_t Skin() {
    // All skinned nodes share one skin with all joints, so its index is always 0.
    if (json_.contains("skins")) return 0;
    std::vector<mat4> inverses;
    for (int joint : joints_) {
      // Equals the inverse of the mirrored world matrix, because the flip undoes itself.
      inverses.push_back(kFlipMatrix * glm::inverse(model_.nodes[joint].world) * kFlipMatrix);
      // glTF wants exactly 1 here, and inverting can leave a rounding error.
      inverses.back()[3].w = 1;
    }
    return Add("skins", {{"joints", joints_}, {"inverseBindMatrices", AddAccessor(inverses, "MAT4", kFloat)}});
  }

  void AddNode(const Node& node) {
    Json entry = {{"name", node.name}};
    const auto& [position, q, scale] = node.local;
    // Values at rest are left out, as glTF then assumes the identity.
    if (glm::length(position) > 1e-6f) entry["translation"] = Array(position * kFlip);
    if (q != glm::quat(1, 0, 0, 0)) entry["rotation"] = Array(vec4(q.x, q.y, q.z, q.w) * kFlipRotation);
    // Scale needs no flip: mirroring twice leaves a scale along the axes unchanged.
    if (glm::distance(scale, vec3(1)) > 1e-6f) entry["scale"] = Array(scale);
    if (!node.active) entry["extras"]["active"] = false;
    if (!node.tag.empty()) entry["extras"]["tag"] = node.tag;
    if (node.layer) entry["extras"]["layer"] = node.layer;
    const bool skinned = IsSkinned(node);
    Json primitives;
    // Takes a copy, so the transform below leaves the model as it was.
    for (auto [material, mesh] : node.meshes) {
      // Meshes arrive in model space. A skinned one stays there, because glTF ignores the
      // transform of a skinned mesh's node; the others move into their node's space.
      mesh.Transform(skinned ? kFlipMatrix : kFlipMatrix * glm::inverse(node.world));
      primitives.push_back(Primitive(mesh, material, skinned));
    }
    if (!primitives.empty()) entry["mesh"] = Add("meshes", {{"name", node.name}, {"primitives", primitives}});
    if (skinned) entry["skin"] = Skin();
    const size_t index = Add("nodes", entry);
    // The parent must have been written already, so it has to precede its children in the model.
    if (node.parent >= 0) json_["nodes"][node.parent]["children"].push_back(index);
  }

  void AddClip(const Clip& clip) {
    // Indexed by Property, so the order must follow that enum.
    constexpr const char* kPaths[] = {"translation", "rotation", "scale"};
    Json entry = {{"name", clip.name}, {"extras", {{"loop", clip.loop}}}};
    for (const auto& [time, name] : clip.events) entry["extras"]["events"].push_back({{"time", time}, {"name", name}});
    for (const auto& [node, property, times, values] : clip.channels) {
      std::vector<vec4> rotations;
      std::vector<vec3> vectors;
      for (vec4 value : values) {
        rotations.push_back(value * kFlipRotation);
        vectors.push_back(vec3(value) * (property == Property::kPosition ? kFlip : vec3(1)));
      }
      // glTF requires the range of the times. They ascend, so the first and last are the extremes.
      const size_t input = AddAccessor(times, "SCALAR", kFloat, 0, {{"min", {times.front()}}, {"max", {times.back()}}});
      const size_t output = property == Property::kRotation ? AddAccessor(rotations, "VEC4", kFloat)
                                                            : AddAccessor(vectors, "VEC3", kFloat);
      // Reads the sampler count before the new sampler is added below, so each channel points at
      // its own.
      entry["channels"].push_back(
          {{"sampler", entry["samplers"].size()}, {"target", {{"node", node}, {"path", kPaths[int(property)]}}}});
      entry["samplers"].push_back({{"input", input}, {"output", output}});
    }
    Add("animations", entry);
  }

  const Model& model_;
  Json json_;
  std::string data_;
  // A bone's position in this list is the joint number that vertices store.
  std::vector<int> joints_;
  std::map<std::string, size_t> accessors_;
};

}  // namespace

std::string WriteGlb(const Model& model) { return Writer(model).File(); }

}  // namespace marl::bake::model
