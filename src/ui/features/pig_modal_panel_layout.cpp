/*
 * Builds the arrival card and the naming panel and hands their parts to the controller through its
 * public fields. Texts that depend on the pig are left empty here and filled at each showing. Two
 * of the fields are closures, show_rarity and play_particle, which let the controller change the
 * badge and throw confetti without knowing the objects behind them. CreatePigArrivalModalPanel
 * builds all this once and returns the same panel for as long as it lives.
 */
#include "engine/base/random.h"
#include "ui/features/pig_modal_panel_controller.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/theme.h"

namespace marl {
namespace {

using namespace theme;

// A sunny meadow with a place for the pig's picture, which it returns.
Ref<Image> Meadow(Node parent, const Placement& place) {
  // The sizes inside follow from the frame's width, so the large and the small meadow look alike:
  // the pig's margin is 10.4 in a frame of 520 and 7.6 in one of 380.
  Object& frame = PlateOf(FramedPicture(parent, {}, place, kSky));
  const float side = RectOf(frame).Size().x;
  Rays(frame, Size(side * 1.6f, side * 1.6f), WithAlpha(kWhite, 0.9f));
  Picture(frame, "features/meadow");
  return Named("Pig", Icon(frame, {}, Fill(side * 0.02f)));
}

// Paper and sparkles that burst from behind the card and flutter down.
void ThrowConfetti(Object& holder) {
  constexpr Color kColors[] = {kGold, kPink.face, kInfo.face, kGo.face, kMain.face, kWhite, kPurple.face};
  constexpr int kPieces = 70;
  // Seeding with the frame number makes bursts at different moments differ.
  RandomStream random(Time::FrameCount());
  for (int i = 0; i < kPieces; ++i) {
    const float size = random.Range(26.f, 44.f);
    // Every third piece is a sparkle, which makes 24 of the 70. Both branches are turned into
    // Ref<Graphic>, because the conditional needs one common type.
    const Ref<Graphic> piece = i % 3 == 0
                                   ? Ref<Graphic>(Icon(holder, "theme/sparkle", Size(size * 2, size * 2)))
                                   : Ref<Graphic>(Shape(holder, "Paper", {.radius = 6}, Size(size, size * 0.6f)));
    piece->color = random.Pick(kColors);
    // The pieces fly across the card and must not catch taps meant for its buttons.
    piece->takes_taps = false;
    const float angle = glm::radians(360.f * i / kPieces), spin = random.Range(-900.f, 900.f);
    const Vec2 reach = Vec2(std::cos(angle) * 1000, std::sin(angle) * 620) * random.Range(0.6f, 1.1f);
    // Gives the piece's whole state at time t from 0 to 1. The power of 7 makes the burst sudden:
    // at t = 0.1 the piece has covered about 52% of its reach, while the fall of 420 * t * t has
    // hardly begun. It is opaque up to t = 0.75 and then fades to nothing at 1.
    const auto fly = [=](float t) {
      const Vec2 at = reach * (1 - std::pow(1 - t, 7.f)) - Vec2(std::sin(t * 9 + angle * 5) * 30, 420 * t * t);
      piece->object().SetLocalPosition(Vec3(at, 0)).SetLocalEuler({0, 0, spin * t});
      piece->SetAlpha(t == 0 ? 0 : Clamp01((1 - t) * 4));
    };
    // Puts the piece in the middle, invisible, for the delay before its tween starts; otherwise
    // all the pieces would lie there in a heap.
    fly(0);
    // The tween is linear because fly does the easing itself. Each piece removes itself at the
    // end, so repeated bursts do not pile up in the holder.
    TweenValue<float>(piece, 0, 1, random.Range(2.f, 3.f), fly)
        .SetEase(Ease::kLinear)
        .SetDelay(0.35f)
        .OnComplete([piece] { Destroy(piece->object()); });
  }
}

void BuildCard(PigModalPanelController& panel) {
  const PopupFrame card = Popup(panel, {.name = "ArrivalCard",
                                        .size = {1300, 800},
                                        .title = "",
                                        .buttons = {Main("Btn_TakeHome", ""), Info("Btn_Auction", "")}});
  panel.arrival_panel = Hidden(card.root);
  // Made after the card's own parts, the rays would lie over them, so they are moved to the back.
  Rays(card.root, Size(2200, 2200), Rgb(0xfff3b8))->object().SetAsFirstSibling();
  panel.TitleText = card.title;
  panel.arrival_button_text = CaptionOf(panel.arrival_button = card.buttons[0]);
  panel.auction_button_text = CaptionOf(panel.auction_button = card.buttons[1]);

  panel.PigRawImg = Meadow(card.body, TopLeft(0, 0, 520, 520));
  const auto medallion = Pill(card.body, "Sex", TopLeft(404, -404, 104, 104), kWhite);
  panel.Sex = Icon(medallion, {}, Fill(14));
  // The order is fixed by the controller, which takes index 1 for a female and 0 otherwise.
  panel.SexOrder = {LoadSprite("theme/male"), LoadSprite("theme/female")};

  Object& facts = Column(card.body, Fill({560, 0, 0, 0}), {.gap = 14});
  Object& rarity = Group(facts, "Rarity", Height(112));
  // The stars get a row of their own, which the controller hides for a legend. RareImgText is
  // placed beside that row, not in it, and so can take its place.
  Object& stars = Row(rarity, Fill(), {.gap = 10});
  for (int i = 0; i < 5; ++i) panel.star_array.push_back(Icon(stars, "features/star", Size(104, 104)));
  panel.RareImgText = Label(rarity, "", Fill(), {.size = 72, .color = kPurple.edge});
  const Placement fact = Height(92);
  panel.weight = Named("Weight", ValueRow(facts, {"common", 32}, fact));
  panel.graze = Named("Pasture", ValueRow(facts, {"common", 85}, fact));
  panel.memo = Named("Food", ValueRow(facts, {"common", 52}, fact));
  panel.HintText = Named("Hint", Label(facts, "", Height(84), {.size = 34, .color = kPink.edge}));

  const auto badge = Named("RarityBadge", Icon(card.root, {}, TopLeft(-50, 10, 270, 270)));
  badge->object().SetLocalEuler({0, 0, 12});
  const auto badge_text = Caption(badge, "", Center(0, -8, 170, 120), 44);
  panel.RareImg = badge->object();
  // The enumerator's number picks both sprite and text: kMonthly is 3, so it loads
  // features/rarity3 and text 1023. A new enumerator in the middle would shift both for those
  // after it.
  panel.show_rarity = [badge, badge_text](PigModalPanelController::Rarity rarity) {
    constexpr int kFirstRarityText = 1020;
    badge->sprite = LoadSprite(fmt::format("features/rarity{}", static_cast<int>(rarity)));
    SetWords(*badge_text, {"common", kFirstRarityText + static_cast<int>(rarity)});
  };

  const Ref<Object> confetti = Group(card.root, "PerspectParticle");
  panel.play_particle = [confetti] { ThrowConfetti(*confetti); };
}

void BuildNaming(PigModalPanelController& panel) {
  const PopupFrame naming = Popup(panel, {.name = "NamePanel",
                                          .size = {1160, 660},
                                          .title = {"common", 145},
                                          .buttons = {Main("Btn_NameOk", {"overlay", 9})}});
  panel.EditNamePanel = Hidden(naming.root);
  panel.EditNameOKButton = naming.buttons[0];
  panel.NamePigImg = Meadow(naming.body, TopLeft(0, 0, 380, 380));
  panel.NameInput = TextInput(naming.body, "NameInput", {"common", 119}, TopRight(0, -70, 630, 116));
  panel.NextNoShowToggle = CheckBox(naming.body, "NoMoreNaming", {"common", 143}, TopRight(0, -230, 620, 90));
}

Ref<PigModalPanelController> BuildPanel(Object& parent) {
  // The group itself stays active and only the two popups in it start hidden, so each can be
  // opened without the other.
  const auto panel = Group(parent, "PigArrival").Add<PigModalPanelController>();
  BuildCard(*panel);
  BuildNaming(*panel);
  return panel;
}

}  // namespace

PigModalPanelController& CreatePigArrivalModalPanel() {
  // A reference to the static field, so the assignment below sets Instance itself.
  // CommonUIManager::Instance must exist before the first call.
  Ref<PigModalPanelController>& instance = PigModalPanelController::Instance;
  if (!instance) instance = Instantiate(BuildPanel, *CommonUIManager::Instance->PerspectiveCanvas);
  return *instance;
}

}  // namespace marl
