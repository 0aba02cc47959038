// One auction, read from a row of any of the three auction tables, and the words in which the screens describe it.
#pragma once

#include <string>

#include "datastore/records.h"
#include "engine/canvas/sprite.h"

namespace marl {

// The skin colours by which piglets are searched.
enum class HadaIro { All, Niku, Gray, Rice, Pink, White, Else };
inline constexpr int kHadaIroCount = 7;

std::string HadaIroName(HadaIro colour);
int HadaIroForm(HadaIro colour);  // the young form that stands for it; 0 for all
// A young form's picture, or one of no piglet in particular.
SpritePtr PigletPicture(int form);

struct AuctionLot {
  // A cell that is missing or no number reads as 0.
  static AuctionLot Read(const StringMap& row);
  // The row of an exhibit names neither seller nor kind: they are the player and the player's pig.
  static AuctionLot ReadExhibit(const StringMap& row);

  bool IsLedByPlayer() const;
  HadaIro Colour() const;
  double ShownWeight() const;
  std::string FoodText() const;
  std::string RemainText() const;

  int pigNo = 0, owner = 0;  // together they name the auction
  int nowPrice = 0, bidcount = 0, bidowner = 0;
  int bType = 0, piglet = 0, rare = 0, sex = 0, foodtype = 0;
  bool isExer = false, has_ended = false;
  double weight = 0;
  std::string limitdate, ownername, bidownername;
};

// How many running auctions the player leads.
int CountLeadingBids();

}  // namespace marl
