/*
 * Draws models in software by filling triangles into a depth-tested canvas that is larger than the
 * picture, then averaging it down. `Draw` first moves the meshes of all poses into view space and
 * gathers their common bounds, and only then scales and fills them, so that the frames of an
 * animation line up. A shaded opaque piece is drawn twice: the back faces of a swollen copy give
 * the outline, and the front faces then cover all but its rim.
 */
#include "tools/bake/model/rasteriser.h"

#include <algorithm>
#include <array>

#include "tools/bake/model/clips.h"
#include "tools/bake/sprite/svg_picture.h"

namespace marl::bake::model {
namespace {

using glm::ivec2;
using glm::mat4;
using glm::vec2;
using glm::vec3;
using glm::vec4;

// Samples along each side of a pixel, so 9 are averaged for each.
constexpr int kOversampling = 3;
const vec4 kOutlineColour(.33f, .2f, .17f, 1);
const vec3 kShadeTone(.85f, .79f, .86f), kSunTone(1, .99f, .96f);
// In view space: X right, Y up, Z away.
const vec3 kToSun = glm::normalize(vec3(-.22f, .74f, -.64f));

struct Piece {
  Mesh mesh;
  // Points into the model, which must outlive the piece.
  const Material* material;
};

std::vector<Piece> InViewSpace(const Model& model, const std::vector<mat4>& pose, const View& view) {
  // The half turn brings the model's front, which faces +Z, round to -Z, towards the viewer.
  const mat4 camera = glm::mat4_cast(glm::inverse(Euler({view.pitch, view.yaw + 180, 0})));
  std::vector<mat4> moves;
  // Meshes are stored in the model's space, so a vertex first goes back into its node's space and
  // from there to where the pose puts the node. `pose` needs a matrix for every node.
  for (size_t i = 0; i < pose.size(); ++i) moves.push_back(camera * pose[i] * glm::inverse(model.nodes[i].world));
  std::vector<Piece> pieces;
  for (size_t i = 0; i < pose.size(); ++i) {
    // Taken by value, so that moving the vertices leaves the model as it was.
    for (auto [material, mesh] : model.nodes[i].meshes) {
      for (Vertex& v : mesh.vertices) {
        // A vertex with weights starts from zero and adds up its bones' moves, such as .75 of one
        // and .25 of another. One without weights follows its node, as the loop then adds nothing.
        mat4 move = v.weights.x > 0 ? mat4(0) : moves[i];
        for (int k = 0; k < 4; ++k) move += moves[v.bones[k]] * v.weights[k];
        v.position = move * vec4(v.position, 1);
        v.normal = Direction(glm::mat3(move) * v.normal);
      }
      pieces.push_back({std::move(mesh), &model.materials[material]});
    }
  }
  // Opaque pieces go first: transparent ones leave no depth behind, and would be painted over by
  // whatever opaque came later.
  std::ranges::partition(pieces, [](const Piece& piece) { return !piece.material->IsTransparent(); });
  return pieces;
}

// The mesh grown by `width`, in one piece even where its shading has hard edges.
Mesh Hull(Mesh mesh, float width) {
  // Vertices within the same 64th of a canvas pixel share one summed normal. Those split by a hard
  // edge therefore move together, and the outline does not tear at corners.
  std::map<std::array<int, 3>, vec3> normals;
  auto place = [](vec3 p) { return std::array{int(p.x * 64), int(p.y * 64), int(p.z * 64)}; };
  for (const Vertex& v : mesh.vertices) normals.try_emplace(place(v.position), 0).first->second += v.normal;
  for (Vertex& v : mesh.vertices) v.position += Direction(normals[place(v.position)]) * width * (1 - v.flat);
  return mesh;
}

class Canvas {
 public:
  explicit Canvas(ivec2 size)
      : size_(size), colours_(size_t(size.x * size.y), vec4(0)), depths_(colours_.size(), 1e9f) {}

