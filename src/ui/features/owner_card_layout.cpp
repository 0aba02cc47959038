/*
 * Builds the owner card as a hidden tree of objects and leaves the parts that change later in the
 * controller's public fields. BuildOwnerCard makes the root and the card picture first, because
 * both sides are groups inside that picture. Printed collects the texts of both sides in
 * card_texts, so one pass over that list can recolour the card. The caption, the close button and
 * the badge popup hang on the root instead, apart from whatever is done to the picture.
 */
#include "datastore/numbers.h"
#include "ui/features/owner_card_controller.h"
#include "ui/theme.h"

namespace marl {
namespace {

using namespace theme;
using OwnerCard = OwnerCardController;

// Text on the card, whose colour follows the owner's rank.
Ref<Text> Printed(OwnerCard& card, Ref<Text> text, float alpha = 0.88f) {
  // Each text brings its own alpha, so a change of colour that means to keep the faint labels
  // faint has to preserve it.
  text->SetAlpha(alpha);
  return card.card_texts.emplace_back(text);
}

void BuildFront(OwnerCard& card) {
  Object& front = *(card.front_panel = Group(card.panel, "Front", Fill(76)));
  Printed(card, LeftLabel(front, {"common", 1030}, TopLeft(20, 0, 600, 56), 36), 0.55f);
  card.owner_name_text = Printed(card, Named("Name", LeftLabel(front, "", TopStrip(110, 52, 20), 84)));
  // The name is an owner's own text, so it is shown as it stands and not read as markup.
  card.owner_name_text->rich = false;

  Rays(front, BottomLeft(-20, 60, 440, 440), WithAlpha(kWhite, 0.6f));
  card.rank_image = Icon(front, {}, BottomLeft(70, 150, 260, 260));
  card.owner_rank_text_tmp_image =
      Hidden(Icon(card.rank_image, "common/temporary", BottomRight(0, 0, 90, 90)))->object();
  card.owner_rank_text = Printed(card, Named("Rank", Label(front, "", BottomLeft(10, 62, 380, 64), {.size = 44})));
  card.tmp_text_image = Hidden(PlateOf(Tag(front, {"common", 1038}, BottomLeft(80, 6, 240, 52))));

  Object& rows = Column(front, Fill({430, 0, 0, 180}), {.gap = 12});
  // Builds one line of the table and returns only the figure on the right, which the controller
  // fills in. The title on the left is final here, but it too goes through Printed to follow the
  // rank's colour.
  const auto row = [&](const char* name, int title_key) {
    const auto well = Well(rows, name, Height(78), WithAlpha(kQuiet, 0.16f));
    Printed(card, LeftLabel(well, {"common", title_key}, Fill({28, 4, 340, 4}), 36), 0.7f);
    return Printed(card, RightLabel(well, "", RightStrip(310, 28, 4), 42));
  };
  card.play_day_text = row("Days", 1031);
  card.ship_kind_num_text = row("Kinds", 1032);
  card.total_point_text = row("Points", 1033);
  card.ranking_text = row("Ranking", 1034);
  card.pair_num_text = row("Pairings", 1035);
}

void BuildBack(OwnerCard& card) {
  // Mirrored, so that it reads the right way once the card has turned.
  Object& back = *(card.back_panel = Hidden(Group(card.panel, "Back", Fill(76))));
  back.SetLocalScale({-1, 1, 1});
  Printed(card, Label(back, {"common", 1036}, TopStrip(70), {.size = 52}));
  Object& grid = Grid(back, {168, 168}, Fill({0, 0, 0, 84}), {.gap = 12});
  // Badge numbers start at 1 and the arrays at 0, so badge 3 is found at index 2 of both. The two
  // lists must grow together in this loop.
  for (int no = 1; no <= badge::kLast; ++no) {
    const auto medal = Named(fmt::format("Badge{}", no), Icon(grid, fmt::format("awards/medal{}", no)));
    // The number is copied, since the loop variable is gone by the time of a tap. The card is held
    // by reference, and the medal lies beneath it in the tree.
    card.badge_button_array.push_back(Tappable(medal, [&card, no] { card.ShowBadgeInfo(no); }));
    card.tmp_badge_marks.push_back(
        Hidden(Named("TmpImage", Icon(medal, "common/temporary", BottomRight(0, 0, 60, 60))))->object());
  }
}

void BuildBadgeInfo(OwnerCard& card) {
  const PopupFrame info = Popup(card, {.name = "BadgeInfo",
                                       .size = {1080, 520},
                                       .title = "",
                                       .close = Handler(Ref(&card), &OwnerCard::CloseBadgeInfo)});
  card.badge_info_panel = Hidden(info.root);
  card.badge_title_text = info.title;
  Rays(info.body, Left(-30, 0, 400, 400));
  card.badge_image = Icon(info.body, {}, Left(40, 0, 260, 260));
  // Unlike the marks on the medals this one is left active; at first only the hidden panel around
  // it keeps it out of sight.
  card.tmp_image = Icon(card.badge_image, "common/temporary", BottomRight(0, 0, 90, 90))->object();
  card.badge_detail_text = Label(info.body, "", Fill({370, 130, 0, 0}), {.size = 42});
  card.status_text = Named("Status", Label(Well(info.body, "StatusRow", BottomRight(0, 16, 610, 96)), "", Fill({20, 6}),
                                           {.size = 42, .color = kMain.edge}));
}

}  // namespace

Ref<OwnerCardController> BuildOwnerCard(Object& parent) {
  const auto card = Hidden(Group(parent, "OwnerCard", Size(1280, 780))).Add<OwnerCard>();
  // This has to come before BuildFront and BuildBack, which both use panel as their parent.
  card->panel = Named("Card", Picture(card, {}));
  Tappable(card->panel, &OwnerCard::RotateCard)->DropFeedback();
  BuildFront(*card);
  BuildBack(*card);
  Caption(card, {"common", 1037}, Bottom(0, -80, 1000, 60), 36);
  CloseButton(card, &OwnerCard::Close);
  BuildBadgeInfo(*card);
  return card;
}

}  // namespace marl
