/*
 * Evaluates parsed expressions in two ways: Scope::Evaluate computes a Value at once, while
 * Scope::Region builds a function of a point that can be called later. Both find operators and
 * functions by name in the tables here, and report bad input by throwing Mistake. Nested scopes
 * share one Dice, so the order of evaluation decides which random number each expression receives.
 */
#include "tools/bake/model/expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace marl::bake::model {
namespace {

using glm::vec2;
using glm::vec3;
using Kind = Value::Kind;
using Values = std::vector<Value>;

constexpr size_t kLongestList = 100000;

[[noreturn]] void WrongKind(const Value& value, const char* wanted) {
  // The order must match Value::Kind, whose number is the index.
  constexpr const char* kNames[] = {"a number", "a pair", "a vector", "a colour", "a text", "a list"};
  throw Mistake(fmt::format("expected {}, found {}", wanted, kNames[static_cast<int>(value.kind)]));
}

// Each step can be undone, so different inputs never collide. Zero stays zero.
uint32_t Scramble(uint32_t h) {
  h = (h ^ h >> 16) * 0x7feb352dU;
  h = (h ^ h >> 15) * 0x846ca68bU;
  return h ^ h >> 16;
}

// Three numbers in 0..1 that belong to one cell of space.
vec3 CellHash(vec3 cell) {
  // Goes through signed integers because converting a negative float straight to unsigned is
  // undefined. The cell must already be rounded down.
  const glm::uvec3 c(glm::ivec3{cell});
  const uint32_t h = Scramble(c.x * 73856093U ^ c.y * 19349663U ^ c.z * 83492791U ^ 0x9e3779b9U);
  // Cuts three separate fields of ten bits from one hash; 1023 / 1023 makes 1 a possible result.
  return vec3(h & 1023, h >> 10 & 1023, h >> 20 & 1023) / 1023.f;
}

float Noise(vec3 p) {
  // The smoothed fraction has no slope at the cell borders, so neighbouring cells join without a
  // crease.
  const vec3 cell = glm::floor(p), t = glm::smoothstep(vec3(0), vec3(1), p - cell);
  float sum = 0;
  for (int k = 0; k < 8; ++k) {
    // The bits of k choose the corner: k = 5 is (1, 0, 1). For each axis, w is t on the far side
    // and 1 - t on the near side, so the eight products add up to 1 and the result stays within
    // -1..1.
    const vec3 corner(k & 1, k >> 1 & 1, k >> 2), w = glm::mix(1.f - t, t, corner);
    sum += w.x * w.y * w.z * CellHash(cell + corner).x;
  }
  return sum * 2 - 1;
}

// The distances to the nearest two of many scattered points, one in each unit cell.
vec2 Cells(vec3 p) {
  // Starts beyond any distance that the 27 cells can give, so both numbers are always replaced.
  vec2 nearest(9);
  for (int k = 0; k < 27; ++k) {
    const vec3 cell = glm::floor(p) + vec3(k % 3 - 1, k / 3 % 3 - 1, k / 9 - 1);
    // Keeps each point between .2 and .8 of its cell, so points in adjacent cells can't coincide.
    const float d = glm::distance(p, cell + .2f + .6f * CellHash(cell));
    // A new nearest point pushes the old one into second place; otherwise the point may still
    // improve the second.
    nearest = d < nearest.x ? vec2(d, nearest.x) : vec2(nearest.x, std::min(nearest.y, d));
  }
  return nearest;
}

// Operators and functions on plain numbers; on vectors they work on each number in turn.
struct Arithmetic {
  // The accepted number of operands. `most` can't exceed 3, because the operands travel in one
  // vec3; those left out are 0.
  size_t least, most;
  float (*apply)(vec3 a);
};
// Angles are in degrees. wave and zigzag repeat every 1 and agree at the quarters: 0 at 0, 1 at
// .25, -1 at .75. The remainder takes the sign of the divisor, so -1 % 3 is 2. clamp takes the
// value first, but smooth takes its two edges first.
const std::map<std::string, Arithmetic> kArithmetic = {
    {"+", {2, 2, [](vec3 a) { return a.x + a.y; }}},
    {"-", {2, 2, [](vec3 a) { return a.x - a.y; }}},
    {"*", {2, 2, [](vec3 a) { return a.x * a.y; }}},
    {"/", {2, 2, [](vec3 a) { return a.x / a.y; }}},
    {"%", {2, 2, [](vec3 a) { return glm::mod(a.x, a.y); }}},
    {"negate", {1, 1, [](vec3 a) { return -a.x; }}},
    {"sin", {1, 1, [](vec3 a) { return std::sin(glm::radians(a.x)); }}},
    {"cos", {1, 1, [](vec3 a) { return std::cos(glm::radians(a.x)); }}},
    {"tan", {1, 1, [](vec3 a) { return std::tan(glm::radians(a.x)); }}},
    {"atan", {2, 2, [](vec3 a) { return glm::degrees(std::atan2(a.x, a.y)); }}},
    {"wave", {1, 1, [](vec3 a) { return std::sin(glm::radians(a.x * 360)); }}},
    {"zigzag", {1, 1, [](vec3 a) { return std::abs(glm::fract(a.x - .25f) - .5f) * 4 - 1; }}},
    {"abs", {1, 1, [](vec3 a) { return std::abs(a.x); }}},
    {"floor", {1, 1, [](vec3 a) { return std::floor(a.x); }}},
    {"round", {1, 1, [](vec3 a) { return std::round(a.x); }}},
    {"sqrt", {1, 1, [](vec3 a) { return std::sqrt(std::max(a.x, 0.f)); }}},
    {"pow", {2, 2, [](vec3 a) { return std::pow(a.x, a.y); }}},
    {"min", {2, 2, [](vec3 a) { return std::min(a.x, a.y); }}},
    {"max", {2, 2, [](vec3 a) { return std::max(a.x, a.y); }}},
    {"clamp", {3, 3, [](vec3 a) { return glm::clamp(a.x, a.y, a.z); }}},
    {"mix", {3, 3, [](vec3 a) { return glm::mix(a.x, a.y, a.z); }}},
    {"smooth", {3, 3, [](vec3 a) { return glm::smoothstep(a.x, a.y, a.z); }}},
    {"hypot", {2, 3, [](vec3 a) { return glm::length(a); }}},
    {"noise", {1, 3, Noise}},
    {"cells", {2, 3, [](vec3 a) { return Cells(a).x; }}},
    {"cracks", {2, 3, [](vec3 a) { return Cells(a).y - Cells(a).x; }}},
};

// Each condition as a yes or no, and as a margin that is positive where it holds.
struct Condition {
  bool (*holds)(float a, float b);
  float (*margin)(vec3 a);
};
// Taking the smaller margin for `and` and the larger for `or` keeps the result continuous. For x >
// 1 and x < 3, the point x = 2.5 has margins 1.5 and .5 and gets .5.
const std::map<std::string, Condition> kConditions = {
    {"<", {[](float a, float b) { return a < b; }, [](vec3 a) { return a.y - a.x; }}},
    {"<=", {[](float a, float b) { return a <= b; }, [](vec3 a) { return a.y - a.x; }}},
    {">", {[](float a, float b) { return a > b; }, [](vec3 a) { return a.x - a.y; }}},
    {">=", {[](float a, float b) { return a >= b; }, [](vec3 a) { return a.x - a.y; }}},
    {"and", {[](float a, float b) { return a != 0 && b != 0; }, [](vec3 a) { return std::min(a.x, a.y); }}},
    {"or", {[](float a, float b) { return a != 0 || b != 0; }, [](vec3 a) { return std::max(a.x, a.y); }}},
    {"not", {[](float a, float) { return a == 0; }, [](vec3 a) { return -a.x; }}},
};

// `count` points about the origin, from straight up; `point` is given the angle and the index.
template <class Point>
Value Around(float count, Point point) {
  Values points;
  // Stops short of the full turn, so the first point isn't repeated: a count of 4 gives 0, 90, 180
  // and 270 degrees.
  for (float i = 0; i < count; ++i) points.emplace_back(point(glm::radians(360 * i / count), int(i)));
  return Value(points);
}

Value Range(const Values& a, Dice&) {
  // The comparison serves as the index: a lone argument is the end, otherwise the second one is.
  const float first = a.size() > 1 ? a[0].Number() : 0, end = a[a.size() > 1].Number();
  // The end is excluded, and the small deduction stops a rounding error from adding it. From 0 to
  // 1 by .25, count is 3.9999 and the items are 0, .25, .5, .75. A step that leads away from the
  // end gives an empty list.
  const float step = a.size() > 2 ? a[2].Number() : 1, count = (end - first) / step - 1e-4f;
  // Written as a negation so that NaN, from 0 / 0 with a zero step, is refused too.
  if (!(count < kLongestList)) throw Mistake("this range is too long");
  Values items;
  for (float i = 0; i < count; ++i) items.emplace_back(first + i * step);
  return Value(items);
}

Value Item(const Value& from, float index) {
  const bool list = from.kind == Kind::kList;
  // A value that isn't a list counts as three numbers, so the third of a pair is 0. Fractions are
  // cut off further down, which lets `pick` pass a random position; an empty list always ends
  // here.
  if (index < 0 || index >= (list ? float(from.items.size()) : 3))
    throw Mistake(fmt::format("there is no item {}", index));
  if (from.kind == Kind::kText) WrongKind(from, "a list or a vector");
  return list ? from.items[size_t(index)] : Value(from.numbers[int(index)]);
}

Value Towards(const Values& a, vec3 colour, float usual) {
  return {glm::mix(a[0].Colour(), colour, a.size() > 1 ? a[1].Number() : usual), Kind::kColour};
}

struct Function {
  size_t least, most;
  Value (*apply)(const Values& a, Dice& dice);
};
// The operands are already evaluated when a function runs, so `if` computes both branches,
// including their random draws. Its condition fails only for the number 0; texts, lists and even a
// zero vector count as true. Equality compares kinds as well, so 1 differs from (1, 1, 1).
const std::map<std::string, Function> kFunctions = {
    {":", {2, 2, [](const Values& a, Dice&) { return Value(a); }}},
    {"[]", {2, 2, [](const Values& a, Dice&) { return Item(a[0], a[1].Number()); }}},
    {"==", {2, 2, [](const Values& a, Dice&) { return Value(a[0] == a[1]); }}},
    {"!=", {2, 2, [](const Values& a, Dice&) { return Value(a[0] != a[1]); }}},
    {"if", {3, 3, [](const Values& a, Dice&) { return a[0] != Value(0) ? a[1] : a[2]; }}},
    {"range", {1, 3, Range}},
    {"count", {1, 1, [](const Values& a, Dice&) { return Value(float(a[0].List().size())); }}},
    {"length", {1, 1, [](const Values& a, Dice&) { return Value(glm::length(a[0].Point())); }}},
    {"lighter", {1, 2, [](const Values& a, Dice&) { return Towards(a, vec3(1), .25f); }}},
    {"darker", {1, 2, [](const Values& a, Dice&) { return Towards(a, {.2f, .1f, .16f}, .2f); }}},
    {"rand", {2, 2, [](const Values& a, Dice& dice) { return Value(dice.Between(a[0].Number(), a[1].Number())); }}},
    {"pick",
     {1, 1, [](const Values& a, Dice& dice) { return Item(a[0], dice.Between(0, float(a[0].List().size()))); }}},
    {"circle",
     {2, 2,
      [](const Values& a, Dice&) {
        return Around(a[0].Number(), [&](float t, int) { return vec2(std::sin(t), std::cos(t)) * a[1].Pair(); });
      }}},
    {"star",
     {3, 3,
      [](const Values& a, Dice&) {
        // Even points take the first radius and odd points the second, hence twice as many points
        // as tips.
        return Around(a[0].Number() * 2,
                      [&](float t, int i) { return vec2(std::sin(t), std::cos(t)) * a[1 + i % 2].Number(); });
      }}},
    {"heart",
     {1, 1,
      [](const Values& a, Dice&) {
        return Around(20, [&](float t, int) {
          // At the top y is 5, which puts the notch at (5 + 3) / 16 = .5; at the bottom it is -17,
          // which puts the tip at -.875. Both are then scaled by the size.
          const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
          return vec2(std::sin(t) * std::abs(std::sin(t)), (y + 3) / 16) * a[0].Number();
        });
      }}},
};

// Returns null for an unknown name, so that the caller can try the next table, but throws when the
// name is known and the number of operands is wrong.
template <class Table>
auto* Lookup(const Table& table, const Expr& call) {
  const auto found = table.find(call.text);
  const auto* entry = found == table.end() ? nullptr : &found->second;
  if (entry && (call.operands.size() < entry->least || call.operands.size() > entry->most))
    throw Mistake(fmt::format("'{}' cannot take {} values", call.text, call.operands.size()));
  return entry;
}

std::string Spell(const Value& value) {
  return value.kind == Kind::kNumber ? fmt::format("{}", value.Number()) : value.Text();
}

Value Calculate(const Arithmetic& arithmetic, const Values& operands) {
  Value result;
  for (const Value& operand : operands) {
    if (operand.kind >= Kind::kText) WrongKind(operand, "a number or a vector");
    // The widest kind wins: a colour times a number is a colour.
    result.kind = std::max(result.kind, operand.kind);
  }
  // A pair skips the third axis, where its unused zeros would make 0 / 0 in a division and fail
  // the check below. A plain number fills all three, which is what lets it combine with a vector
  // later.
  for (int axis = 0; axis < (result.kind == Kind::kPair ? 2 : 3); ++axis) {
    vec3 numbers(0);
    for (size_t i = 0; i < operands.size(); ++i) numbers[int(i)] = operands[i].numbers[axis];
    result.numbers[axis] = arithmetic.apply(numbers);
    if (!std::isfinite(result.numbers[axis])) throw Mistake("the result is not a number");
  }
  return result;
}

bool IsAxis(const Expr& expr) {
  return expr.kind == Expr::Kind::kName && (expr.text == "x" || expr.text == "y" || expr.text == "z");
}
// Searches the whole tree, so one axis deep inside marks everything above it.
bool MentionsAxis(const Expr& expr) { return IsAxis(expr) || std::ranges::any_of(expr.operands, MentionsAxis); }

}  // namespace

