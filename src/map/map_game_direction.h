// The map's director: shows every area at the level that the player has reached, and wires the buildings, sign boards,
// newspaper and truck. Everything is rebuilt from the store at each load.
#pragma once

#include <array>
#include <map>
#include <span>

#include "datastore/records.h"
#include "engine/animation/animator.h"
#include "engine/canvas/controls.h"
#include "engine/input/gestures.h"
#include "engine/input/touch_layers.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "map/map_numbers.h"

namespace marl {

class ConstructionController;
class KamoController;
class Map_LandCotroller;
class NewsFlipbooks;
class ObstacleController;

class Map_GameDirection : public Component {
 public:
  using Objects = std::vector<Ref<Object>>;

  static inline Ref<Map_GameDirection> Instance;

  // What the farm, the pasture and the square each have for growing.
  struct Expansion {
    BuildingPlace place{};
    std::array<Objects, 4> slots;                             // for the obstacles, by level
    std::array<Ref<ConstructionController>, 4> Construction;  // by level
    Objects NormalTree_Rock;                                  // on ground that cannot be cleared yet
    Objects HintFloor;                                        // for levels 2 and 3
    Ref<Object> SignBoard;
    std::vector<Vec3> SignBoardPos;
  };
  struct FoodStoreColliderData {
    Vec3 ColliderCenter, ColliderSize;
  };
  struct FoodStoreMain {
    Ref<BoxCollider> FoodStoreCollider;
    Ref<ConstructionController> FoodStoreConstruction;
    Objects FoodStoreLevelBuilding, FoodStorePlace;
    std::vector<FoodStoreColliderData> Colliderdata;
  };
  struct ToolTemplate {
    std::function<Object&()> create;
    Vec3 offset{0}, swing{0};
  };
  struct AllObstacleData_Transform {
    ObstacleData obstacleData;
    Ref<Object> Obstacle;  // its slot, once it is placed
  };

  // ---- The areas (map_game_direction.cpp). With `Create` or `isBuild` a new building pops in.
  void SettingMapView(bool Create);
  void UpdateSquareLevel(bool Create);
  void FoodStoreBuildControl(bool isBuild);
  void FoodStoreBuildManager(int buildID, int placeID);
  void CheckFloor(int id);
  void ConstructSetting();
  static std::optional<Vec3> GetRandomPoint(Vec3 center, float maxDistance);

  // Crops
  void Map_DBInit();
  void JumpJumpRepeat();
  void LevelUp();  // for developers: the crop on the crop screen, or every crop, ages five minutes
  void AllLevelUp();

  // ---- Expansion (map_expansion.cpp)
  void AllUpdate();
  void FarmUpdate();
  void HobokuUpdate();
  void SquareUpdate();
  void CheckBuyItem(Expansion& area);
  void EnableSquareTaps(bool enabled);
  // Both throw for a number that the master data lacks.
  AllObstacleData_Transform& FindObstacle(int obstacle_no);
  void ToolMake(map::Tool type, int ObstacleNo);
  void CommonToolMake(map::Tool type);

  // ---- Buildings, newspaper and duck (map_buildings.cpp)
  void CheckUnlock();
  void AuctionCheck();
  void ExRecipeCheck();
  void FlyToSquare();
  bool IsNewspaperOpen() const;
  // The newspaper is open while its close button shows: from the end of its opening until it is closed.
  static bool IsNewspaperOpen(const Object& close_button) { return close_button.ActiveSelf(); }
  void EnableKamo();
  void DisableKamo();
  void KamoCheck();
  void KamoFlyin(bool Speed, bool Zoom);
  void SendNewspaper(Action callback);

  // ---- The truck of the lent pigs (map_truck.cpp)
  void BeRentGoOutTruck(int no);
  void StartRentBackTruck(int no);

  // ---- Set by the layout
  Expansion farm, pasture, square;

