/*
 * Sets up the camera, light, models and canvas of a trading room, then supplies the pieces that
 * its screens place on that canvas. BuildTradeRoom comes first, because the group it returns is
 * the parent for the board and the bubble.
 */
#include "trade/room_layout.h"

#include "engine/animation/animator.h"
#include "engine/render/lighting.h"
#include "engine/render/model.h"
#include "ui/kit/camera_crop.h"
#include "ui/sound/button_sound_control.h"

namespace marl {

using namespace theme;

Object& BuildTradeRoom(const std::string& room, const std::string& keeper) {
  const auto camera = Camera::CreateMain({0, 3.1f, 14}, {0, 1.95f, 0});
  camera->field_of_view = 20;
  camera->object().Add<CameraCrop>();
  SceneLighting().to_sun = {-0.3f, 0.7f, 0.65f};
  SpawnModel("trade/" + room);
  SpawnModel("trade/" + keeper, nullptr, {3.45f, 1.03f, 0.15f}, -24, 1.1f).Get<Animator>()->Play("look idle");

  Object& canvas = ScreenCanvas();
  canvas.Add<ButtonSoundControl>();
  return Group(canvas, "Screen", Size(1920, 1080));
}

Ref<Box> TradeBoard(Node screen, float height) {
  return Panel(screen, "Board", TopRight(-28, -152, kBoardWidth, height));
}

Ref<Text> KeeperBubble(Node screen, Words words) {
  const auto text = Bubble(screen, std::move(words), TopLeft(20, -152, 436, 190));
  text->font_size = 32;
  return text;
}

// The group starts hidden and the returned text is its child, so showing the note means activating
// the text's parent.
Ref<Text> EmptyListNote(Node parent, Art art, Words words) {
  Object& note = Hidden(Group(parent, "EmptyNote", Size(900, 420)));
  Icon(note, std::move(art), Top(0, 0, 250, 250));
  return Label(note, std::move(words), Bottom(0, 0, 900, 150), {.size = 42, .color = kQuiet});
}

void ClearCards(ScrollView& list) {
  for (Object* card : list.content->Children()) card->SetActive(false);
  DestroyChildren(*list.content);
}

}  // namespace marl
