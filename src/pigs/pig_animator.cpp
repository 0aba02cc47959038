/*
 * Translates between animator states, their names and their clips, and tints the few models whose
 * material colour is animated. GetPigAllRender picks out the body and collects the materials that
 * SetPigAnimationColor takes. The tween of each material has an id made from the material's
 * address, so that a new tint or DeleteColorAnimation stops the tween of that material alone.
 */
#include "pigs/pig_animator.h"

#include "content/settings/data_assets.h"
#include "engine/animation/tween.h"
#include "engine/base/text.h"

namespace marl {
namespace {

// The rows of kStates must stand in the order of PigActorState: the lookups use the state's value
// as a row index, and StateOfClip turns a row index back into a state.
struct StateNames {
  const char *member, *clip;
};
// clang-format off
constexpr StateNames kStates[] = {
    {"IDLE", "idle"}, {"WALK", "walk"}, {"RUN", "run"}, {"EAT", "eat"}, {"UNCHI", "unchi"}, {"SLEEP_IN", "sleep_in"},
    {"SLEEP", "sleep"}, {"SLEEP_OUT", "sleep_out"}, {"LOOK", "look"}, {"ANGRY", "angry"}, {"NOTEAT", "not eat"},
    {"Grinding", "grinding"}, {"Roll", "roll"}, {"Roll_1", "roll_1"}, {"Roll_2", "roll_2"}, {"TOUCH_IN", "touch_in"},
    {"TOUCH", "touch"}, {"TOUCH_OUT", "touch_out"}, {"LONGTAP", "long tap"}, {"SWIPING", "swiping"},
    {"SWIPEEND", "swipe end"}, {"PUSH", "push"}, {"IMPACT_FRONT", "impact_front"}, {"IMPACT_RIGHT", "impact_right"},
    {"IMPACT_LEFT", "impact_left"}, {"IMPACT_BACK", "impact_back"}, {"EATEND", "eat end"}, {"LOOKIDLE", "look idle"},
    {"LOOKIDLEBACK", "look idle back"}};
// clang-format on

// The model, and its material whose colour is animated.
const std::map<std::string, std::string> kSpecialMaterials = {{"Pig071", "Pig071_2"}, {"Pig082", "Pig082_1"},
                                                              {"Pig160", "Pig160_1"}, {"Pig043", "Pig043_1"},
                                                              {"Pig543", "Pig543_1"}, {"Pig577", "Pig577_1"}};

std::string TweenId(const Material& material) { return fmt::format("Color{}", fmt::ptr(&material)); }

// The settings hold a colour as four numbers separated by commas, so "255,51,0,255" becomes 1,
// 0.2, 0, 1. A model without an entry gives nullopt, while a text with fewer than four parts makes
// at() throw.
std::optional<Color> EffectColor(const std::string& model, bool dark) {
  const MaterialData* data = ModelSettings().CallClassModelMaterialData.Find(model);
  const ColorAnimationData* colors = data ? data->CallMaterialColorAnimationData.Find(model) : nullptr;
  if (!colors) return std::nullopt;
  const std::vector<std::string> bytes = Split(dark ? colors->Dark : colors->Light, ',');
  return Color(ParseInt(bytes.at(0)), ParseInt(bytes.at(1)), ParseInt(bytes.at(2)), ParseInt(bytes.at(3))) / 255.f;
}

}  // namespace

std::string_view StateName(PigActorState state) { return kStates[static_cast<int>(state)].member; }
const char* ClipName(PigActorState state) { return kStates[static_cast<int>(state)].clip; }

PigActorState StateOfClip(std::string_view clip) {
  // Compares the text, spaces included: "not eat" gives NOTEAT, and an unknown clip falls back to
  // IDLE.
  const auto found = std::ranges::find(kStates, clip, &StateNames::clip);
  return found == std::end(kStates) ? PigActorState::IDLE : PigActorState(found - kStates);
}

void PigSystem_AnimationEffect::GetPigAllRender(
    const std::vector<Ref<Renderer>>& pigRend, const std::string& pigName,
    const std::function<void(Materials)>& getSpecialMaterial,
    const std::function<void(Ref<SkinnedMeshRenderer>)>& skinnedMeshRenderer) {
  Ref<Renderer> body, outline;
  std::vector<Ref<Renderer>> tinted;
  for (const Ref<Renderer>& renderer : pigRend) {
    const std::string& name = renderer->object().name;
    // The last renderer with "Pig" in its name becomes the body, whereas for the outline the first
    // match is kept.
    if (Contains(name, "Pig")) body = renderer;
    if (name == "Outline01" && !outline) outline = renderer;
    if (pigName == "Pig577" && (name == " 1" || name == "Object191")) tinted.push_back(renderer);
  }
  // The body is searched for tinted materials only when there is no outline.
  if (outline || body) tinted.insert(tinted.begin(), outline ? outline : body);

  Materials special;
  if (const auto wanted = kSpecialMaterials.find(pigName); wanted != kSpecialMaterials.end()) {
    for (const Ref<Renderer>& renderer : tinted) {
      for (const MaterialPtr& material : renderer->OwnMaterials()) {
        // Only names with the suffix match, as "Pig071_2 (Instance)" does for Pig071.
        if (material->name == wanted->second + " (Instance)") special.push_back(material);
      }
    }
  }
  // For a model without an animated colour this hands over an empty list, which
  // SetPigAnimationColor ignores.
  if (getSpecialMaterial) getSpecialMaterial(special);
  if (skinnedMeshRenderer) skinnedMeshRenderer(body.As<SkinnedMeshRenderer>());
}

void PigSystem_AnimationEffect::SetPigAnimationColor(const Materials& material, const std::string& name, float time,
                                                     const std::string& state, Ref<Object> pigObj) {
  if (material.empty() || !kSpecialMaterials.contains(name)) return;
  // "start" picks the dark colour, and any other state the light one.
  const std::optional<Color> target = EffectColor(name, state == "start");
  for (const MaterialPtr& tinted : material) {
    // The old tween has to go first, or two would write the same colour. The new one sets out from
    // the colour reached so far, so a change halfway does not jump.
    DeleteColorAnimation(*tinted);
    // Without a target colour the tween ends where it begins, which holds the tint as it is. A
    // negative time counts as 0.
    TweenValue<Color>(pigObj ? Owner(pigObj) : kForever, tinted->GetColor(), target.value_or(tinted->GetColor()),
                      std::max(time, 0.f), [tinted](Color color) { tinted->SetColor(color); })
        .SetId(TweenId(*tinted));
  }
}

void PigSystem_AnimationEffect::DeleteColorAnimation(const Material& material) { KillTweensById(TweenId(material)); }

}  // namespace marl
