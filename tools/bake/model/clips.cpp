/*
 * Turns animation curves into channels of keys, and channels back into node matrices. KeyedCurve
 * gives changes relative to rest; SampleTracks merges the tracks that share a node and a property,
 * applies the total to the rest transform through Combine and thins the samples. CompleteClips
 * compares the channels of all clips, so it has to run after the last clip is sampled. Channels
 * hold absolute local values, with rotations packed as x, y, z, w.
 */
#include "tools/bake/model/clips.h"

#include <algorithm>
#include <set>

namespace marl::bake::model {
namespace {

using glm::vec3;
using glm::vec4;
using Ease = float (*)(float);

// The cosine first reaches zero near t = .447, as .447 * .447 * 7.854 is about 1.57, and there the
// curve touches 1. Changing the factor from 1 to .4 at that moment therefore makes no jump.
float Bounce(float t) { return 1 - std::abs(std::cos(t * t * 7.854f)) * (1 - t * t) * (t < .447f ? 1 : .4f); }

// Each ease takes 0 to 0 and 1 to 1, so a segment starts and ends on its keys. In between,
// overshoot and spring pass 1.
const std::map<std::string, Ease> kEases = {
    {"linear", [](float t) { return t; }},
    {"ease", [](float t) { return t * t * (3 - 2 * t); }},
    {"ease_in", [](float t) { return t * t; }},
    {"ease_out", [](float t) { return t * (2 - t); }},
    {"overshoot", [](float t) { return 1 + (t - 1) * (t - 1) * (2.7f * (t - 1) + 1.7f); }},
    {"spring", [](float t) { return 1 - std::cos(t * 14.137f) * (1 - t) * (1 - t); }},
    {"bounce", Bounce},
    {"snap", [](float t) { return t < 1 ? 0.f : 1.f; }},
};

vec4 Combine(const Transform& rest, Property property, vec3 change) {
  if (property == Property::kPosition) return {rest.position + change, 0};
  if (property == Property::kScale) return {rest.scale * change, 0};
  // Multiplying on the right turns the node within its rest orientation.
  const glm::quat q = rest.rotation * Euler(change);
  return {q.x, q.y, q.z, q.w};
}

// Drops the keys that a straight line between their neighbours stands in for.
void Thin(Channel& channel) {
  constexpr float kTolerance = .0015f;
  Channel kept{channel.node, channel.property, {}, {}};
  for (size_t i = 0, from = 0; i < channel.times.size(); ++i) {
    bool needed = i == 0 || i + 1 == channel.times.size();
    // Tests all samples since the last kept one, so that small errors can't pile up along a slow
    // curve. The values 0, 1, 2, 2 keep 0, 2, 2: dropping the third as well would put the line at
    // .67 where the second sample is 1.
    for (size_t k = from + 1; k <= i && !needed; ++k) {
      // Weighs by index instead of time, which is right only for evenly spaced samples.
      const vec4 line = glm::mix(channel.values[from], channel.values[i + 1], float(k - from) / float(i + 1 - from));
      needed = glm::distance(line, channel.values[k]) > kTolerance;
    }
    if (!needed) continue;
    from = i;
    kept.times.push_back(channel.times[i]);
    kept.values.push_back(channel.values[i]);
  }
  channel = std::move(kept);
}

}  // namespace

vec3 Neutral(Property property) { return vec3(property == Property::kScale ? 1 : 0); }

const std::vector<std::string>& EaseNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const auto& [name, ease] : kEases) all.push_back(name);
    return all;
  }();
  return names;
}

