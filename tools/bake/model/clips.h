// Clips: from the tracks that a recipe writes to the keys that a model file holds, and back to poses.
#pragma once

#include "tools/bake/model/expression.h"
#include "tools/bake/model/model.h"

namespace marl::bake::model {

constexpr float kSamplesPerSecond = 30;

// How one property of a node departs from rest. Tracks on the same property add up.
struct Track {
  int node;
  Property property;
  std::function<glm::vec3(float time)> at;
  float lag = 0;
};

// What leaves the property as it is.
glm::vec3 Neutral(Property property);

// The curve through `time:value` keys. The name of an ease among them holds for the keys after it.
std::function<glm::vec3(float)> KeyedCurve(const std::vector<Value>& keys, Property property);
const std::vector<std::string>& EaseNames();

void SampleTracks(const std::vector<Track>& tracks, const std::vector<Node>& nodes, Clip& clip);

// Makes every clip hold at rest what only other clips move, so that no pose outlasts its clip.
void CompleteClips(Model& model);

// The model-space matrix of each node; at rest when there is no clip.
std::vector<glm::mat4> Pose(const Model& model, const Clip* clip, float time);

}  // namespace marl::bake::model
