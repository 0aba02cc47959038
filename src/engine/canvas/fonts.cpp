/*
 * Turns text into positioned glyphs and glyphs into distance-field pictures packed on shared
 * pages. Shape picks a face for each visible character, cuts the text into runs of one face and
 * lets HarfBuzz shape them. Picture draws a glyph with FreeType the first time it is asked for,
 * converts its coverage to distances, stores them on a page and caches where they lie. Both work
 * on a single Library, which opens faces on first use and keeps the region, the pages and the
 * cache. A glyph's face number and id from shaping are what its picture is later looked up by.
 */
#include "engine/canvas/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/font_files.h"
#include "engine/base/log.h"

namespace marl::fonts {
namespace {

struct FaceFile {
  const char* path;
  int index;
  float extra_weight;
};
constexpr int kMainFace = 0;
constexpr int kFirstRegionalFace = 1;  // Followed by the others in the order of `Region`.
constexpr int kSymbolFace = 5;
constexpr int kPictureFace = 6;
// The positions here are the face numbers kept in Glyph and in the picture cache's keys, so the
// constants above must move with any change of order.
constexpr std::array<FaceFile, 7> kFaceFiles{{
    {kMainPath, 0, 0},
    {kCjkPath, 0, 0.006f},
    {kCjkPath, 1, 0.006f},
    {kCjkPath, 2, 0.006f},
    {kCjkPath, 3, 0.006f},
    {kSymbolPath, 0, 0},
    {kEmojiPath, 0, 0},
}};
// HarfBuzz reports whole numbers; at this scale an advance of 512 means 0.5 em.
constexpr int kShapingScale = 1024;
constexpr int kOversampling = 2;
// Stands for infinity but stays finite, because the difference of two such heights must come out
// as 0 and not as NaN.
constexpr float kFar = 1e12f;
constexpr int kDrawnPixelsPerEm = kTexelsPerEm * kOversampling;

// One row or column of the squared Euclidean distance transform: the lower envelope of parabolas.
void TransformLine(float* cells, int count, int stride) {
  // Kept between calls to save allocations, so only one thread at a time may run this.
  static std::vector<float> heights, bounds;
  static std::vector<int> roots;
  heights.resize(count);
  roots.resize(count);
  bounds.resize(count + 1);
  float* f = heights.data();
  float* z = bounds.data();
  int* v = roots.data();
  // The heights are copied out first, since the last loop overwrites the cells it would otherwise
  // still read.
  for (int q = 0; q < count; ++q) f[q] = cells[ptrdiff_t{q} * stride];
  v[0] = 0;
  z[0] = -kFar;
  z[1] = kFar;
  for (int q = 1, k = 0; q < count; ++q) {
    float crossing = 0;
    // Finds where the new parabola meets the last one on the envelope, and drops that one if it is
    // beaten over its whole stretch. With equal heights at r = 0 and q = 4 the crossing is 16 / 8
    // = 2, halfway between them.
    do {
      const int r = v[k];
      crossing = (f[q] - f[r] + static_cast<float>(q * q - r * r)) / static_cast<float>(2 * (q - r));
    } while (crossing <= z[k] && --k >= 0);
    v[++k] = q;
    z[k] = crossing;
    z[k + 1] = kFar;
  }
  // Both q and the stretches run left to right, so k moves forward only and the pass takes linear
  // time.
  for (int q = 0, k = 0; q < count; ++q) {
    while (z[k + 1] < static_cast<float>(q)) ++k;
    cells[ptrdiff_t{q} * stride] = f[v[k]] + static_cast<float>((q - v[k]) * (q - v[k]));
  }
}

// Signed distances in pixels (positive inside) to the edge of `bitmap`, placed `pad` from the corner.
std::vector<float> SignedDistances(const FT_Bitmap& bitmap, int pad, int width, int height) {
  const size_t count = static_cast<size_t>(width) * height;
  // Squared distances to the ink and to the blank. Pixels that the bitmap does not touch, the
  // padding among them, keep these starting values: far from ink, at no distance from blank.
  std::vector<float> outside(count, kFar), inside(count, 0);
  for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
    for (int x = 0; x < static_cast<int>(bitmap.width); ++x) {
      const int coverage = bitmap.buffer[y * bitmap.pitch + x];
      if (coverage == 0) continue;
      const int at = (y + pad) * width + x + pad;
      // Partial coverage says where within the pixel the edge runs.
      const float edge = 0.5f - static_cast<float>(coverage) / 255;
      outside[at] = edge > 0 ? edge * edge : 0;
      // A coverage of 204 gives an edge of -0.3: outside 0 and inside 0.09, so the pixel ends at
      // about +0.3 if no nearer edge intervenes. A coverage of 51 gives 0.3 and ends at -0.3
      // likewise.
      inside[at] = coverage == 255 ? kFar : edge < 0 ? edge * edge : 0;
    }
  }
  // The squared distance is a sum over the two axes, so a pass down the columns and then one along
  // the rows gives the full transform. Roots may be taken only after both.
  for (float* grid : {outside.data(), inside.data()}) {
    for (int x = 0; x < width; ++x) TransformLine(grid + x, height, width);
    for (int y = 0; y < height; ++y) TransformLine(grid + ptrdiff_t{y} * width, width, 1);
  }
  for (size_t i = 0; i < count; ++i) inside[i] = std::sqrt(inside[i]) - std::sqrt(outside[i]);
  return inside;
}

// Besides Han characters the ranges take in kana, Hangul and the full-width and half-width forms.
bool IsEastAsian(char32_t c) {
  return (c >= 0x2E80 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x3FFFF);
}

// Control characters and ignorable ones, such as joiners and variation selectors, need no glyph of
// their own; Shape leaves them in the current run instead of looking for a face or reporting them.
bool IsInvisible(char32_t c) {
  return c < 0x20 || u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

class Library {
 public:
  Library() { FT_Init_FreeType(&freetype_); }
  ~Library() {
    // FT_Done_FreeType also closes the faces that were opened through the library, so the outlines
    // need no release of their own.
    for (Face& face : faces_) hb_font_destroy(face.shaper);
    FT_Done_FreeType(freetype_);
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  // -1 when no face has the character.
  int FaceFor(char32_t c) {
    const int regional = kFirstRegionalFace + static_cast<int>(region);
    // The main face draws Han characters in their Japanese forms.
    const int first = region != Region::kJapan && IsEastAsian(c) ? regional : kMainFace;
    // The first face that has the character wins; a face listed twice just fails the same test
    // again. For Korea, a Hangul syllable tries face 2 first, while a Latin letter starts at the
    // main face.
    for (const int index : {first, kMainFace, regional, kSymbolFace, kPictureFace}) {
      const Face& face = Open(index);
      if (face.outlines && FT_Get_Char_Index(face.outlines, c) != 0) return index;
    }
    return -1;
  }

  int FaceOrReport(char32_t c) {
    const int face = FaceFor(c);
    // The set remembers what was logged. The character then goes to the main face, where shaping
    // yields glyph 0, the font's box for missing characters.
    if (face < 0 && reported_.insert(c).second) LogError("Missing glyph U+{:04X}", static_cast<uint32_t>(c));
    return std::max(face, kMainFace);
  }

  void ShapeRun(std::u32string_view text, int begin, int end, int face, std::vector<Glyph>& out) {
    hb_font_t* shaper = Open(face).shaper;
    if (!shaper) return;
    hb_buffer_t* buffer = hb_buffer_create();
    // HarfBuzz gets the whole text and the run's bounds, so it sees the neighbouring characters as
    // context. Clusters are therefore indices into the whole text and need no offset by `begin`.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()), begin,
                        end - begin);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer);
    // Without ligatures every character keeps a place of its own for carets and colours.
    const hb_feature_t no_ligatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(shaper, buffer, &no_ligatures, 1);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    for (unsigned i = 0; i < count; ++i) {
      // Line breaks, tabs and other control characters produce no glyph, so the output can be
      // shorter than the text.
      if (text[infos[i].cluster] < 0x20) continue;
      // After shaping, `codepoint` holds the glyph's id in the face and no longer a character.
      out.push_back({face, infos[i].codepoint, static_cast<int>(infos[i].cluster),
                     static_cast<float>(places[i].x_advance) / kShapingScale,
                     Vec2(places[i].x_offset, places[i].y_offset) / float{kShapingScale}});
    }
    hb_buffer_destroy(buffer);
  }

  const GlyphPicture& Picture(int face, uint32_t id) {
    // The face fills the upper 32 bits of the key and the glyph id the lower. Empty pictures are
    // cached as well, so a glyph that cannot be drawn is tried once. References handed out stay
    // valid as the map grows, because its elements do not move.
    const auto [entry, added] = pictures_.try_emplace(static_cast<uint64_t>(face) << 32 | id);
    if (added) entry->second = Draw(face, id);
    return entry->second;
  }

  Region region = Region::kJapan;
  // A deque, so that adding a page leaves references to the earlier ones valid.
  std::deque<Page> pages;

 private:
  struct Face {
    bool tried = false;
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
    float bitmap_scale = 1;  // For a face of pictures at fixed sizes: drawn pixels per picture pixel.
  };

  const Face& Open(int index) {
    Face& face = faces_[index];
    // Marked before the attempt, so a font that fails to open is neither tried nor logged again;
    // callers see null outlines and a null shaper.
    if (std::exchange(face.tried, true)) return face;
    const FaceFile& file = kFaceFiles[index];
    if (FT_New_Face(freetype_, file.path, file.index, &face.outlines) != 0) {
      LogError("Cannot open the font {}", file.path);
      face.outlines = nullptr;
      return face;
    }
    if (FT_IS_SCALABLE(face.outlines) || face.outlines->num_fixed_sizes == 0) {
      FT_Set_Pixel_Sizes(face.outlines, 0, kDrawnPixelsPerEm);
    } else {
      // The largest pictures, scaled to the size that outlines are drawn at.
      int largest = 0;
      for (int i = 1; i < face.outlines->num_fixed_sizes; ++i) {
        if (face.outlines->available_sizes[i].y_ppem > face.outlines->available_sizes[largest].y_ppem) largest = i;
      }
      FT_Select_Size(face.outlines, largest);
      // y_ppem counts in 64ths of a pixel: 4096 means pictures of 64 pixels per em, which gives a
      // scale of 128 / 64 = 2.
      face.bitmap_scale = kDrawnPixelsPerEm / (static_cast<float>(face.outlines->available_sizes[largest].y_ppem) / 64);
    }
    hb_blob_t* blob = hb_blob_create_from_file(file.path);
    hb_face_t* tables = hb_face_create(blob, file.index);
    face.shaper = hb_font_create(tables);
    hb_font_set_scale(face.shaper, kShapingScale, kShapingScale);
    // The font holds its own reference to the face, and the face to the blob; these calls give up
    // just the local ones.
    hb_face_destroy(tables);
    hb_blob_destroy(blob);
    return face;
  }

  // Finds room on the current shelf of the last page, or opens a new shelf or page.
  glm::ivec2 Reserve(int width, int height) {
    // The shelf is closed before the page is tested, since the move down can itself run past the
    // bottom. The tallest glyph of a shelf sets how far the next one lies below. A glyph is
    // expected to fit on an empty page.
    if (cursor_.x + width > kPageSize) cursor_ = {0, cursor_.y + std::exchange(shelf_height_, 0)};
    if (pages.empty() || cursor_.y + height > kPageSize) {
      pages.emplace_back();
      cursor_ = {0, 0};
      shelf_height_ = 0;
    }
    const glm::ivec2 corner = cursor_;
    // The extra texel, here and in the shelf height, keeps a gap between neighbouring pictures.
    cursor_.x += width + 1;
    shelf_height_ = std::max(shelf_height_, height + 1);
    return corner;
  }

  GlyphPicture Draw(int face, uint32_t id) {
    const Face& opened = Open(face);
    FT_Face outlines = opened.outlines;
    const bool is_picture = opened.bitmap_scale != 1;
    const FT_Int32 flags = FT_LOAD_RENDER | FT_LOAD_NO_HINTING | (is_picture ? FT_LOAD_COLOR : 0);
    if (!outlines || FT_Load_Glyph(outlines, id, flags) != 0) return {};
    // A copy of the slot, so that the steps below can point it at their own pixels without
    // changing FreeType's. Those pixels live in `ink` and `scaled`, which must outlast its use.
    FT_GlyphSlotRec slot = *outlines->glyph;
    if (slot.bitmap.width == 0 || slot.bitmap.rows == 0) return {};
    std::vector<uint8_t> ink, scaled;
    if (slot.bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) InkOfPicture(slot, ink);
    if (slot.bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return {};
    if (is_picture) ScalePicture(slot, opened.bitmap_scale, scaled);

    const auto texels = [](unsigned pixels) {
      // Rounds up, then adds the spread on both sides: 61 drawn pixels become 31 + 24 = 55 texels.
      return (static_cast<int>(pixels) + kOversampling - 1) / kOversampling + 2 * kSpreadTexels;
    };
    const int width = texels(slot.bitmap.width), height = texels(slot.bitmap.rows);
    const int stride = width * kOversampling;
    const std::vector<float> distances =
        SignedDistances(slot.bitmap, kSpreadTexels * kOversampling, stride, height * kOversampling);

    const glm::ivec2 corner = Reserve(width, height);
    Page& page = pages.back();
    ++page.version;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const float* cell = &distances[static_cast<size_t>(y * stride + x) * kOversampling];
        // Averages the 2 by 2 drawn pixels under the texel, then divides by the oversampling to
        // get from pixels to texels.
        const float distance = (cell[0] + cell[1] + cell[stride] + cell[stride + 1]) / 4 / kOversampling;
        // The edge itself lands on 0.5, stored as 128; 6 texels inside it gives 0.5 + 6 / 24 =
        // 0.75, stored as 191.
        const float level = std::clamp(0.5f + distance / (2 * kSpreadTexels), 0.f, 1.f);
        page.texels[(corner.y + y) * kPageSize + corner.x + x] = static_cast<uint8_t>(std::lround(level * 255));
      }
    }

    // FreeType measures the top upwards from the baseline, so the padding moves this corner left
    // and up.
    const Vec2 top_left =
        Vec2(slot.bitmap_left, slot.bitmap_top) / float{kOversampling} + Vec2(-kSpreadTexels, kSpreadTexels);
    return {.page = static_cast<int>(pages.size()) - 1,
            .min = (top_left - Vec2(0, height)) / float{kTexelsPerEm},
            .max = (top_left + Vec2(width, 0)) / float{kTexelsPerEm},
            .uv_min = Vec2(corner.x, corner.y + height) / float{kPageSize},
            .uv_max = Vec2(corner.x + width, corner.y) / float{kPageSize},
            .extra_weight = kFaceFiles[face].extra_weight};
  }

