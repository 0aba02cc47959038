// The overlay that outlives every scene: the player's status, three title bars, the Info button, and the canvases on
// which popups are placed.
#pragma once

#include <string>

#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"

namespace marl {

class CommonUIManager : public Component {
 public:
  static inline Ref<CommonUIManager> Instance;

  // Title bars: the scene's name, a count beside it, and a second count. A scene load hides all three.
  void BarMainControl(const std::string& text) { ShowBar(*BarMainText, text); }
  void BarSecondControl(const std::string& text) { ShowBar(*BarSecondText, text); }
  void BarThirdControl(const std::string& text) { ShowBar(*BarThirdText, text); }
  void CloseMainBar() { BarMainText->object().Parent()->SetActive(false); }
  void CloseSecBar() { BarSecondText->object().Parent()->SetActive(false); }
  void CloseTrdBar() { BarThirdText->object().Parent()->SetActive(false); }

  // The status, from the store
  void UpdateUI();
  void SetPointUI(int points);
  void GetPointUI();
  void GetNameUI();
  void SetNameUI(const std::string& name);
  void CheckRanknig();
  void CheckNotification();
  void SetNoticeBadge(int new_count);
  Event<> updated;  // after UpdateUI
  Event<int> notice_count_changed;

  // Showing and hiding
  void SetUserStatus(bool shown) { UserStatus->SetActive(shown); }
  void SetInformationButtonStatus(bool shown) { InformationButton->object().SetActive(shown); }
  void SetCommonButton(bool shown);
  void SetCommonUIActive(bool shown) { ChildCommon->SetActive(shown); }
  void CommonLayerChange(int sorting_order);  // of the overlay's own canvas
  static void CommonLayerChange(Object& canvas, int sorting_order);

  // Placing popups. A scene load destroys those in the front and perspective holders.
  void MostFrontCanvas(Object& element, bool overlay, bool needRotation);
  void ResetCanvas(Object& element, Object& holder) { element.SetParent(holder); }
  // The perspective canvas's distance from its camera. A scene load gives back the one it had at first.
  void SetPerspectivePlaneDistance(float distance);
  void ResetPerspectiveCanvasPlantDistance() { SetPerspectivePlaneDistance(perspective_init_distance_); }
  void OpenPerspective() { perspective_open_ = true; }
  void ClosePerspective() { perspective_open_ = false; }
  void LoadingPopUp(Action callback, bool show);

  // Camera mode slides the side groups, and the scene's own, off the screen and back. They rest at x 0.
  void CheckCameraMode(bool immediate);
  std::vector<Ref<Object>> LocalLeftUI, LocalRightUI;
  bool CameraModeState = false;

  // While one of these answers true, the back key does not ask about quitting.
  void BlockBackKeyWhile(Owner owner, std::function<bool()> is_busy);

  // Set by the layout
  Ref<Object> canvas, ChildCommon, LeftUI, RightUI;
  Ref<Object> FrontCanvasChild, OverlayCanvasChild, PerspectiveCanvas, BottomCanvas;
  Ref<Object> UserStatus, owner_rank_kari_image, InfomationBadge;
  Ref<Text> PtText, NameText, InfomationBadgeCountText, BarMainText, BarSecondText, BarThirdText;
  Ref<Image> UserRankingIcon;
  Ref<Button> InformationButton, StatusButton;

 private:
  void Awake() override;
  void OnSceneLoaded(const std::string& scene);
  void AskToQuit();
  static void ShowBar(Text& bar, const std::string& text);

  std::vector<std::pair<Owner, std::function<bool()>>> back_key_blockers_;
  Ref<Component> quit_question_;
  bool perspective_open_ = false;
  bool status_filled_ = false;  // the status has been read from the save since the game began
  float perspective_init_distance_ = 1;
};

// The pig counts that the farm and the square show in the title bars. They do nothing without an overlay.
namespace CommonPigQuantityInfo {
void BarMainControl(const std::string& text_file, int key);
void CheckPigQuantity(const std::string& title, int current, int max);
void CheckPigHobokuQuantity(const std::string& title, int max);
}  // namespace CommonPigQuantityInfo

// The picture of an owner's rank; a rank outside 1 to 7, which has none, gets the nearest.
SpritePtr RankIcon(int rank);
bool HasRankIcon(int rank);

// Builds everything that lasts the whole run: overlay, sounds, tutorials, messages and the scene changer.
void BuildPersistentRoot();

}  // namespace marl
