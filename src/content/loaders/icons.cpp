/*
 * Finds icon textures, wraps them in sprites and puts them on images. Both classes load through
 * LoadIcon into their own cache, which is emptied when a scene is unloaded. They differ on
 * failure: the pig class reports it and yields null, while the item class swallows it and falls
 * back to the placeholder. ItemIcon stands before the item class and tries the packaged pictures
 * first.
 */
#include "content/loaders/icons.h"

#include "content/loaders/bundle_manager.h"
#include "content/settings/data_assets.h"
#include "content/upcalls.h"
#include "datastore/numbers.h"
#include "engine/base/text.h"
#include "engine/scene/scenes.h"
#include "gamestate/pig_data_manager.h"

namespace marl {
namespace {

constexpr Color kSilhouette{0, 0, 0, 77 / 255.f};

SpritePtr LoadIcon(std::map<std::string, AssetHandle<Texture>>& cache, const std::string& address) {
  // The asset is loaded before anything is stored, so a load that throws leaves no entry and the
  // next call tries again.
  if (!cache.contains(address)) cache.emplace(address, Rovo_SyncAddressables::LoadAsset<Texture>(address));
  return MakeSprite(cache.at(address).Result);
}

// All steps of an extension share one picture.
int PictureNo(int item_no) {
  struct Family {
    int first, last, picture;
  };
  constexpr Family kFamilies[] = {{item::kFarmFirst, item::kFarmDone, item::kFarmStart},
                                  {item::kSquareFirst, item::kSquareDone, item::kSquareFirst},
                                  {item::kAuctionFirst, item::kAuctionDone, item::kAuctionStart},
                                  {item::kPastureFirst, item::kPastureDone, item::kPastureFirst},
                                  {item::kFoodStoreFirst, item::kFoodStoreDone, item::kFoodStoreFirst}};
  for (const Family& family : kFamilies) {
    // Both ends of a range belong to the family. A number in none of the ranges is its own
    // picture.
    if (item_no >= family.first && item_no <= family.last) return family.picture;
  }
  return item_no;
}

}  // namespace

SpritePtr PigIcon(int kind) { return Rovo_Pig2DImageData::Instance().LoadSpriteData(kind); }

SpritePtr ItemIcon(int item_no) {
  const std::string packaged = fmt::format("icons/icon_item{}", PictureNo(item_no));
  if (SpriteExists(packaged)) return LoadSprite(packaged);
  // The download is looked up by the item's own number, not by its family's picture. The result is
  // null while the basic lessons last, hence the placeholder below.
  const SpritePtr downloaded = Rovo_Item2DImageData::Instance().LoadSpriteData(item_no);
  return downloaded ? downloaded : Rovo_Item2DImageData::NoneSprite();
}

Rovo_Pig2DImageData::Rovo_Pig2DImageData() {
  Scenes::Unloaded().Add(this, [this](const std::string&) { UnloadedAB(); });
}

void Rovo_Pig2DImageData::SetPigIconImage(Ref<Image> img, int bType, bool checkGetPig) {
  // Without checkGetPig the kind counts as known, and the shipment total is not asked for.
  SetBreedingPigIconImage(img, bType, !checkGetPig || PigDataManager::Instance().GetPigShipmentSum(bType) != 0);
}

void Rovo_Pig2DImageData::SetPigIconImage(Ref<Image> img, const std::string& bType, bool checkGetPig) {
  SetPigIconImage(img, TryParseInt(bType).value_or(0), checkGetPig);
}

void Rovo_Pig2DImageData::SetBreedingPigIconImage(Ref<Image> img, int bType, bool is_known) {
  img->SetSprite(LoadSpriteData(bType));
  img->SetColor(is_known ? kWhite : kSilhouette);
}

SpritePtr Rovo_Pig2DImageData::LoadSpriteData(int id, const std::string& states) {
  // Pads with zeros to match the addresses: 7 becomes "007" and so "iconpig007".
  return FindSpriteData(fmt::format("{:03}", id), states);
}

SpritePtr Rovo_Pig2DImageData::FindSpriteData(const std::string& id, const std::string& states) try {
  const std::string address = "iconpig" + id;
  // A special pig's entry replaces the whole address. Without one, the plain address is used.
  return LoadIcon(icons_, ModelSettings().CallClassSpecialPigData.SpecialPigiconData.ValueOr(address, address));
} catch (const std::exception&) {
  Rovo_LoadAssetBundleManager::Instance().ReportFailedLoad(states);
  return nullptr;
}

SpritePtr Rovo_Pig2DImageData::LoadSpriteData(const std::string& id) {
  return LoadSpriteData(TryParseInt(id).value_or(0));
}

Rovo_Item2DImageData::Rovo_Item2DImageData() {
  Scenes::Unloaded().Add(this, [this](const std::string&) { UnloadedAB(); });
}

void Rovo_Item2DImageData::LoadSpriteData(Ref<Image> itemImage, int id, bool useSetNativeSize) {
  if (!content::AreBasicsComplete()) return;
  const SpritePtr icon = FindSpriteData(id);
  itemImage->SetSprite(icon ? icon : NoneSprite());
  // The placeholder never resizes the image; that is left to a real icon.
  if (icon && useSetNativeSize) itemImage->SetNativeSize();
}

Task<> Rovo_Item2DImageData::TaskLoadSpriteData(Ref<Image> itemImage, int id, bool useSetNativeSize) {
  LoadSpriteData(itemImage, id, useSetNativeSize);
  co_await NextFrame();
}

SpritePtr Rovo_Item2DImageData::LoadSpriteData(int id) {
  if (!content::AreBasicsComplete()) return nullptr;
  const SpritePtr icon = FindSpriteData(id);
  return icon ? icon : NoneSprite();
}

SpritePtr Rovo_Item2DImageData::NoneSprite() { return LoadSprite("icons/icon_none"); }

SpritePtr Rovo_Item2DImageData::FindSpriteData(int id) {
  const std::string address = fmt::format("icon_item{}", id);
  SpritePtr icon;
  IgnoreErrors([&] {
    // A missing icon is an ordinary case here, so the catalog is asked before loading, and any
    // exception just leaves the icon null without a popup. An icon already in the cache skips the
    // catalog.
    if (icons_.contains(address) || Rovo_LoadAssetBundleManager::Instance().CheckABFile(address).Result()) {
      icon = LoadIcon(icons_, address);
    }
  });
  return icon;
}

}  // namespace marl
