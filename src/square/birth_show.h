// The staging of a birth: the camera draws near, the heart beats faster, and the piglet pops out in a shower of hearts.
#pragma once

#include "datastore/records.h"
#include "engine/canvas/text.h"

namespace marl {

class Square_BirthShow : public Component {
 public:
  static inline Ref<Square_BirthShow> Instance;
  Square_BirthShow() { Instance = this; }

  // Set by the layout
  Ref<Object> blocker, banner;
  Ref<Text> banner_text;
  Ref<Image> banner_sex;
  Vec3 focus{0}, piglet_landing{0};  // from the pairing place
  float close_field_of_view = 18;

  bool IsRunning() const { return blocker->ActiveSelf(); }
  Task<> Begin(int place);
  Task<> Present(PigData piglet);
  void End();

 private:
  Task<> MoveCamera(Vec3 pivot, float field_of_view);

  int place_ = 0;
  Vec3 pivot_before_{0};
  float field_of_view_before_ = 0;
  Ref<Object> piglet_;
};

}  // namespace marl