float Value::Number() const {
  if (kind != Kind::kNumber) WrongKind(*this, "a number");
  return numbers.x;
}

vec2 Value::Pair() const {
  // Relies on the order of the kinds: only a number and a pair pass.
  if (kind > Kind::kPair) WrongKind(*this, "a pair (a, b)");
  return numbers;
}

vec3 Value::Vector() const {
  if (kind != Kind::kNumber && kind != Kind::kVector) WrongKind(*this, "a vector (x, y, z)");
  return numbers;
}

vec3 Value::Point() const { return kind == Kind::kPair ? vec3(numbers.x, 0, numbers.y) : Vector(); }

vec3 Value::Colour() const {
  if (kind != Kind::kColour) WrongKind(*this, "a colour");
  // Arithmetic may push a colour out of range; it is limited only when read.
  return glm::clamp(numbers, 0.f, 1.f);
}

const std::string& Value::Text() const {
  if (kind != Kind::kText) WrongKind(*this, "a text in quotes");
  return text;
}

const Values& Value::List() const {
  if (kind != Kind::kList) WrongKind(*this, "a list [a, b, ...]");
  return items;
}

float Dice::Between(float low, float high) {
  state_ += 0x9e3779b9U;
  // Uses the upper 20 bits, so the fraction runs from 0 to just below 1.
  return low + (high - low) * float(Scramble(state_) >> 12) / float(1 << 20);
}

