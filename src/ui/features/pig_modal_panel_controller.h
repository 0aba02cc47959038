// The card that presents a newly arrived pig and asks where it goes, and the panel that names it.
#pragma once

#include <optional>
#include <string>

#include "datastore/records.h"
#include "engine/canvas/input_field.h"

namespace marl {

class PigModalPanelController : public Component {
 public:
  enum class Rarity { kRare, kSuperRare, kUltraRare, kMonthly, kLegend };

  static inline Ref<PigModalPanelController> Instance;

  // Moves the pig to the farm, or to the waiting list when the farm is full; then `LeftButEvent` follows the card.
  void ShowArrivalPopup(int pig_no, std::optional<PigData> pig_data = {}, const std::string& SetTitleText = "",
                        Action LeftButEvent = {}, const std::string& hint_text = "", bool ParticlePlay = true);
  // The hunt's "keep it?". Its answers go to the upcalls KeepCaughtPig and ReleaseCaughtPig; the card stays open.
  void PreviewArrivalPopup(int pig_no, const PigData& pig_data, const std::string& SetTitleText,
                           const std::string& hint_text);

  // The handler runs once a valid name has been stored.
  void ShowEditNamePanel(int pig_no, Action handler);
  void CheckInputName(int pig_no, Action handler);

  // Set by the layout
  Ref<Object> arrival_panel, EditNamePanel, RareImg;
  Ref<Text> TitleText, HintText, weight, graze, memo, RareImgText, arrival_button_text, auction_button_text;
  Ref<Button> arrival_button, auction_button, EditNameOKButton;
  Ref<Image> Sex, PigRawImg, NamePigImg;
  std::vector<SpritePtr> SexOrder;
  std::vector<Ref<Image>> star_array;
  Ref<InputField> NameInput;
  Ref<Toggle> NextNoShowToggle;
  std::function<void(Rarity)> show_rarity;
  Action play_particle;

 private:
  void Awake() override;

  void Present(const PigData& pig, const std::string& title, const std::string& hint, bool celebrate);
  void CloseCard(Action then);
  void SetRareImg(const PigData& pig, const PigAboutData& kind);
  void SetStarAnimation(bool isLegend, const PigData& pig, const PigAboutData& kind);
  void TakeHome(int pig_no, bool farm_is_full, Action when_full);
  Task<> Exhibit(int pig_no);
};

// The active scene's panel, built at the first call; it ends with the scene. Also sets Instance.
PigModalPanelController& CreatePigArrivalModalPanel();

}  // namespace marl
