/*
 * Shows an owner's card, either the player's own from local data or another owner's from a server
 * reply. Both paths first set up the badges and then pass a Profile to Open, which fills in the
 * texts and pictures and starts the animation. Open also stores the rank that RotateCard needs to
 * choose the picture of each side. Tapping a badge opens a separate panel with its description and
 * what remains to be done.
 */
#include "ui/features/owner_card_controller.h"

#include "content/text/localization_manager.h"
#include "datastore/common.h"
#include "engine/base/text.h"
#include "gamestate/bonus_quest_manager.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig_data_manager.h"
#include "ui/kit/place_text.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/popups/common_animation.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

using gamestate::Store;

constexpr int kEarnedText = 137, kRankText = 149;
constexpr int kRemainingText = 28;  // of the "board" texts
constexpr int kDarkCardRank = 6;
// Black with an alpha of 100/255.
constexpr Color kUnearned{0, 0, 0, 0.39215687f};

// The fields of another owner's profile
enum Field { kName = 1, kPoints, kRank = 4, kPairings, kDays, kKinds, kBadges, kRanking, kFieldCount };

int BookKindCount() {
  size_t count = 0;
  // Adds up the entries of volumes 1 to 6. The sum is the total on the card and the target of some
  // badges.
  for (int volume = 1; volume <= 6; ++volume) count += Store().GetListMapAbout(volume, 0).size();
  return static_cast<int>(count);
}

bool IsTemporary(int badge_no) {
  constexpr const char* kKeys[] = {Common::TMP_LARGE_BADGE, Common::TMP_SMALL_BADGE, Common::TMP_COMP_BADGE,
                                   Common::TMP_BREED_BADGE};
  // The range test has to come first, as the distance from kAllLarge is the index into the four
  // keys: kAllLarge itself reads the first.
  return badge_no >= badge::kAllLarge && badge_no <= badge::kLast &&
         gamestate::IsFlagSet(kKeys[badge_no - badge::kAllLarge]);
}

// The "board" text that names what a badge counts.
int UnitText(int badge_no) {
  constexpr int kUnits[badge::kLast] = {15, 15, 45, 19, 19, 15, 16, 16, 15, 15, 32, 15, 33, 33, 33, 33};
  // Badge numbers start at 1 and the array at 0, so badge 3 reads index 2 and gets text 45.
  return kUnits[badge_no - 1];
}

SpritePtr GetCardSprite(bool isFront, int owner_rank) {
  // Ranks outside 1 to 7 use the nearest picture: the back for rank 9 is ownercard2_7.
  return LoadSprite(fmt::format("cards/ownercard{}_{}", isFront ? 1 : 2, std::clamp(owner_rank, 1, 7)));
}

}  // namespace

void OwnerCardController::ShowOwnerCard(int owner_no, bool) {
  const auto card = Instantiate(BuildOwnerCard, *CommonUIManager::Instance->FrontCanvasChild);
  // Owner number 0 stands for the player. For others this returns while the request is still
  // running, and the card pops up when the reply has been read.
  if (owner_no == 0) return card->ShowOwnCard();
  card->ShowOtherCard(owner_no);
}

Task<std::vector<std::string>> OwnerCardController::GetOwnerCardInfo(int target_owner_no) {
  const ServerReply reply =
      co_await ServerRequest(Common::URL_OWNER_SEARCH).OwnerNo().Uuid().Add("sno", target_owner_no).Cash().Send();
  std::vector<std::string> profile;
  reply.ReadOrShowError([&] {
    const ReplyFields parts = reply.Split('&');
    // A negative leading number is rejected as a failed reply.
    RequireReply(parts.Int(0) >= 0);
    for (const ReplyFields& record : parts.Records()) {
      // The records are joined into one flat list, so the Field positions count across all of
      // them.
      for (const std::string& field : record.All()) profile.emplace_back(Trim(field));
    }
  });
  co_return profile;
}

void OwnerCardController::ShowOwnCard() {
  BonusQuestManager::GetInstance().CountBasicQuest(basic_quest::kOwnerCard);
  const bool temporary_rank = OtherDataManager::GetInstance().IsTmpRank();
  owner_rank_text_tmp_image->SetActive(temporary_rank);
  tmp_text_image->SetActive(temporary_rank);
  for (int badge_no = 1; badge_no <= badge::kLast; ++badge_no) {
    // Earned badges keep the look the layout gave them. Of the rest, temporary ones are shown in
    // full colour with a mark and the others are dimmed.
    if (Store().IsBadgeGet(badge_no)) continue;
    const bool temporary = IsTemporary(badge_no);
    badge_button_array[badge_no - 1]->Get<Image>()->color = temporary ? kWhite : kUnearned;
    tmp_badge_marks[badge_no - 1]->SetActive(temporary);
  }
  Open({.name = Store().GetUserDefault("ownerName"),
        .rank = gamestate::OwnerRank(),
        .days = Store().GetUserDefaultInt("login_count"),
        .kinds = PigDataManager::GetInstance().GetPigShipmentKindNum(),
        .points = Store().GetUserDefaultInt("MyPointSum"),
        .ranking = Store().GetUserDefaultInt("MyRank"),
        .pairings = Store().GetBleedingHistoryNum()});
}

