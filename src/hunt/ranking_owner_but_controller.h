// A row of the practice ranking. A tap shows its owner's card.
#pragma once

#include "engine/canvas/text.h"

namespace marl {

class RankingOwnerButController : public Component {
 public:
  Ref<Text> RankingValue, UnitOfRankingValue, UserName, Times, UnitOfTimes;

  void InitializeUI(const std::string& rankingValue, const std::string& unitOfRankingValue, const std::string& userName,
                    const std::string& times, const std::string& unitOfTimes, bool self, int OwnerNo);
};

}  // namespace marl