  // A coloured picture as one ink: its shape solid, its dark details cut out, as a stamp would print it.
  static void InkOfPicture(FT_GlyphSlotRec& slot, std::vector<uint8_t>& pixels) {
    constexpr float kHole = 0.15f, kSolid = 0.4f;
    FT_Bitmap& bitmap = slot.bitmap;
    pixels.assign(static_cast<size_t>(bitmap.width) * bitmap.rows, 0);
    for (unsigned y = 0; y < bitmap.rows; ++y) {
      for (unsigned x = 0; x < bitmap.width; ++x) {
        const uint8_t* bgra = bitmap.buffer + y * bitmap.pitch + x * 4;
        if (bgra[3] == 0) continue;
        // The channels come multiplied by the alpha.
        const float lightness = (0.0722f * bgra[0] + 0.7152f * bgra[1] + 0.2126f * bgra[2]) / bgra[3];
        // Lightness up to 0.15 leaves a hole and from 0.4 on is solid; halfway, at 0.275, an
        // opaque pixel gets half cover.
        const float cover = bgra[3] / 255.f * std::clamp((lightness - kHole) / (kSolid - kHole), 0.f, 1.f);
        pixels[static_cast<size_t>(y) * bitmap.width + x] = static_cast<uint8_t>(std::lround(cover * 255));
      }
    }
    bitmap.pitch = static_cast<int>(bitmap.width);
    bitmap.buffer = pixels.data();
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
  }

