// The pig book: six books of ordinary kinds and a shelf of event books, one of them open at a time.
#pragma once

#include <optional>
#include <set>

#include "engine/canvas/controls.h"
#include "progress/book/book_spread.h"
#include "progress/paper/page_turner.h"

namespace marl {

class PigCard;

namespace book_no {
inline constexpr int kLastOrdinary = 6, kAllEvents = 7, kLegends = 8, kMonthly = 9, kOthers = 10;
}

class BookUIManager : public PageTurner {
 public:
  // Where the next visit opens: a book (0 for none) and its spread, counted from 0.
  static inline int BookNo_static = 0, PageNo_static = 0;

  void OpenBook(int book);
  void OnTabPressed(int book);
  // Opens the card of a cell of the open spread.
  void Open(int order);
  // A cell's own touches. A drag that starts on a cell turns the page, and the tap that closes it opens nothing.
  void CellDragged(int order) { m_block[order] = true; }
  void CellReleased(int order);
  void CellTapped(int order);

  int BookPages() const override { return (std::ssize(PigStarInfo_List) + kKindsPerSpread - 1) / kKindsPerSpread; }
  void SetTotalPageAngle(float angle) override;

  // Set by the layout
  Ref<BookSpread> now_spread, next_spread;
  Ref<Button> LeftFlipBut, RightFlipBut;
  Ref<PointerTrigger> LeftTrigger, RightTrigger;  // on the arrows: what holds them
  Curve animation_curve;                          // seconds that an arrow is held -> seconds of one turn
  Ref<Object> NormalRectBar, EventRectBar;
  std::array<Ref<Object>, book_no::kAllEvents> BookHaveNoCheck;  // the new-marks of the tabs
  std::function<void(int book)> show_chosen;
  Ref<PigCard> card;

 private:
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void ShowSpread(int no) override;
  void ControlCollider(bool takes_taps) override;
  void UpdateTitleBars();
  void UpdateTabMark(int book);
  void UpdateArrows();
  // Pays for the spread's full pages, looking once a visit.
  void CheckAccieve(int page_no);

  std::vector<PigStarInfo> PigStarInfo_List;
  int TempBookIndex = 0;
  std::set<std::pair<int, int>> BookPageCheckDictionary;  // book and spread
  // An arrow is held from a press on it until the finger lets go or leaves it; coming back over it holds nothing.
  bool LeftPointDown = false, RightPointDown = false;
  float PointPressTime = 0;                     // seconds that an arrow has been held
  std::optional<double> hold_began_;            // in the input's time, while an arrow is held
  std::array<bool, kKindsPerSpread> m_block{};  // the cell was dragged since its last tap
};

void BuildBookScene();

}  // namespace marl
