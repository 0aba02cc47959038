// The values of a recipe, and the evaluation of expressions.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "tools/bake/model/syntax.h"

namespace marl::bake::model {

// The accessors throw Mistake when the value is of another kind.
struct Value {
  enum class Kind { kNumber, kPair, kVector, kColour, kText, kList };  // Arithmetic widens.

  Value(float number = 0) : numbers(number) {}
  Value(glm::vec2 pair) : kind(Kind::kPair), numbers(pair, 0) {}
  Value(glm::vec3 vector, Kind as = Kind::kVector) : kind(as), numbers(vector) {}
  Value(std::string words) : kind(Kind::kText), text(std::move(words)) {}
  explicit Value(std::vector<Value> values) : kind(Kind::kList), items(std::move(values)) {}

  float Number() const;
  glm::vec2 Pair() const;    // A number stands for both.
  glm::vec3 Vector() const;  // A number stands for all three.
  glm::vec3 Point() const;   // A pair is (x, z) on the ground.
  glm::vec3 Colour() const;
  const std::string& Text() const;
  const std::vector<Value>& List() const;

  bool operator==(const Value&) const = default;

  Kind kind = Kind::kNumber;
  glm::vec3 numbers{0};
  std::string text;
  std::vector<Value> items;
};

// A model's own repeatable random numbers.
class Dice {
 public:
  explicit Dice(uint32_t seed = 1) : state_(seed) {}
  float Between(float low, float high);

 private:
  uint32_t state_;
};

// A set of variables inside the sets that enclose it.
class Scope {
 public:
  explicit Scope(Dice& dice) : dice_(&dice) {}
  Scope Inner() const;

  void Set(const std::string& name, Value value) { variables_[name] = std::move(value); }
  Value Evaluate(const Expr& expr) const;

  // Turns a condition on x, y and z into a continuous function that is positive where it holds, so
  // that its edge can be found between two vertices.
  std::function<float(glm::vec3)> Region(const Expr& expr) const;

 private:
  const Value& Find(const std::string& name) const;

  const Scope* outer_ = nullptr;
  Dice* dice_;
  std::map<std::string, Value> variables_;
};

}  // namespace marl::bake::model
