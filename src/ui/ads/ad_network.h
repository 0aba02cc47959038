// The stand-in for an advertising network: it shows a short, plainly labelled panel and reports what a real one
// would. Nothing leaves the machine.
#pragma once

#include <array>
#include <string>

#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"

namespace marl {

enum class AdKind { kRewarded, kInterstitial, kAppOpen };
enum class AdEvent { kLoaded, kLoadFailed, kDisplayed, kDisplayFailed, kReward, kHidden };

class AdNetwork : public Component {
 public:
  // How the network misbehaves, for tests.
  enum class Fault { kNone, kNoFill, kNoDisplay, kNoReward, kLateReward, kLateDisplay };

  void Initialize(const std::string& sdk_key, Action initialized);
  void Load(AdKind kind, const std::string& unit_id);
  bool IsReady(AdKind kind) const { return ready_[static_cast<size_t>(kind)]; }
  void Show(AdKind kind);
  bool IsShowing() const { return panel->ActiveSelf(); }
  void SetFault(Fault fault);
  Event<AdKind, AdEvent> reported;

  // Set by the layout
  Ref<Object> panel;
  Ref<Text> slogan_text, countdown_text;
  Ref<Image> picture;
  Ref<Box> progress;
  struct Poster {
    SpritePtr picture;
    int slogan_key;
  };
  std::vector<Poster> posters;

 private:
  Task<> Play(AdKind kind);

  std::array<bool, 3> ready_{};
  Fault fault_ = Fault::kNone;
  size_t shown_count_ = 0;
};

}  // namespace marl
