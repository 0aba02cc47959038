/*
 * Binds a pig to its scene's controller and its clips, and adds particles to the kinds that have
 * them. Awake() does this, but in the book the binding waits for LoadAnimFn(), and particles
 * appear only in the book, the farm and CheckFBXScene. Handles to the clip lists are kept until
 * the component is disabled.
 */
#include "content/loaders/pig_animation.h"

#include "content/loaders/controllers.h"
#include "content/loaders/model_loader.h"
#include "engine/scene/scenes.h"

namespace marl {
namespace {

constexpr int kBookLayer = 23;
constexpr char kSharedClips[] = "Pig001";

}  // namespace

void Rovo_LoadingAssetBundleFBXAnimation::Awake() {
  const std::string& scene = Scenes::ActiveName();
  if (scene != "BookScene") LoadAnimFn();
  if (scene != "BookScene" && scene != "FarmScene" && scene != "CheckFBXScene") return;
  const PigParticleSet* set = SpecialParticles(TemplateName(object()));
  // The last test keeps a copy of a pig that already has particles from getting a second set.
  if (set && AddSpecialParticle && particles_.empty()) AttachParticles(*set);
}

void Rovo_LoadingAssetBundleFBXAnimation::OnCopied(const CopyMap& map) {
  // Without this a copy would still refer to the original's animator, and LoadAnimFn() would take
  // it for bound.
  map.Relink(m_animator);
  map.Relink(AddSpecialParticle);
  map.Relink(particles_);
}

void Rovo_LoadingAssetBundleFBXAnimation::LoadAnimFn() {
  // m_animator doubles as the mark that binding is done. A model without an Animator leaves it
  // null.
  if (m_animator) return;
  m_animator = Get<Animator>();
  if (!m_animator) return;
  m_animator->SetController(Rovo_LoadAssetBundleFBX::PigAnimator());
  LoadAnimationClipData();
}

void Rovo_LoadingAssetBundleFBXAnimation::LoadAnimationClipData() {
  const std::string name = TemplateName(object());
  // A kind without an entry uses the clips of Pig001 and, with no AnimationName, takes the short
  // way below.
  const AnimationData entry = ModelSettings().CallClassModelAnimationData.ValueOr(name, {kSharedClips});
  if (entry.AnimationName.empty()) {
    IgnoreErrors([&] { PutClipsOverController(*m_animator, LoadClips(entry.UsePigKind)); });
    return;
  }
  const ClipList& own = LoadClips(name);
  const ClipList& base = LoadClips(entry.UsePigKind);
  PutClipsOverController(*m_animator, own);
  for (size_t i = 0; i < own.size(); ++i) {
    // Clips named in the entry are replaced by the base clip at the same position: the second own
    // clip gets base.at(1). Both lists must therefore share one order.
    if (std::ranges::count(entry.AnimationName, own[i]->name) > 0) m_animator->OverrideClip(own[i]->name, base.at(i));
  }
}

const ClipList& Rovo_LoadingAssetBundleFBXAnimation::LoadClips(const std::string& address) {
  // The reference is to the list behind the handle, so it stays good when the next load makes the
  // vector grow.
  return *save_pig_ani_.emplace_back(Rovo_SyncAddressables::LoadAsset<ClipList>(address)).Result;
}

void Rovo_LoadingAssetBundleFBXAnimation::AttachParticles(const PigParticleSet& set) {
  Object& group = AddSpecialParticle->AddChild("SpecialParticle");
  if (Scenes::ActiveName() == "BookScene") group.layer = kBookLayer;
  group.SetActive(!set.on_cue);
  particles_.push_back(group);
  if (set.fades) AniStatesControl = group.Add<Farm_ParticleAnimationStatesControl>();
  for (const ParticleEffect& effect : set.effects) {
    const auto system = AddParticles(group, "Effect", effect);
    if (!set.fades) continue;
    system->object().SetActive(false);
    // Remembers the full rate, because fading sets the effect's own rate to 0. The system stays
    // off until Show().
    AniStatesControl->ParticleControl.emplace_back(system, effect.rate);
  }
}

void Rovo_LoadingAssetBundleFBXAnimation::ControlParticle(bool states) {
  for (const auto& group : particles_) {
    group->SetActive(states);
    // An effect that has played out plays again.
    for (const auto& system : group->GetAllInChildren<ParticleSystem>(Search::kActive)) {
      if (states && !system->IsEmitting()) system->Play();
    }
  }
}

}  // namespace marl
