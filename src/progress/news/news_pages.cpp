/*
 * Prints stored figures and ranking lists into sheets that already exist. Both kinds of sheet
 * print their dates first; the front page then formats one stored number for each figure, while
 * SetPageData fetches a list, picks its wording by type and fills one side's ten rows. The sheets
 * are used again for other spreads, so a call has to undo what the last one left: it hides the
 * rows and sets colours, alignment and the title's place anew.
 */
#include "progress/news/news_pages.h"

#include "content/text/localization_manager.h"
#include "engine/base/text.h"
#include "engine/platform/preferences.h"
#include "gamestate/pig_data_manager.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/theme.h"

namespace marl {
namespace {

using gamestate::Store;
using NewsType = NewsDataManager::NewsType;

constexpr Color kOwnRow{1, 0, 0, 1};

std::string News(int key) { return Tr("news", key); }

struct Wording {
  std::string title, unit, comment;
};

// Gives a page its title, the unit printed after its values and its footnote. `round_no` matters
// to the round numbers' title alone.
Wording WordingOf(NewsType type, int round_no) {
  const auto top_ten = [](int who) { return News(19) + News(who) + News(21) + "\n" + News(22); };
  switch (type) {
    case NewsType::ROUND_NUMBER: return {News(18) + std::to_string(round_no), "pt", News(26) + "\n" + News(21)};
    case NewsType::BREEDING: return {News(16), News(2), News(23) + News(24) + News(21) + "\n" + News(25)};
    case NewsType::HUNT_PRACTICE: return {News(17), News(27), top_ten(29)};
    case NewsType::SHIPMENT_RANK: return {News(33), "pt", top_ten(20)};
    case NewsType::LEGEND_BONUS: return {News(1000), "pt", News(35)};
    default: return {News(15), "pt", top_ten(20)};
  }
}

// The legends' page has no order of merit, and puts the player's own lines first.
std::vector<NewsData> LinesOf(NewsType type, int round_no) {
  NewsDataManager& news = NewsDataManager::GetInstance();
  if (type != NewsType::LEGEND_BONUS) return news.GetNewsDataList(type, round_no);
  const int player = gamestate::OwnerNo();
  std::vector<NewsData> lines;
  // Inserting at the front turns the player's own lines round: other A, own P, other B, own Q
  // becomes Q, P, A, B.
  for (const NewsData& line : news.GetNewsDataList(type, 0))
    lines.insert(line.ownerNo == player ? lines.begin() : lines.end(), line);
  return lines;
}

// Writes into the look that is shown and hides the other, whose old words stay unseen. The value
// is set in both cases, but shows only in the normal look.
void Print(NewsRankingTextGroup& row, bool as_kiri, const std::string& label, const std::string& name,
           const std::string& value, Color color) {
  row.root->SetActive(true);
  row.normal->SetActive(!as_kiri);
  row.kiri->SetActive(as_kiri);
  (as_kiri ? row.kiri_no_text : row.no_text)->SetText(label);
  (as_kiri ? row.kiri_name_text : row.name_text)->SetText(name);
  row.value_text->SetText(value);
  // A message without a label, such as the one for an empty list, gets no medal box behind it.
  row.medal->object().SetActive(!label.empty());
  for (const auto& text : {row.no_text, row.value_text, row.name_text, row.kiri_no_text, row.kiri_name_text})
    text->color = color;
}

}  // namespace

void NewsSheet::PrintDates() {
  // A missing or unreadable date leaves both texts empty.
  const std::optional<DateTime> date = DateTime::TryParse(Store().GetUserDefault("paperGetDate"));
  date_text->SetText(date ? Tr("news", 7, date->Year(), date->Month(), date->Day()) : "");
  // The day is taken off the whole date, so the month follows: a paper of 1 March names the last
  // day of February.
  target_date_text->SetText(date ? Tr("news", 8, date->AddDays(-1).Month(), date->AddDays(-1).Day()) : "");
}

void NewsFirstPageSetting::SetPage() {
  PrintDates();
  for (const auto& [key, text] : figures) text->SetText(FormatGrouped(Store().GetUserDefaultInt(key)));
}

void NewsNextPageSetting::SetPageData(int page_type, NewsType news_type, int round_no) {
  PrintDates();
  const bool is_legends = news_type == NewsType::LEGEND_BONUS, is_round = news_type == NewsType::ROUND_NUMBER;
  const std::vector<NewsData> lines = LinesOf(news_type, round_no);
  const Wording wording = WordingOf(news_type, round_no);
  // A page of round numbers beyond the list's end stays wholly blank, while other empty lists keep
  // their title and print a message.
  const bool is_blank = is_round && lines.empty();
  Side& side = sides.at(page_type);
  side.title_text->SetText(is_blank ? "" : wording.title);
  side.comment_text->SetText(is_blank ? "" : wording.comment);
  // A rank without a badge of its own leaves the one shown before.
  const int rank = preferences::GetInt("news_owner_rank", 1);
  if (news_type == NewsType::SHIPMENT_RANK && HasRankIcon(rank)) RankImage->sprite = RankIcon(rank);
  // The pictures belong to the left page. SetPage fills the right one afterwards, which must not
  // hide what the left has just shown.
  if (page_type == LEFT_PAGE) {
    LegendTitleImage->object().SetActive(is_legends);
    RankImage->object().SetActive(news_type == NewsType::SHIPMENT_RANK);
  }
  // A title beside a picture starts after it; one without is centred on its page.
  const bool pictured = page_type == LEFT_PAGE && (is_legends || news_type == NewsType::SHIPMENT_RANK);
  RectOf(side.title_text->object()).Place(pictured ? theme::TopRight(0, -62, 600, 96) : theme::TopStrip(96, 62));
  side.title_text->alignment = pictured ? anchor::kLeft : anchor::kCenter;

  const int player = gamestate::OwnerNo();
  // Each row is hidden before it is filled, so a shorter list leaves no lines of an earlier one.
  for (int i = 0; i < kSlots; ++i) {
    side.rows[i].root->SetActive(false);
    if (i >= std::ssize(lines)) continue;
    const NewsData& line = lines[i];
    // For legends `num` is the pig's number and gives its name; elsewhere the label is the rank
    // between two fixed texts.
    const std::string label = is_legends
                                  ? PigDataManager::GetInstance().GetPigAbout(line.num).value_or(PigAboutData{}).name
                                  : News(5) + Tr("news", is_round ? 28 : 3, line.rankNo) + News(6);
    // Goes by the rank in the data, not by the row, so tied lines share a colour. With three
    // colours, rank 4 gets a clear box.
    const bool has_medal = line.rankNo >= 1 && line.rankNo <= std::ssize(medal_colors);
    side.rows[i].medal->color = has_medal ? medal_colors[line.rankNo - 1] : kClear;
    Print(side.rows[i], is_legends || is_round, label, line.ownerName, FormatGrouped(line.num) + wording.unit,
          line.ownerNo == player ? kOwnRow : ink);
  }
  // When legends outnumber the first nine rows, the last row counts the rest: of 12, nine are
  // listed and the tenth row, already filled above, is overwritten with 12 - 9 = 3.
  const int others = std::ssize(lines) - (kSlots - 1);
  const bool notes_others = is_legends && others > 0;
  if (notes_others) Print(side.rows.back(), true, "", Tr("news", 37, others), "", ink);
  side.rows.back().kiri_name_text->alignment = notes_others ? anchor::kCenter : anchor::kLeft;
  if (lines.empty()) Print(side.rows.front(), false, "", is_round ? "" : News(is_legends ? 36 : 32), "", ink);
}

}  // namespace marl
