#include "trade/auction/auction_lot.h"

#include <algorithm>
#include <cmath>

#include "content/loaders/icons.h"
#include "content/text/localization_manager.h"
#include "datastore/numbers.h"
#include "gamestate/pig_data_manager.h"

namespace marl {
namespace {

using gamestate::Store;

// Keys of the "auction" texts.
constexpr int kFirstColourText = 1, kEatsAnythingText = 9, kPickyText = 10, kVeryPickyText = 11;
constexpr int kMinutesText = 16, kHoursText = 17, kEndedText = 29;

}  // namespace

std::string HadaIroName(HadaIro colour) { return Tr("auction", kFirstColourText + static_cast<int>(colour)); }

int HadaIroForm(HadaIro colour) {
  return colour == HadaIro::All ? 0 : pig_kind::kFirstYoung + (static_cast<int>(colour) - 1) * 4;
}

SpritePtr PigletPicture(int form) {
  const SpritePtr icon = pig_kind::IsYoung(form) ? PigIcon(form) : nullptr;
  return icon ? icon : LoadSprite("trade/any_piglet");
}

AuctionLot AuctionLot::Read(const StringMap& row) {
  const auto text = [&](const char* column) { return row.contains(column) ? row.at(column) : ""; };
  const auto number = [&](const char* column) { return TryParseInt(text(column)).value_or(0); };
  return {.pigNo = number("pigNo"),
          .owner = number("owner"),
          .nowPrice = number("nowPrice"),
          .bidcount = number("bidcount"),
          .bidowner = number("bidowner"),
          .bType = number("bType"),
          .piglet = number("piglet"),
          .rare = number("rare"),
          .sex = number("sex"),
          .foodtype = number("foodtype"),
          .isExer = number("isExer") == 1,
          .has_ended = number("status") == 1,
          .weight = TryParseDouble(text("weight")).value_or(0),
          .limitdate = text("limitdate"),
          .ownername = text("ownername"),
          .bidownername = text("bidownername")};
}

AuctionLot AuctionLot::ReadExhibit(const StringMap& row) {
  AuctionLot lot = Read(row);
  lot.bType = Store().GetPigData(lot.pigNo).value_or(PigData{}).bType;
  lot.ownername = Store().GetUserDefault("ownerName");
  return lot;
}

bool AuctionLot::IsLedByPlayer() const { return bidowner == gamestate::OwnerNo(); }

HadaIro AuctionLot::Colour() const {
  switch (piglet) {
    case 700:
    case 724: return HadaIro::Niku;
    case 704:
    case 761: return HadaIro::Gray;
    case 708: return HadaIro::Rice;
    case 712: return HadaIro::Pink;
    case 716: return HadaIro::White;
    default: return HadaIro::Else;
  }
}

double AuctionLot::ShownWeight() const {
  return PigDataManager::GetInstance().GetPigWeightByPigKind(bType, piglet, weight);
}

std::string AuctionLot::FoodText() const {
  return Tr("auction", foodtype == 1 ? kPickyText : foodtype == 2 ? kVeryPickyText : kEatsAnythingText);
}

std::string AuctionLot::RemainText() const {
  const double minutes = (DateTime::TryParse(limitdate).value_or(DateTime()) - Clock::UtcNow()).TotalMinutes();
  if (has_ended || minutes <= 0) return Tr("auction", kEndedText);
  if (minutes <= 60) return FormatShortest(std::ceil(minutes)) + Tr("auction", kMinutesText);
  return FormatShortest(std::min(std::ceil(minutes / 60), 24.0)) + Tr("auction", kHoursText);
}

int CountLeadingBids() {
  return std::ranges::count_if(Store().GetBidAuctionList(0),
                               [](const StringMap& row) { return AuctionLot::Read(row).IsLedByPlayer(); });
}

}  // namespace marl