Task<> OwnerCardController::ShowOtherCard(int owner_no) {
  const std::vector<std::string> fields = co_await GetOwnerCardInfo(owner_no);
  // The highest position read is kRanking, 9, so at least ten fields are needed. A failed request
  // leaves too few, and the card is removed without having been opened.
  if (fields.size() < kFieldCount) co_return Destroy(object());
  const std::vector<std::string> flags = Split(fields[kBadges], '-');
  for (size_t i = 0; i < badge_button_array.size(); ++i) {
    // ShowBadgeInfo reads the player's own badges, so it must not be reachable from another
    // owner's card.
    badge_button_array[i]->SetEnabled(false);
    // Flags stand in badge order: "1-0-1" dims the second badge and, as missing flags count as
    // unearned, all from the fourth on.
    if (i >= flags.size() || flags[i] == "0") badge_button_array[i]->Get<Image>()->color = kUnearned;
  }
  const auto number = [&](Field field) { return Util::ConvertInt(fields[field]); };
  // These values go by position and must keep the order of Profile's members, the same as in the
  // named list of ShowOwnCard.
  Open({fields[kName], number(kRank), number(kDays), number(kKinds), number(kPoints), number(kRanking),
        number(kPairings)});
}

void OwnerCardController::Open(const Profile& profile) {
  mOwnerRank = profile.rank;
  owner_name_text->SetText(profile.name);
  owner_rank_text->SetText(fmt::format("{}  {}", Tr("common", kRankText), profile.rank));
  play_day_text->SetText(FormatDays(profile.days));
  ship_kind_num_text->SetText(fmt::format("{}/{}", profile.kinds, BookKindCount()));
  total_point_text->SetText(std::to_string(profile.points) + "pt");
  ranking_text->SetText(FormatPlace(profile.ranking));
  pair_num_text->SetText(FormatTimes(profile.pairings));
  SetCardTextColor(profile.rank);
  rank_image->sprite = RankIcon(profile.rank);
  panel->sprite = GetCardSprite(true, profile.rank);
  CommonAnimation::Instance().PopUp(object(), true, true, {}, false, 0, true);
}

void OwnerCardController::SetCardTextColor(int owner_rank) {
  for (const Ref<Text>& text : card_texts) {
    // Just the colour changes; each text keeps its own alpha.
    text->color = WithAlpha(owner_rank == kDarkCardRank ? Rgb(0xddcf95) : kBlack, text->color.a);
  }
}

Task<> OwnerCardController::RotateCard() {
  // The exchange sets the flag and returns its old value, so a tap during a turn ends here and
  // cannot start a second one.
  if (std::exchange(isRotate, true)) co_return;
  PlaySound("whip-gesture1");
  const Ref<Object> card = panel->object();
  const auto quarter_turn = [card](float from) {
    return TweenValue<float>(card, from, from + 90, 0.2f, [card](float yaw) { card->SetLocalEuler({0, yaw, 0}); })
        .SetEase(Ease::kLinear);
  };
  // From the front the card turns 0 to 90 and 90 to 180, from the back 180 to 270 and 270 to 360.
  // The sides are swapped between the two halves, when the card is edge-on and the change cannot
  // be seen.
  const float yaw = mIsFront ? 0 : 180;
  co_await quarter_turn(yaw);
  mIsFront = !mIsFront;
  panel->sprite = GetCardSprite(mIsFront, mOwnerRank);
  front_panel->SetActive(mIsFront);
  back_panel->SetActive(!mIsFront);
  co_await quarter_turn(yaw + 90);
  // A full turn ends at 360 degrees, and the reset makes it match the 0 from which the next turn
  // starts.
  if (mIsFront) card->SetLocalRotation(kNoRotation);
  isRotate = false;
}

std::string OwnerCardController::RemainingText(int badge_no, int target) const {
  const auto progress = OtherDataManager::GetInstance().GetBadgeProgressInfo();
  // The starting value is the full target, used when there is no progress entry for the badge.
  // With a target of 50 and an entry whose remain is 12, the text shows 12. Badges from kAllLarge
  // to kAllKinds take the size of the book as target and ignore the one passed in.
  int remaining = badge_no >= badge::kAllLarge && badge_no <= badge::kAllKinds ? BookKindCount() : target;
  if (const auto found = progress.find(badge_no); found != progress.end()) remaining = found->second.remain;
  return fmt::format("{}  {}{}", Tr("board", kRemainingText), remaining, Tr("board", UnitText(badge_no)));
}

void OwnerCardController::ShowBadgeInfo(int badge_no) {
  PlaySound("click");
  std::vector<StringMap> rows = Store().GetBadgeAbout(badge_no);
  if (rows.empty()) return;
  // An earned badge is not treated as temporary, even if its flag is still set.
  const bool earned = Store().IsBadgeGet(badge_no), temporary = !earned && IsTemporary(badge_no);
  badge_title_text->SetText(rows[0]["title"]);
  badge_detail_text->SetText(rows[0]["comment"]);
  // The picture is taken from the badge's button. Badge numbers start at 1, and at() throws for a
  // number without a button.
  badge_image->sprite = badge_button_array.at(badge_no - 1)->Get<Image>()->sprite;
  badge_image->color = earned || temporary ? kWhite : kUnearned;
  tmp_image->SetActive(temporary);
  status_text->SetText(earned ? Tr("common", kEarnedText) : RemainingText(badge_no, Util::ConvertInt(rows[0]["num"])));
  CommonAnimation::Instance().PopUp(badge_info_panel, true, true, {}, true, 0, true);
}

void OwnerCardController::CloseBadgeInfo() {
  PlaySound("cancel");
  CommonAnimation::Instance().PopDown(badge_info_panel, true, {}, nullptr, 0);
}

void OwnerCardController::Close() {
  PlaySound("cancel");
  // The badge panel goes at once, while the card itself stays until its closing animation has
  // ended.
  Destroy(badge_info_panel);
  CommonAnimation::Instance().PopDown(object(), true, [this] { Destroy(object()); }, nullptr, 0);
}

}  // namespace marl
