/*
 * Lets the player leaf through books of kinds and open a card from a spread. OpenBook loads a
 * book's list, returns to the first spread and refreshes the bars; after that, arrows and holds
 * ask for turns, and SetTotalPageAngle checks page rewards and updates the arrows as the angle
 * moves. The angle is counted in spreads, so 2.0 is spread 2 lying flat. PigStarInfo_List and
 * TempBookIndex are shared by the other methods and must be set before titles, rewards or spreads
 * are worked out.
 */
#include "progress/book/book_ui_manager.h"

#include <cmath>

#include "content/text/localization_manager.h"
#include "engine/input/gestures.h"
#include "engine/input/touch.h"
#include "gamestate/pig_data_manager.h"
#include "progress/book/pig_card.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/sound/bgm_controller.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

using EventBook = PigDataManager::EventBook;
using namespace book_no;

constexpr float kArrowSeconds = 0.4f, kHoldSeconds = 0.45f;

// With the keys of their "book" texts.
struct EventShelfBook {
  EventBook list;
  int title, empty_left, empty_right;
};
// Indexed by book number minus kAllEvents, so the rows must keep the order of the book_no
// constants: book 9 reads row 2, MONTHLY.
constexpr EventShelfBook kEventShelf[] = {{EventBook::ALL, 37, 23, 42},
                                          {EventBook::LEGEND, 38, 32, 33},
                                          {EventBook::MONTHLY, 39, 32, 34},
                                          {EventBook::OTHERS, 40, 32, 41}};

PigDataManager& Pigs() { return PigDataManager::GetInstance(); }

void StopSounds() {
  if (SoundController::instance) SoundController::instance->PlayingSoundStop();
}

}  // namespace

void BookUIManager::Start() {
  BGMController::instance->ChangeBGM(BGMController::kMainTrack);
  LeftFlipBut->on_click.Add(this, [this] { FlipPageAngle(-kArrowStep, true, kArrowSeconds); });
  RightFlipBut->on_click.Add(this, [this] { FlipPageAngle(kArrowStep, true, kArrowSeconds); });
  for (auto [trigger, held] : {std::pair{LeftTrigger, &LeftPointDown}, std::pair{RightTrigger, &RightPointDown}}) {
    trigger->On(PointerEvent::kDown).Add(this, [held](const UiPointer&) { *held = true; });
    // Sliding off the arrow ends the hold just as lifting the finger does.
    for (const PointerEvent end : {PointerEvent::kUp, PointerEvent::kExit, PointerEvent::kCancel}) {
      trigger->On(end).Add(this, [held](const UiPointer&) { *held = false; });
    }
  }
  for (int book = 1; book <= kAllEvents; ++book) UpdateTabMark(book);

  // The request is cleared as it is read, so a later visit without one starts at book 1: a wanted
  // book of 0 clamps to 1, and its spread is ignored.
  const int wanted = std::exchange(BookNo_static, 0), spread = std::exchange(PageNo_static, 0);
  OpenBook(std::clamp(wanted, 1, kOthers));
  if (wanted != 0) SetCurPageIndex(std::min(spread, BookPages() - 1));
  BeginTurning();
  // Opening the book has just played the page-turn sound through ShowSpread; it is cut here
  // because the player has turned nothing yet.
  StopSounds();
}

void BookUIManager::OnDisable() { StopSounds(); }

void BookUIManager::Update() {
  if (!LeftPointDown && !RightPointDown) {
    PointPressTime = 0;
    hold_began_.reset();
    return;
  }
  // Counted in the input's own time from the press that began the hold, so that a hold lasts as long on a machine that
  // falls behind. While an arrow is held, its button has been pressed since that same press. The hold goes on while
  // either arrow is held, and with both held the left one turns.
  if (!hold_began_) {
    double held = 0;
    for (const auto& [down, arrow] : {std::pair{LeftPointDown, LeftFlipBut}, std::pair{RightPointDown, RightFlipBut}}) {
      if (down) held = std::max(held, arrow->PressedSeconds());
    }
    // Dating the hold back to the press means that a first frame arriving 0.3 s late starts at 0.3
    // s, not at 0.
    hold_began_ = Touch::Now() - held;
  }
  PointPressTime = static_cast<float>(Touch::Now() - *hold_began_);
  // Up to this threshold the hold turns nothing, which leaves a short press to the button's click.
  // Past it, the curve sets the length of a turn from how long the arrow has been held.
  if (PointPressTime > kHoldSeconds) {
    FlipPageAngle(LeftPointDown ? -kArrowStep : kArrowStep, true, animation_curve.Evaluate(PointPressTime));
  }
}

void BookUIManager::OnTabPressed(int book) {
  if (Touch::Count() <= 1) OpenBook(book);
}

// Works for both kinds of book: numbers up to kLastOrdinary load by number, higher ones through
// the event shelf. The list and the index come first because the title bars, the reward check and
// the spread read them.
void BookUIManager::OpenBook(int book) {
  const bool event_mode = book > kLastOrdinary;
  NormalRectBar->SetActive(!event_mode);
  EventRectBar->SetActive(event_mode);
  show_chosen(book);

  TempBookIndex = book;
  PigStarInfo_List = event_mode ? Pigs().GetEventPigList(kEventShelf[book - kAllEvents].list) : Pigs().GetPigList(book);
  StopTurning();
  TotalPageAngle = 0;
  CurPageIndex = 0;
  UpdateTitleBars();
  // The first spread needs its own check: SetTotalPageAngle returns early when the angle does not
  // change, so it would not report an angle that is already 0.
  CheckAccieve(0);
  ShowSpread(0);
  // Only event books have texts for an empty list. They go on after ShowSpread, which has laid out
  // the same spread from that empty list.
  if (event_mode && PigStarInfo_List.empty()) {
    const EventShelfBook& shelf = kEventShelf[book - kAllEvents];
    now_spread->ShowEmpty(Tr("book", shelf.empty_left), Tr("book", shelf.empty_right));
  }
}

