// Small services for a label: a font size for each scene, and a tidy scroll view around it.
#pragma once

#include <map>

#include "engine/canvas/graphic.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"

namespace marl {

class Rovo_TextManager : public Component {
 public:
  void GetText() { SelfText = Get<Text>(); }
  void AdjustTextFontSize();
  // Scrolls back to the start, once the text has had time to size its view.
  Task<> ResetScrollRectPosition();

  Ref<Text> SelfText;
  std::optional<int> TextFontSize;             // without it the size is left alone
  std::map<std::string, int> SetTextFontSize;  // by scene name

  Ref<ScrollView> SelfScrollRect;                   // optional; its bars lose their handles
  bool HorizontalFit = false, VerticalFit = false;  // the text sizes the view's content that way

 private:
  void Start() override;
  void OnEnable() override { ResetScrollRectPosition(); }
};

// The same for a picture. It only records a choice of place, and does nothing while the game runs.
class Rovo_ImageManager : public Component {
 public:
  enum class ImageTypes { None, ImagePosition };

  void GetImage() { SelfImage = Get<Image>(); }
  bool checkImagePositionChoose() const { return AdjustTypes == ImageTypes::ImagePosition; }

  Ref<Image> SelfImage;
  ImageTypes AdjustTypes = ImageTypes::None;
  Vec3 ImagePosition{0};
};

}  // namespace marl