  // Resamples the slot's bitmap into `pixels`, and points the slot at them.
  static void ScalePicture(FT_GlyphSlotRec& slot, float scale, std::vector<uint8_t>& pixels) {
    const FT_Bitmap source = slot.bitmap;
    const int width = std::max(1, static_cast<int>(std::lround(source.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(source.rows * scale)));
    pixels.assign(static_cast<size_t>(width) * height, 0);
    // Reads beyond the border repeat the nearest pixel, which the half-pixel shift below needs at
    // the rims.
    const auto at = [&](int x, int y) {
      x = std::clamp(x, 0, static_cast<int>(source.width) - 1);
      y = std::clamp(y, 0, static_cast<int>(source.rows) - 1);
      return static_cast<float>(source.buffer[y * source.pitch + x]);
    };
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Maps pixel centre to pixel centre: at a scale of 2, x = 0 falls on -0.25, between
        // columns -1 and 0, both of which read column 0.
        const float u = (static_cast<float>(x) + 0.5f) / scale - 0.5f,
                    v = (static_cast<float>(y) + 0.5f) / scale - 0.5f;
        const int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
        const float fx = u - static_cast<float>(x0), fy = v - static_cast<float>(y0);
        const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
        const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
        pixels[static_cast<size_t>(y) * width + x] = static_cast<uint8_t>(std::lround(top + (bottom - top) * fy));
      }
    }
    slot.bitmap.width = width;
    slot.bitmap.rows = height;
    slot.bitmap.pitch = width;
    slot.bitmap.buffer = pixels.data();
    // The bearings grow with the picture, or it would sit wrongly against the baseline and its
    // neighbours.
    slot.bitmap_left = static_cast<int>(std::lround(slot.bitmap_left * scale));
    slot.bitmap_top = static_cast<int>(std::lround(slot.bitmap_top * scale));
  }

  FT_Library freetype_ = nullptr;
  std::array<Face, kFaceFiles.size()> faces_;
  std::unordered_map<uint64_t, GlyphPicture> pictures_;
  std::unordered_set<char32_t> reported_;
  // The next free corner on the last page; earlier pages are not filled further.
  glm::ivec2 cursor_{0};
  int shelf_height_ = 0;
};

