// The auction's search page: a colour, a rarity and seven switches.
#pragma once

#include <array>

#include "trade/auction/auction_dealings.h"
#include "ui/kit/small_controls.h"
#include "ui/theme.h"

namespace marl {

class AuctionUIManager : public Component {
 public:
  enum Filter { kPicky, kVeryPicky, kEatsAnything, kPasture, kNoPasture, kFemale, kMale, kFilterCount };

  // The first page of a search for what is chosen now.
  auction::SearchInfo ReadChoices() const;
  void InitializeSearchButton();

  void HadaIroChange(HadaIro hadaIro);
  void StarChange(int star);
  // Leafs through the preview; the search keeps the colour that was chosen from the menu.
  Task<> HadaIroChangeByIntAdd(int FlickValue);
  // Opens HadaIroRoot or StarRoot; nothing closes both.
  void MenuModeFn(Ref<Object> menu = nullptr);

  // Sounds
  static void StarChangeClickSound();
  static void PushSound(const char* sound_name);

  // Set by the layout
  std::array<Ref<ButtonChangeSpriteControl>, kFilterCount> butChangeSpriteControl;
  Ref<Image> PreviewKind;
  Ref<PointerTrigger> PreviewFlick;
  Ref<Text> HadaIroText, StarButtonText, ColorButtonText;
  Ref<theme::StarsView> StarSearch;
  Ref<Object> MenuModeGo, HadaIroRoot, StarRoot;

 private:
  void Start() override;
  void HadaIroChangeModel();

  HadaIro PigColorCount = HadaIro::All, mHadaIro = HadaIro::All;
  int StarCount = 0;
};

}  // namespace marl
