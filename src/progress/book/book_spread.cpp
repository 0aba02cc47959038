/*
 * Fills a two-page spread of the book from a list of kinds and the shipment records. Show works
 * out which kinds fall on the spread, hides what has not been shipped, and tallies each page
 * towards its reward. ShowEmpty reuses it with an empty list, and Update blinks the marks for new
 * kinds.
 */
#include "progress/book/book_spread.h"

#include <cmath>

#include "content/loaders/icons.h"
#include "content/text/localization_manager.h"
#include "gamestate/pig_data_manager.h"

namespace marl {
namespace {

PigDataManager& Pigs() { return PigDataManager::GetInstance(); }

}  // namespace

// The sixth image shows only for a legend. A value of 3 lights the first three stars and greys the
// rest.
void StarLevel::RareChange(int star_value, int pigno) const {
  child_image.back()->object().SetActive(Pigs().IsLegend(pigno));
  const Color lit = Pigs().IsEvent(pigno) ? Blue : Pink;
  for (int i = 0; i < std::ssize(child_image); ++i) child_image[i]->color = i < star_value ? lit : Gray;
}

std::vector<int> KindsOnPage(std::span<const PigStarInfo> book, int page) {
  // A page past the end of the book gives an empty list. With 14 kinds, page 2 holds positions 12
  // and 13.
  std::vector<int> kinds;
  for (int at = page * kKindsPerPage; at < std::min<int>((page + 1) * kKindsPerPage, book.size()); ++at)
    kinds.push_back(book[at].pig_no);
  return kinds;
}

std::string CheckPigName(int Pig_no, bool keep_line_break) {
  if (Pigs().GetPigShipmentSum(Pig_no) == 0) return "????";
  return Pigs().GetPigAbout(Pig_no, keep_line_break).value_or(PigAboutData{}).name;
}

void BookSpread::Show(std::span<const PigStarInfo> book, int no, bool pays_for_pages) {
  std::array<int, 2> listed{}, shipped{};
  for (int i = 0; i < kKindsPerSpread; ++i) {
    const Cell& cell = cells[i];
    // Spread 1, cell 3 is position 15, which is labelled 16.
    const int position = no * kKindsPerSpread + i;
    cell.root->SetActive(position < std::ssize(book));
    if (!cell.root->ActiveSelf()) continue;
    const auto [kind, rare] = book[position];
    const bool is_known = Pigs().GetPigShipmentSum(kind) > 0;
    ++listed[i / kKindsPerPage];
    shipped[i / kKindsPerPage] += is_known;
    Rovo_Pig2DImageData::Instance().SetBreedingPigIconImage(cell.icon, kind, is_known);
    cell.photo->SetActive(is_known);
    cell.new_mark->SetActive(is_known && Pigs().IsNewShipmentPig(kind));
    cell.number_text->SetText(Tr("book", 1001, position + 1));
    cell.name_text->SetText(CheckPigName(kind, false));
    cell.stars.RareChange(rare, kind);
  }
  for (int side = 0; side < 2; ++side) {
    const Page& page = pages[side];
    // The event book grows, so only a page of six counts as full there.
    const bool can_grow = listed[side] > 0 && Pigs().IsEvent(book.front().pig_no);
    // Four kinds, all shipped, read 4/4 with a stamp in an ordinary book, but 4/6 without one in
    // an event book.
    const int needed = can_grow ? kKindsPerPage : listed[side];
    page.number_text->SetText(std::to_string(2 * no + side + 1));
    page.empty->SetActive(listed[side] == 0);
    page.empty_text->SetText("");
    page.room->SetActive(can_grow);
    page.prize->SetActive(pays_for_pages && needed > 0);
    page.prize_text->SetText(fmt::format("{}/{}", shipped[side], needed));
    page.prize_stamp->SetActive(shipped[side] == needed);
  }
}

void BookSpread::ShowEmpty(const std::string& left_text, const std::string& right_text) {
  // Show clears both texts, so it has to run before they are set.
  Show({}, 0, false);
  pages[0].empty_text->SetText(left_text);
  pages[1].empty_text->SetText(right_text);
}

void BookSpread::Update() {
  constexpr double kBlinkSeconds = 0.75;
  // One clock serves all cells, so the marks blink in step: on at 0.5 seconds, off at 1.0.
  const bool lit = std::fmod(Time::Unscaled(), 2 * kBlinkSeconds) < kBlinkSeconds;
  for (const Cell& cell : cells) cell.new_flash->SetActive(lit);
}

}  // namespace marl
