/*
 * Binds the tracks of clips to objects below a root and writes the blended result. Each pair of
 * object and property is one channel, shared by all clips, and a binding lists a clip's tracks by
 * channel index so that samples can be mixed channel by channel. Apply binds first, then sorts
 * channels into skin-only and others, then writes the group it was asked for.
 */
#include "engine/animation/pose.h"

#include "engine/render/renderer.h"

namespace marl {
namespace {

Vec4 Read(const Object& object, ClipTrack::Property property) {
  if (property == ClipTrack::kPosition) return {object.LocalPosition(), 0};
  if (property == ClipTrack::kScale) return {object.LocalScale(), 0};
  const Quat rotation = object.LocalRotation();
  return {rotation.x, rotation.y, rotation.z, rotation.w};
}

void Write(Object& object, ClipTrack::Property property, Vec4 value) {
  if (property == ClipTrack::kPosition) object.SetLocalPosition(value);
  if (property == ClipTrack::kScale) object.SetLocalScale(Vec3(value));
  // The quaternion is built with w first, while tracks store it last.
  if (property == ClipTrack::kRotation) object.SetLocalRotation({value.w, value.x, value.y, value.z});
}

}  // namespace

void Pose::Relink(const CopyMap& map) {
  for (Channel& channel : channels_) map.Relink(channel.target);
  map.Relink(bones_);
}

const Pose::Binding& Pose::Bind(Object& root, const ClipPtr& clip) {
  const auto [entry, is_new] = bindings_.try_emplace(clip);
  Binding& binding = entry->second;
  // A null clip keeps an empty binding, so its sample asks for the rest pose.
  if (!is_new || !clip) return binding;
  for (const ClipTrack& track : clip->tracks) {
    // Clips are shared between models, and not every model has every part.
    const Ref<Object> target = track.path.empty() ? Ref<Object>(root) : root.Find(track.path);
    if (!target || track.times.empty()) continue;
    const size_t index = std::ranges::find_if(channels_,
                                              [&](const Channel& channel) {
                                                return channel.target == target && channel.property == track.property;
                                              }) -
                         channels_.begin();
    // The value found at first binding becomes the rest value, to which the channel returns when
    // no clip drives it.
    if (index == channels_.size()) channels_.push_back({target, track.property, Read(*target, track.property)});
    binding.resize(std::max(binding.size(), index + 1));
    binding[index] = &track;
  }
  return binding;
}

void Pose::FindSkinBones(Object& root) {
  // A cheap fingerprint of what the sorting depends on: the number of channels and the children
  // and components of the bones. The search through the hierarchy is repeated when it changes.
  const auto shape = [&] {
    size_t sum = channels_.size();
    for (const auto& bone : bones_) sum = sum * 31 + (bone ? bone->ChildCount() + bone->Components().size() : 0);
    return sum;
  };
  if (shape() == shape_) return;
  bones_.clear();
  for (const auto& skin : root.GetAllInChildren<SkinnedMeshRenderer>()) {
    bones_.insert(bones_.end(), skin->bones.begin(), skin->bones.end());
  }
  const auto is_bare_bone = [&](const Object* object) {
    return object->Components().empty() && std::find(bones_.begin(), bones_.end(), object) != bones_.end();
  };
  for (Channel& channel : channels_) {
    // One component or one object that is not a bone anywhere below, such as something held in a
    // hand, keeps the channel out of the skin group, so it is posed in the animator's step.
    channel.only_skin = channel.target && std::ranges::all_of(channel.target->SelfAndDescendants(), is_bare_bone);
  }
  // Computed again because bones_ has changed since the test above.
  shape_ = shape();
}

void Pose::Apply(Object& root, std::span<const Sample> samples, bool with_skin) {
  std::vector<const Binding*> bindings;
  // The addresses are kept while later samples may add bindings, so bindings_ must not move its
  // elements.
  for (const Sample& sample : samples) bindings.push_back(&Bind(root, sample.clip));
  FindSkinBones(root);
  for (size_t index = 0; index < channels_.size(); ++index) {
    Channel& channel = channels_[index];
    // The others were written in the animator's step, and a late update may have corrected them since.
    if (channel.only_skin != with_skin || !channel.target) continue;
    Vec4 value = channel.rest;
    bool driven = false;
    for (size_t i = 0; i < samples.size(); ++i) {
      // A binding made before later channels were added is shorter than the list, hence the size
      // test.
      const ClipTrack* track = index < bindings[i]->size() ? (*bindings[i])[index] : nullptr;
      const Vec4 wanted = track ? track->Sample(samples[i].time) : channel.rest;
      // Samples are laid over each other in order: weights 1 and 0.25 give three quarters of the
      // first and a quarter of the second.
      value = i == 0 ? wanted : MixTrackValues(channel.property, value, wanted, samples[i].weight);
      driven |= track != nullptr;
    }
    // Once driving stops the rest value is written one last time, then the object is left alone
    // for others to move. The exchange stands first so that the flag is updated in either case.
    if (std::exchange(channel.displaced, driven) || driven) Write(*channel.target, channel.property, value);
  }
}

}  // namespace marl