  Objects FarmChildBuilding, FarmNavArea;  // by level, from 1
  std::vector<Ref<Collider>> FarmChildCollider, HoubokuCollider;
  Objects FarmLevel_2_Disable, FarmLevel_3_Disable;
  MaterialPtr FarmFloorMaterial, FarmFloorCircleMaterial;
  std::array<TexturePtr, 3> FarmFloorTexture;
  Objects HobokuLevelBuilding;  // by level; 0 is unbuilt
  Objects HoubokuNavArea;
  std::vector<Objects> SquareLevel;  // several sets, each by level; 0 is unbuilt, and any may be absent
  Objects SquareFence, FastBornFloorLv;
  Objects PairPos, Lv2ExceptionHandling;
  FoodStoreMain FoodStoreData;

  std::vector<Ref<Map_LandCotroller>> LandOrderObject;  // these three in the order of the plots
  Objects LockObject, ParticlePos;
  Ref<Object> FakeObstacle;
  MaterialPtr JumpMat, RockMat, RockMat2, Ori_MapMat;
  Vec3 BeCutAngle{0};
  float freq = 0.8f;

  std::function<Ref<ObstacleController>(ObstacleData::Kind kind, Object& slot)> build_obstacle;
  ToolTemplate MapAxe, MapPickel;

  Ref<TapGesture> BookGesture, AuctionGesture, FarmGesture, HobokuGesture, StoreGesture, HuntGesture, CenterGesture,
      SquareGesture, BoardGesture, MailBoxGesture, ExRecipeGesture;
  Objects UnlockAuction, UnLockExRecipe;

  Ref<NewsFlipbooks> news;
  Ref<Object> NewspaperObject, DefendPlane;
  Ref<Button> NewspaperCloseBut, NewspaperRightBut, NewspaperLeftBut;
  Ref<CameraTouchLayer> standardLayer;
  LayerMask OpenNewsLayerMask = LayerBit(kUiLayer);
  Ref<Object> MailBoxFlag, MailBoxCover, Newspaper;
  Ref<KamoController> KamoRoot;

  Ref<Animator> TruckRootAnim, PigRootAnim;
  Ref<NavAgent> TruckNav;
  Ref<Object> TruckPigTempPos, MapOutSite, MapTruckPigPos;

  // ---- What is on the map now
  std::vector<BuildingData> BuildingDataList;
  std::vector<AllObstacleData_Transform> AllObstacleDataList;  // the one copy of each record
  std::vector<Ref<ObstacleController>> ObstacleControllerList;
  std::map<int, std::shared_ptr<PlantData>> PlantDataArray;

 private:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

  void ShowSquareFloor();
  void ShowSite(Expansion& area, const BuildingData& record);
  void ParticleRepeat();

  bool IsUnderConstruction(const Expansion& area) const;
  int BuiltLevel(const Expansion& area) const;  // 0 while unbuilt
  void PlaceObstacles(Expansion& area, int level);
  void PlacePlotObstacles();
  void CreateObstacle(AllObstacleData_Transform& entry, Object& slot);
  void PlaceSignBoards();
  void SetSignBoardMsg(Expansion& area);
  void TapGround(Expansion& area, int level, Object& ground);
  void ToolSound(int count, float waittime, const char* last_sound);
  void OnSingleTap(TapGesture& tap, Action action);

  void WireBuildings();
  void OpenNewspaper();
  void CloseNewspaper();
  void ScheduleKamo();

  Task<> TruckNavArriveSquare(std::optional<int> kind);
  Task<> BringPigBack(std::optional<int> kind);
  Ref<Object> SeatPig(std::optional<int> kind);

  LayerMask NormalMask = kAllLayers;
  Vec3 InitKamoRootPosition{0};
  Quat InitKamoRootRotation = kNoRotation;
};

namespace map {

void SetAllActive(std::span<const Ref<Object>> objects, bool active);
// Shows the object at `index`, if there is one, and hides the others.
void ShowOnly(std::span<const Ref<Object>> objects, int index);

}  // namespace map
}  // namespace marl
