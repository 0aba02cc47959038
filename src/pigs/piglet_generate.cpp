/*
 * Renders a single pig through its own camera into a texture that an Image displays. WatchPig
 * swaps the model and connects the picture, LateUpdate runs the camera according to the picture's
 * visibility, and Forget drops the model, texture and picture when a scene unloads, while the
 * component itself lives on.
 */
#include "pigs/piglet_generate.h"

#include "content/loaders/model_loader.h"
#include "engine/base/text.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "pigs/pig_space.h"

namespace marl {

PigletGenerate& PigletGenerate::Instance() {
  static Ref<PigletGenerate> instance;
  if (!instance) instance = Instantiate(BuildPigletPreview);
  return *instance;
}

void PigletGenerate::Awake() {
  KeepAcrossScenes(object());
  Scenes::Unloaded().Add(this, &PigletGenerate::Forget);
}

Task<> PigletGenerate::WatchPig(std::string ntype, Ref<Image> raw) {
  Destroy(Pig);
  co_await NextFrame();
  if (!raw) co_return;
  // An overlapping call may have made its own pig during the awaited frame, so this second Destroy
  // keeps the preview to one model.
  Destroy(Pig);
  CreatePig(ntype);
  // The texture is kept between calls and made again only after Forget has cleared it.
  if (!PigRenderTexture) PigRenderTexture = RenderTexture::Create(kTextureSize, kTextureSize);
  Cam->target = PigRenderTexture;
  raw->SetTexture(PigRenderTexture);
  shown_in_ = raw;
}

void PigletGenerate::CreatePig(const std::string& NType) {
  Object& mount = Cam->object().Child(0);
  Pig = SpawnPig(ParseInt(NType), mount);
  Pig->SetLayerRecursively(pig_layer::kPreview);
}

// The camera works only while its picture can be seen.
void PigletGenerate::LateUpdate() { Cam->SetEnabled(Pig && shown_in_ && shown_in_->object().ActiveInHierarchy()); }

void PigletGenerate::Forget() {
  Destroy(Pig);
  Cam->SetEnabled(false);
  Cam->target = PigRenderTexture = nullptr;
  shown_in_ = nullptr;
}

}  // namespace marl
