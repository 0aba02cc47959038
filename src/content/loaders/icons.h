// The icons of pigs and items. Their textures are kept until the scene ends.
#pragma once

#include "content/loaders/sync_addressables.h"
#include "datastore/singleton.h"
#include "engine/canvas/graphic.h"

namespace marl {

// A kind's picture; null, and the player is told, when it cannot be loaded.
SpritePtr PigIcon(int kind);
// Any item's picture: a packaged one below 1000, else a downloaded one or the placeholder.
SpritePtr ItemIcon(int item_no);

class Rovo_Pig2DImageData : public Tracked, public Rovo_Singleton<Rovo_Pig2DImageData> {
 public:
  Rovo_Pig2DImageData();

  // With `checkGetPig`, a kind that was never shipped shows as a silhouette. A text that is no number is kind 0.
  void SetPigIconImage(Ref<Image> img, int bType, bool checkGetPig = false);
  void SetPigIconImage(Ref<Image> img, const std::string& bType, bool checkGetPig = false);
  // The picture when `is_known`, else the silhouette.
  void SetBreedingPigIconImage(Ref<Image> img, int bType, bool is_known);

  SpritePtr LoadSpriteData(int id, const std::string& states = "");
  SpritePtr LoadSpriteData(const std::string& id);
  SpritePtr FindSpriteData(const std::string& id, const std::string& states);  // `id` in three digits
  void UnloadedAB() { icons_.clear(); }

 private:
  std::map<std::string, AssetHandle<Texture>> icons_;
};

// Only downloaded icons. Until the basic lessons are over it leaves images as they are and gives no sprites.
class Rovo_Item2DImageData : public Tracked, public Rovo_Singleton<Rovo_Item2DImageData> {
 public:
  Rovo_Item2DImageData();

  void LoadSpriteData(Ref<Image> itemImage, int id, bool useSetNativeSize);
  Task<> TaskLoadSpriteData(Ref<Image> itemImage, int id, bool useSetNativeSize);  // ends a frame later
  SpritePtr LoadSpriteData(int id);
  static SpritePtr NoneSprite();
  void UnloadedAB() { icons_.clear(); }

 private:
  SpritePtr FindSpriteData(int id);  // null when there is none

  std::map<std::string, AssetHandle<Texture>> icons_;
};

}  // namespace marl