Scope Scope::Inner() const {
  Scope inner(*dice_);
  // Keeps a plain pointer, so the inner scope must not outlive this one.
  inner.outer_ = this;
  return inner;
}

const Value& Scope::Find(const std::string& name) const {
  if (const auto found = variables_.find(name); found != variables_.end()) return found->second;
  if (!outer_) throw Mistake("unknown name '" + name + "'");
  return outer_->Find(name);
}

Value Scope::Evaluate(const Expr& expr) const {
  if (expr.kind == Expr::Kind::kNumber) return expr.literal.x;
  if (expr.kind == Expr::Kind::kColour) return {expr.literal, Kind::kColour};
  if (expr.kind == Expr::Kind::kText) return expr.text;
  if (expr.kind == Expr::Kind::kName) return Find(expr.text);
  Values a;
  if (expr.kind == Expr::Kind::kEach) {
    // The source is evaluated once, in the enclosing scope, where the loop variable isn't set yet.
    const Value source = Evaluate(expr.operands[1]);
    Scope inner = Inner();
    for (const Value& item : source.List()) {
      inner.Set(expr.text, item);
      a.push_back(inner.Evaluate(expr.operands[0]));
    }
    return Value(a);
  }
  for (const Expr& operand : expr.operands) a.push_back(Evaluate(operand));
  if (expr.kind == Expr::Kind::kList) return Value(a);
  if (expr.kind == Expr::Kind::kVector) {
    const vec2 pair(a[0].Number(), a[1].Number());
    return a.size() == 2 ? Value(pair) : Value(vec3(pair, a[2].Number()));
  }
  // Joining texts and lists has to come before the table lookup, because the arithmetic "+"
  // refuses both. "leg" + 2 becomes "leg2".
  if (expr.text == "+" && a[0].kind == Kind::kText) return a[0].text + Spell(a[1]);
  if (expr.text == "+" && a[0].kind == Kind::kList) {
    a[0].items.insert(a[0].items.end(), a[1].List().begin(), a[1].List().end());
    return a[0];
  }
  if (const auto* arithmetic = Lookup(kArithmetic, expr)) return Calculate(*arithmetic, a);
  if (const auto* function = Lookup(kFunctions, expr)) return function->apply(a, *dice_);
  if (expr.kind == Expr::Kind::kCall) throw Mistake("unknown function '" + expr.text + "'");
  // `not` has one operand, which is then both front and back.
  return kConditions.at(expr.text).holds(a.front().Number(), a.back().Number());
}

