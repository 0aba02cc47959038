/*
 * Hands out the arguments of a statement, by name or by position, and removes each from `left_` as
 * it goes. Values given by position are evaluated at once, named ones when they are asked for, so
 * an entry without a value is a named one. ExpectAllUsed belongs after the last request, since it
 * takes whatever remains for a mistake.
 */
#include "tools/bake/model/arguments.h"

#include <algorithm>

namespace marl::bake::model {

Arguments::Arguments(const Statement& statement, const Scope& scope) : statement_(statement), scope_(scope) {
  for (const Argument& argument : statement.arguments) {
    left_.push_back({&argument, std::nullopt});
    if (argument.name.empty()) left_.back().value = scope.Evaluate(*argument.value);
  }
}

const Expr* Arguments::Unevaluated(std::string_view name) {
  const auto found = std::ranges::find_if(left_, [&](const Entry& e) { return !e.value && e.argument->name == name; });
  if (found == left_.end()) return nullptr;
  // This points into the statement, not into `left_`, so it outlives the erase. The statement must
  // outlive the result.
  const Expr* expr = &*found->argument->value;
  left_.erase(found);
  return expr;
}

std::optional<Value> Arguments::Named(std::string_view name) {
  const Expr* expr = Unevaluated(name);
  return expr ? std::optional(scope_.Evaluate(*expr)) : std::nullopt;
}

float Arguments::Number(std::string_view name, float usual) { return Named(name).value_or(usual).Number(); }

template <class Test>
std::optional<Value> Arguments::TakePositional(Test test) {
  const auto found = std::ranges::find_if(
      left_, [&](const Entry& e) { return e.value && test(e.value->kind == Value::Kind::kColour); });
  if (found == left_.end()) return std::nullopt;
  std::optional<Value> value = std::move(found->value);
  left_.erase(found);
  return value;
}

std::optional<Value> Arguments::Next(std::string_view name, bool colour_too) {
  if (auto value = Named(name)) return value;
  // Passes over colours without using them up: with a colour and then 3, this returns 3 and leaves
  // the colour for Colour.
  return TakePositional([&](bool is_colour) { return colour_too || !is_colour; });
}

Value Arguments::Required(std::string_view name) {
  if (auto value = Next(name)) return *value;
  throw Mistake("'" + statement_.word + "' needs its " + std::string(name));
}

std::optional<glm::vec3> Arguments::Colour() {
  auto value = Named("color");
  if (!value) value = TakePositional([](bool is_colour) { return is_colour; });
  return value ? std::optional(value->Colour()) : std::nullopt;
}

std::vector<std::pair<std::string, Value>> Arguments::Rest() {
  std::vector<std::pair<std::string, Value>> rest;
  // Named erases from `left_`, so the loop walks over a copy.
  for (const Entry& entry : std::vector(left_))
    if (!entry.value) rest.emplace_back(entry.argument->name, *Named(entry.argument->name));
  return rest;
}

void Arguments::ExpectAllUsed() const {
  if (left_.empty()) return;
  throw Mistake("'" + statement_.word + "' " +
                (left_[0].value ? "is given too many values" : "takes no '" + left_[0].argument->name + "'"));
}

}  // namespace marl::bake::model