std::function<vec3(float)> KeyedCurve(const std::vector<Value>& given, Property property) {
  struct Key {
    float time;
    vec3 value;
    Ease ease;
  };
  Ease ease = kEases.at("ease");
  // Every curve starts from a neutral key at 0. A given key at time 0 replaces it in effect, since
  // the search below passes both.
  std::vector<Key> keys = {{0, Neutral(property), ease}};
  for (const Value& item : given) {
    if (item.kind == Value::Kind::kText && kEases.contains(item.text)) {
      ease = kEases.at(item.text);
      continue;
    }
    if (item.items.size() != 2) throw Mistake("expected a key, time:value, or an ease");
    const Key key{item.items[0].Number(), item.items[1].Vector(), ease};
    if (key.time < keys.back().time) throw Mistake("keys must be in the order of their times");
    keys.push_back(key);
  }
  return [keys](float time) {
    const auto next = std::ranges::upper_bound(keys, std::max(time, 0.f), {}, &Key::time);
    if (next == keys.end()) return keys.back().value;
    // The first key is at 0 and the time searched for is no less, so a key before `next` exists,
    // and `next` is strictly later than it.
    const Key& last = next[-1];
    // The ease belongs to the key being approached. With the single key 1:4 and the default ease,
    // time .25 is .156 of the way and gives .625.
    return glm::mix(last.value, next->value, next->ease(std::max(time - last.time, 0.f) / (next->time - last.time)));
  };
}

void SampleTracks(const std::vector<Track>& tracks, const std::vector<Node>& nodes, Clip& clip) {
  std::map<std::pair<int, Property>, std::vector<const Track*>> groups;
  for (const Track& track : tracks) groups[{track.node, track.property}].push_back(&track);
  const float steps = std::ceil(clip.length * kSamplesPerSecond);
  for (const auto& [target, group] : groups) {
    Channel channel{target.first, target.second, {}, {}};
    for (float step = 0; step <= steps; ++step) {
      const float time = clip.length * (step / steps);
      vec3 change = Neutral(channel.property);
      for (const Track* track : group) {
        const float late = time - track->lag;
        // Before a late track has begun, a looping clip shows the end of its previous round: with
        // length 2 and lag .5, time .25 reads the curve at 1.75. Other clips wait at the curve's
        // start.
        const vec3 value = track->at(late >= 0 ? late : clip.loop ? late + clip.length : 0);
        change = channel.property == Property::kScale ? change * value : change + value;
      }
      channel.times.push_back(time);
      channel.values.push_back(Combine(nodes[channel.node].local, channel.property, change));
    }
    Thin(channel);
    clip.channels.push_back(std::move(channel));
  }
}

void CompleteClips(Model& model) {
  std::set<std::pair<int, Property>> moved;
  for (const Clip& clip : model.clips)
    for (const Channel& channel : clip.channels) moved.emplace(channel.node, channel.property);
  for (Clip& clip : model.clips) {
    auto idle = moved;
    for (const Channel& channel : clip.channels) idle.erase({channel.node, channel.property});
    // glTF knows a clip's length only from its keys, so even a pause needs a channel.
    if (moved.empty()) idle.emplace(int(model.nodes.size()) - 1, Property::kScale);
    for (auto [node, property] : idle) {
      const vec4 rest = Combine(model.nodes[node].local, property, Neutral(property));
      clip.channels.push_back({node, property, {0, clip.length}, {rest, rest}});
    }
  }
}

std::vector<glm::mat4> Pose(const Model& model, const Clip* clip, float time) {
  std::vector<Transform> locals;
  for (const Node& node : model.nodes) locals.push_back(node.local);
  for (size_t c = 0; clip && c < clip->channels.size(); ++c) {
    const auto& [node, property, times, values] = clip->channels[c];
    // Leaving out the first and last keys keeps next - 1 and next valid, given at least two keys.
    const size_t next = size_t(std::lower_bound(times.begin() + 1, times.end() - 1, time) - times.begin());
    const vec4 v = glm::mix(values[next - 1], values[next], (time - times[next - 1]) / (times[next] - times[next - 1]));
    if (property == Property::kPosition) locals[node].position = v;
    if (property == Property::kScale) locals[node].scale = v;
    if (property == Property::kRotation) locals[node].rotation = glm::normalize(glm::quat(v.w, v.x, v.y, v.z));
  }
  std::vector<glm::mat4> pose;
  // A parent must stand before its children in the list, because its finished matrix is used here.
  for (size_t i = 0; i < locals.size(); ++i)
    pose.push_back(i == 0 ? locals[i].Matrix() : pose[model.nodes[i].parent] * locals[i].Matrix());
  return pose;
}

}  // namespace marl::bake::model
