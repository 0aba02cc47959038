// The components that give interface elements their looks: pictures, boxes, masks and fades.
#pragma once

#include <optional>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/sprite.h"

namespace marl {

// Something that paints its object's rectangle. Later siblings paint above earlier ones.
class Graphic : public Component {
 public:
  Color color = kWhite;
  void SetColor(Color value) { color = value; }
  void SetAlpha(float alpha) { color.a = alpha; }

  // Whether touches stop here. Unless set, they do on a Box and on an object that has a control.
  std::optional<bool> takes_taps;

  virtual void Paint(Painter& painter, const Rect& rect) = 0;
  virtual bool IsSolid() const { return false; }
  virtual Color Tint() const { return color; }
};

class Image : public Copyable<Image, Graphic> {
 public:
  // Without a sprite nothing is drawn. A sprite with a border is sliced.
  SpritePtr sprite;
  void SetSprite(SpritePtr value) { sprite = std::move(value); }
  void SetTexture(TexturePtr texture) { sprite = MakeSprite(std::move(texture)); }
  void SetNativeSize();
  bool preserve_aspect = false;

  // Shows only `fill_amount` of the picture. The radial fills start at the top.
  enum class Fill { kFromLeft, kFromRight, kFromBottom, kFromTop, kClockwise, kAnticlockwise };
  Fill fill = Fill::kFromLeft;
  float fill_amount = 1;

  void Paint(Painter& painter, const Rect& rect) override;

 private:
  void PaintSliced(Painter& painter, const Rect& rect) const;
  void PaintRadial(Painter& painter, const Rect& rect) const;
};

struct BoxStyle {
  Color fill = kWhite;
  float radius = 0;  // Anything over half the height makes a pill.
  float border = 0;
  Color border_color = kBlack;
  float edge = 0;  // The height of the lower edge that makes a button look raised.
  Color edge_color = kBlack;
  float gloss = 0;   // The opacity of a highlight along the top.
  float shadow = 0;  // How far below the box its shadow falls.
  Color shadow_color{0, 0, 0, 0.2f};
};

// A rounded box that is sharp at any size. `color` tints the whole of it.
class Box : public Copyable<Box, Graphic> {
 public:
  BoxStyle style;
  float fill_amount = 1;  // The share of its width that it covers, from the left: for bars.

  void Paint(Painter& painter, const Rect& rect) override;
  bool IsSolid() const override { return true; }
};

// What an object hands down to its own graphic and to everything below it.
struct CanvasState {
  Color tint = kWhite;
  float greyness = 0;
  float scale = 1;  // About the middle of the rectangle; only for the eye, touches ignore it.
  bool takes_taps = true;
};

class CanvasEffect : public Component {
 public:
  virtual void Affect(CanvasState& state) const = 0;
};

// Fades, or switches off the touches of, a whole branch.
class FadeGroup : public Copyable<FadeGroup, CanvasEffect> {
 public:
  float alpha = 1;
  bool interactable = true;  // False: its controls catch touches but do not answer.
  bool takes_taps = true;    // False: touches pass through.

  void Affect(CanvasState& state) const override;
};

// Cuts the object's children, and their touches, to its rectangle as it stands upright on screen.
class Mask : public Copyable<Mask> {
 public:
  Insets inset;
  float radius = 0;
};

}  // namespace marl
