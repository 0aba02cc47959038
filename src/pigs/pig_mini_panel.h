// The small panel that floats over a pig and faces the camera. It shows one of its pages, or none.
#pragma once

#include <functional>
#include <vector>

#include "pigs/pig_information_control.h"

namespace marl {

class PigMiniPanel : public PigSystem_PigInfomationControl {
 public:
  std::vector<Ref<Object>> ShowInfoObject;  // the pages
  Vec3 DefaultPos{0};                       // its local position while shown
  float SetXMin = -10;                      // added to the camera's greatest pitch

  // The page on who the pig is
  Ref<Image> Sex;
  Ref<Image> StarBackground;
  Ref<Text> StarLevel, PigNameText;
  // The page on its age and weight
  Ref<Text> LifeTime, Weight;

  // Pages count from 1; 0 hides the panel.
  void ShowPage(int id);
  int Page() const { return page_; }
  // The farm keeps a legend's rarity a secret; the square shows it as a number like any other.
  void FillProfile(const PigData& pig, std::string_view gender_key, bool hides_legend_rarity);
  // Keeps the page up to date until the panel is hidden.
  void FillBody(const PigData& pig);

 protected:
  // Pages count from 0 here; any other index hides them all.
  void ShowOnly(int index);
  // Grows in at its resting place, or shrinks away into the pig and is put out of sight.
  void PopIn();
  void PopOut(std::function<void()> done = {});
  void LateUpdate() override;

 private:
  int page_ = 0;
};

}  // namespace marl