std::function<float(vec3)> Scope::Region(const Expr& expr) const {
  if (IsAxis(expr)) return [axis = expr.text[0] - 'x'](vec3 p) { return p[axis]; };
  // A part without axes is worked out once, now. It may therefore use variables and any function,
  // and a random number in it is the same for every point.
  if (!MentionsAxis(expr)) return [number = Evaluate(expr).Number()](vec3) { return number; };
  float (*apply)(vec3) = nullptr;
  if (const auto* arithmetic = Lookup(kArithmetic, expr)) apply = arithmetic->apply;
  if (expr.kind == Expr::Kind::kOperator && kConditions.contains(expr.text)) apply = kConditions.at(expr.text).margin;
  // Reached by functions such as `if` or `range` when an axis occurs inside them.
  if (!apply) throw Mistake("x, y and z can only be used in arithmetic on plain numbers here");
  std::vector<std::function<float(vec3)>> operands;
  for (const Expr& operand : expr.operands) operands.push_back(Region(operand));
  // Captures copies, so the function stays usable after the scope and the expression are gone.
  return [apply, operands](vec3 p) {
    vec3 numbers(0);
    for (size_t i = 0; i < operands.size(); ++i) numbers[int(i)] = operands[i](p);
    return apply(numbers);
  };
}

}  // namespace marl::bake::model
