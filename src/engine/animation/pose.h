// Ties the tracks of clips to the objects below an animator, and writes blends of them. Only the animator needs this.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/object.h"

namespace marl {

class Pose {
 public:
  struct Sample {
    ClipPtr clip;  // none: everything at rest
    float time = 0;
    float weight = 1;  // over the samples before it
  };

  // What a clip stops moving returns to rest. Without `with_skin`, bones that carry nothing are left for later.
  void Apply(Object& root, std::span<const Sample> samples, bool with_skin);
  void Relink(const CopyMap& map);
  void Unbind() { bindings_.clear(); }  // paths are looked up anew; rest values are kept

 private:
  // One property of one object.
  struct Channel {
    Ref<Object> target;
    ClipTrack::Property property;
    Vec4 rest;
    bool only_skin = false;
    bool displaced = false;
  };
  // For each channel, the track that drives it, if any; it may be shorter than the list of channels.
  using Binding = std::vector<const ClipTrack*>;

  const Binding& Bind(Object& root, const ClipPtr& clip);
  void FindSkinBones(Object& root);

  std::vector<Channel> channels_;
  std::map<ClipPtr, Binding> bindings_;
  std::vector<Ref<Object>> bones_;
  size_t shape_ = 0;  // changes when a channel is added or something is attached to a bone
};

}  // namespace marl