Library& TheLibrary() {
  static Library library;
  return library;
}

}  // namespace

// Affects later choices of a face. Glyphs already shaped keep theirs, and cached pictures stay
// right because their key names the face.
void SetRegion(Region region) { TheLibrary().region = region; }
Region CurrentRegion() { return TheLibrary().region; }

std::vector<Glyph> Shape(std::u32string_view text) {
  Library& library = TheLibrary();
  std::vector<Glyph> glyphs;
  const int count = static_cast<int>(text.size());
  int run_begin = 0, run_face = kMainFace;
  for (int i = 0; i < count; ++i) {
    const int face = IsInvisible(text[i]) ? run_face : library.FaceOrReport(text[i]);
    if (face == run_face) continue;
    // The test skips the empty run that arises when the very first character needs another face.
    // With "ab" and a Hangul syllable under Korea, the runs are 0 to 2 in face 0 and 2 to 3 in
    // face 2.
    if (i > run_begin) library.ShapeRun(text, run_begin, i, run_face, glyphs);
    run_begin = i;
    run_face = face;
  }
  if (count > run_begin) library.ShapeRun(text, run_begin, count, run_face, glyphs);
  return glyphs;
}

bool CanDraw(char32_t character) { return TheLibrary().FaceFor(character) >= 0; }
const GlyphPicture& PictureOf(int face, uint32_t id) { return TheLibrary().Picture(face, id); }
// Throws std::out_of_range for a page that does not exist, including the -1 of an empty picture.
const Page& PageAt(int index) { return TheLibrary().pages.at(index); }

}  // namespace marl::fonts
