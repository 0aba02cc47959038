// A kind's card. The front has its model and the player's records; the back its family tree. A kind that was never
// shipped shows only the back.
#pragma once

#include "progress/book/book_spread.h"
#include "progress/book/family_tree.h"
#include "progress/book/pig_image_control.h"

namespace marl {

class PigCard : public Component {
 public:
  void Open(PigStarInfo entry);
  Task<> RotateCard();
  void Close();

  // Set by the layout
  Ref<Object> panel, front_panel, back_panel;
  std::vector<Ref<Button>> FrontAndBackBut;
  Ref<PigImageControl> PigImage;
  Ref<FamilyTree> tree;
  Ref<Text> Name, Note, LifeSpan, SellValue, BestMass, BestSell, RaisingWay, LikeFood;
  std::vector<Ref<Image>> FavoriteFood_img;
  StarLevel stars;
  Ref<Image> LargeBadge, SmallBadge, AllPair_Badge;
  Color gray_color{0, 0, 0, 100 / 255.f};

 private:
  void ShowFront(PigStarInfo entry);
  void ShowFace(bool front);
};

Ref<PigCard> BuildPigCard(Object& canvas);
StarLevel BuildStarLevel(Object& parent, const Placement& place);

}  // namespace marl
