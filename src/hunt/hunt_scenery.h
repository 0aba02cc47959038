// What dresses a hunting ground: drifting clouds, trees that get out of the view's way, colours, a following camera.
#pragma once

#include "engine/render/renderer.h"

namespace marl {

class CloudControl : public Component {
 public:
  struct CloudClass {
    Ref<Object> Cloud;
    float speed;
  };

  std::shared_ptr<Object> PrefabCloud;
  Vec3 MinPoint{0}, MaxPoint{0}, DesPoint{0};
  Vec2 ScaleRange{0.8f, 1.1f}, SpeedRange{20, 40};
  int Max = 3;
  std::vector<CloudClass> CloudList;

  void CloudCreate(bool startPoint);

 private:
  void Start() override;
  void Update() override;
};

// On the parent of a ground's trees.
class TreeRoot : public Component {
 public:
  static inline Ref<TreeRoot> Instance;

  MaterialPtr OriTreeMat, TransparentTreeMat;

  // With `control` the trees that the arrow has passed turn see-through, or with `matDsiable` vanish.
  void TreeFn(bool control, bool matDsiable);

 private:
  static constexpr float kSeeThrough = 0.2f;

  void Awake() override;

  std::vector<Ref<Renderer>> trees_;
};

// Applies a ground's colours whenever it is enabled.
class HuntChangeColor : public Component {
 public:
  struct ColorClass {
    Color MatColor;
    std::vector<Ref<Renderer>> ChangeColorObject;
  };
  struct ColorMatClass {
    Color MatColor;
    MaterialPtr mat;
  };
  struct TextureMatClass {
    TexturePtr texture;
    MaterialPtr mat;
  };

  Color SkyColor = kWhite, horizon_color = kWhite;
  Color ambientGroundColor = kWhite, ambientSkyColor = kWhite, ambientEquatorColor = kWhite;
  std::vector<ColorClass> ColorClassAry;  // one for each of the director's MatList, or fewer
  std::vector<ColorMatClass> ColorMatClassAry;
  std::vector<TextureMatClass> TextureMatClassAry;

  void InitMaterialColor();

 private:
  void OnEnable() override;
};

class GetPigFollowCam : public Component {
 public:
  static inline Ref<GetPigFollowCam> Instance;

  Ref<Object> Target;
  float lerp_value = 0;  // the share of the way that it covers in a frame

 private:
  void Awake() override { Instance = this; }
  void Update() override;
};

}  // namespace marl