  // Draws the front faces (`facing` 1) or the back faces (-1) of a mesh that is in pixels.
  template <class Shade>
  void Fill(const Mesh& mesh, float facing, Shade shade) {
    // Twice the signed area of the triangle that u and v span.
    auto cross = [](vec2 u, vec2 v) { return u.x * v.y - u.y * v.x; };
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const Vertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                   &c = mesh.vertices[mesh.indices[i + 2]];
      const vec2 pa = a.position, pb = b.position, pc = c.position;
      const float area = cross(pb - pa, pc - pa);
      // With Y up and Z away from the viewer, front faces have a negative area. A zero area fails
      // for either `facing`, which protects the division below. Flat parts get no outline.
      if (area * facing >= 0 || (facing < 0 && a.flat > 0)) continue;
      const ivec2 low = glm::max(ivec2(glm::min(pa, glm::min(pb, pc))), 0);
      const ivec2 high = glm::min(ivec2(glm::max(pa, glm::max(pb, pc))), size_ - 1);
      for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
          const vec2 p = vec2(x, y) + .5f;
          // Each weight is the share of the area opposite a corner. Dividing by the signed area
          // makes the weights positive inside for both windings.
          const vec3 w = vec3(cross(pb - p, pc - p), cross(pc - p, pa - p), cross(pa - p, pb - p)) / area;
          if (w.x < 0 || w.y < 0 || w.z < 0) continue;
          // Plain linear mixing is exact here, as there is no perspective.
          auto mix = [&](auto member) { return a.*member * w.x + b.*member * w.y + c.*member * w.z; };
          const size_t at = size_t(y * size_.x + x);
          const float depth = mix(&Vertex::position).z;
          if (depth > depths_[at]) continue;
          const vec4 colour = shade(mix);
          // Half-transparent red over an empty sample gives (.5, 0, 0, .5), which is already
          // premultiplied.
          colours_[at] = glm::mix(colours_[at], vec4(vec3(colour), 1), colour.a);
          // What lies behind a see-through surface may still be drawn later, so such a surface
          // leaves the depth alone.
          if (colour.a > .99f) depths_[at] = depth;
        }
      }
    }
  }

  Picture Resolve() const {
    Picture picture(size_.x / kOversampling, size_.y / kOversampling);
    constexpr int kSamples = kOversampling * kOversampling;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        vec4 sum(0);
        for (int k = 0; k < kSamples; ++k)
          sum += colours_[size_t((y * kOversampling + k / kOversampling) * size_.x + x * kOversampling +
                                 k % kOversampling)];
        // Clear pixels take the outline's colour, so that filtering leaves no fringe.
        const vec4 straight(sum.a > 0 ? vec3(sum) / sum.a : vec3(kOutlineColour), sum.a / kSamples);
        // The canvas starts at the bottom and the picture at the top, so rows are flipped. Adding
        // .5 rounds where the conversion to bytes would cut off: 127.5 becomes 128.
        picture.pixels[size_t((picture.height - 1 - y) * picture.width + x)] = glm::min(straight, 1.f) * 255.f + .5f;
      }
    }
    return picture;
  }

 private:
  ivec2 size_;
  std::vector<vec4> colours_;  // Premultiplied, rows from the bottom.
  // Smaller is nearer. The size comes from `colours_`, which must stay declared before it.
  std::vector<float> depths_;
};

void DrawPiece(Canvas& canvas, const Piece& piece, float outline) {
  const Material& material = *piece.material;
  const bool shaded = material.IsShaded(), transparent = material.IsTransparent();
  // A value of 3 keeps the view's width, 6 doubles it and 0 leaves the outline out.
  if (const auto own = material.parameters.find("_Outline"); own != material.parameters.end())
    outline *= own->second[0] / 3;
  if (shaded && !transparent && outline > 0)
    canvas.Fill(Hull(piece.mesh, outline), -1, [](auto) { return kOutlineColour; });
  const SvgPicture texture = material.texture.empty() ? SvgPicture{} : DrawSvg(material.texture, 0);
  canvas.Fill(piece.mesh, 1, [&](auto mix) {
    vec4 colour = vec4(mix(&Vertex::colour), 1) * material.colour;
    // V runs upwards but the texture's rows run down, hence the -1: a V of .25 reads three
    // quarters of the way down. The cap at .9999 keeps the index inside the last row and column.
    if (texture.width > 0) {
      const vec2 uv =
          glm::min(glm::fract(mix(&Vertex::uv) * vec2(1, -1)), .9999f) * vec2(texture.width, texture.height);
      const auto& texel = texture.pixels[size_t(int(uv.y) * texture.width + int(uv.x))];
      colour *= vec4(texel[0], texel[1], texel[2], texel[3]) / 255.f;
    }
    if (!transparent) colour.a = 1;
    if (!shaded || mix(&Vertex::flat) > .5f) return colour;
    const vec3 normal = Direction(mix(&Vertex::normal));
    // The narrow step makes two tones with a soft border: .08 and below is full shade, .14 is
    // halfway, and .2 and above is full sun.
    const vec3 tone = glm::mix(kShadeTone, kSunTone, glm::smoothstep(.08f, .2f, glm::dot(normal, kToSun)));
    return vec4(vec3(colour) * tone + .04f * std::max(normal.y, 0.f), colour.a);
  });
}

}  // namespace

std::string Picture::Png() const { return EncodePng(width, height, &pixels[0].x); }

std::vector<Picture> Draw(const Model& model, const std::vector<std::vector<mat4>>& poses, const View& view) {
  std::vector<std::vector<Piece>> frames;
  Bounds bounds;
  for (const auto& pose : poses) {
    frames.push_back(InViewSpace(model, pose, view));
    for (const Piece& piece : frames.back()) bounds.Add(piece.mesh.Extent());
  }
  const ivec2 size = view.size * kOversampling;
  const float outline = view.outline * kOversampling;
  // A 256-pixel picture with an outline of 2 has 768 samples a side, of which 768 * .96 - 12 =
  // 725.28 are left for the model. The lower limit avoids dividing by zero when the model has no
  // extent along an axis.
  const vec2 fit = (vec2(size) * .96f - 2 * outline) / glm::max(vec2(bounds.Size()), 1e-4f);
  const float scale = std::min(fit.x, fit.y) * view.zoom;
  std::vector<Picture> pictures;
  for (auto& pieces : frames) {
    Canvas canvas(size);
    for (Piece& piece : pieces) {
      for (Vertex& v : piece.mesh.vertices) v.position = (v.position - bounds.Centre()) * scale + vec3(size, 0) / 2.f;
      DrawPiece(canvas, piece, outline);
    }
    pictures.push_back(canvas.Resolve());
  }
  return pictures;
}

Picture DrawIcon(const Model& model, const Icon& icon) {
  // The outline grows with the icon, 3.2 pixels at a size of 256, so that it looks alike at any
  // size.
  return Draw(model, {Pose(model, &icon.pose, 0)},
              {ivec2(icon.size), icon.yaw, icon.pitch, float(icon.size) / 80, icon.zoom})[0];
}

}  // namespace marl::bake::model
