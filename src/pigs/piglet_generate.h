// Shows one live pig model in a picture of the interface.
#pragma once

#include <string>

#include "engine/canvas/graphic.h"
#include "engine/render/camera.h"

namespace marl {

class PigletGenerate : public Component {
 public:
  static constexpr int kTextureSize = 512;

  // Made at first use; it lasts the whole run.
  static PigletGenerate& Instance();

  Ref<Camera> Cam;  // its first child carries the model
  Ref<Object> Pig;
  RenderTexturePtr PigRenderTexture;

  // `ntype` is the form's number as text. The model appears a frame later.
  Task<> WatchPig(std::string ntype, Ref<Image> raw);

 private:
  void Awake() override;
  void LateUpdate() override;
  void CreatePig(const std::string& NType);
  void Forget();

  Ref<Image> shown_in_;
};

Ref<PigletGenerate> BuildPigletPreview();

}  // namespace marl