void BookUIManager::UpdateTitleBars() {
  constexpr int kBookTitle = 24, kEventTitle = 36;
  CommonUIManager& overlay = *CommonUIManager::Instance;
  if (TempBookIndex > kLastOrdinary) {
    overlay.BarMainControl(Tr("book", kEventTitle));
    overlay.BarSecondControl(Tr("book", kEventShelf[TempBookIndex - kAllEvents].title));
    return;
  }
  const auto shipped = std::ranges::count_if(
      PigStarInfo_List, [](const PigStarInfo& entry) { return Pigs().GetPigShipmentSum(entry.pig_no) > 0; });
  // The text number follows the book: book 3 takes its second title from text 27, followed by the
  // count of shipped kinds and the size of the book.
  overlay.BarMainControl(Tr("book", kBookTitle, TempBookIndex));
  overlay.BarSecondControl(
      fmt::format("{}  {}/{}", Tr("book", kBookTitle + TempBookIndex), shipped, PigStarInfo_List.size()));
}

void BookUIManager::UpdateTabMark(int book) {
  // The event books share the last mark: book 9 gives min(9, 7) - 1 = 6. It therefore asks about
  // the ALL list, whichever event book is open.
  BookHaveNoCheck[std::min(book, kAllEvents) - 1]->SetActive(
      book <= kLastOrdinary ? Pigs().IsNewShipmentPigAtBook(book) : Pigs().IsNewShipmentEventPigAtBook(EventBook::ALL));
}

void BookUIManager::ShowSpread(int no) {
  PlaySound("pageturn1");
  // True for the ordinary books and the shelf of all events, the same books for which CheckAccieve
  // looks for rewards.
  const bool pays = TempBookIndex <= kAllEvents;
  now_spread->Show(PigStarInfo_List, no, pays);
  next_spread->Show(PigStarInfo_List, no + 1, pays);
  UpdateArrows();
}

void BookUIManager::UpdateArrows() {
  LeftFlipBut->object().SetActive(CurPageIndex > 0);
  // Shown while a whole arrow step still fits before the last spread. It tests the moving angle,
  // whereas the left arrow tests the settled index.
  RightFlipBut->object().SetActive(TotalPageAngle <= BookPages() - 1 - kArrowStep);
  // A hidden arrow hears no release.
  LeftPointDown &= LeftFlipBut->object().ActiveSelf();
  RightPointDown &= RightFlipBut->object().ActiveSelf();
}

void BookUIManager::SetTotalPageAngle(float angle) {
  if (angle == TotalPageAngle) return;
  // Only a page lying flat counts as seen: 2.0 checks spread 2, while 2.4, in mid-turn, checks
  // nothing.
  if (angle >= 0 && angle == std::floor(angle)) CheckAccieve(static_cast<int>(angle));
  // A last spread with a blank half stops the page just before it.
  const int kinds = std::ssize(PigStarInfo_List), full_spreads = kinds / kKindsPerSpread;
  if (kinds % kKindsPerSpread != 0 && angle >= full_spreads + 1) angle = full_spreads - 0.01f;
  PageTurner::SetTotalPageAngle(angle);
  UpdateArrows();
}

void BookUIManager::ControlCollider(bool takes_taps) {
  for (const BookSpread::Cell& cell : now_spread->cells) cell.root->Get<TapGesture>()->SetEnabled(takes_taps);
}

void BookUIManager::CheckAccieve(int page_no) {
  // A book and spread already in the set is not looked at again while this object lives, so
  // leafing back and forth does not repeat the check.
  if (!BookPageCheckDictionary.emplace(TempBookIndex, page_no).second) return;
  if (TempBookIndex == kAllEvents) Pigs().CheckEventPageComp(page_no);
  if (TempBookIndex > kLastOrdinary) return;
  // A spread holds two pages counted from 0 through the book: spread 3 checks pages 6 and 7.
  Pigs().CheckPageComp(TempBookIndex, page_no, KindsOnPage(PigStarInfo_List, 2 * page_no),
                       KindsOnPage(PigStarInfo_List, 2 * page_no + 1));
}

void BookUIManager::CellReleased(int order) {
  // A finger lifted after a drag is that drag's closing tap: it only clears the mark, as a tap would.
  if (std::exchange(m_block[order], false)) LetGo();
}

void BookUIManager::CellTapped(int order) {
  if (Touch::Count() > 1) return;
  // The mark left by a drag is used up here, so this tap ends the drag and the next one opens the
  // card.
  if (std::exchange(m_block[order], false)) return LetGo();
  Open(order);
}

void BookUIManager::Open(int order) {
  // Cells are numbered within the spread, so the spreads before it are added. A position past the
  // end of the list is a blank cell and opens nothing.
  const int position = order + kKindsPerSpread * CurPageIndex;
  if (Touch::Count() > 1 || position >= std::ssize(PigStarInfo_List)) return;
  const PigStarInfo entry = PigStarInfo_List[position];
  card->Open(entry);
  // Has to precede UpdateTabMark, which asks the same manager whether the book still has new
  // kinds.
  Pigs().ShownPigAtBookScene(entry.pig_no);
  now_spread->cells[order].new_mark->SetActive(false);
  UpdateTabMark(TempBookIndex);
}

}  // namespace marl
