// The arguments of one statement. Each is handed out once, so that what is left over is a mistake.
#pragma once

#include "tools/bake/model/expression.h"

namespace marl::bake::model {

class Arguments {
 public:
  Arguments(const Statement& statement, const Scope& scope);

  // By name only.
  std::optional<Value> Named(std::string_view name);
  float Number(std::string_view name, float usual);
  const Expr* Unevaluated(std::string_view name);

  // By name, or else the next one given by position. Colours given by position wait for `Colour`,
  // unless `colour_too` is set.
  std::optional<Value> Next(std::string_view name, bool colour_too = false);
  Value Required(std::string_view name);
  std::optional<glm::vec3> Colour();

  // All the named ones that are left.
  std::vector<std::pair<std::string, Value>> Rest();
  void ExpectAllUsed() const;

 private:
  struct Entry {
    const Argument* argument;
    std::optional<Value> value;  // Of those given by position.
  };
  template <class Test>
  std::optional<Value> TakePositional(Test test);

  const Statement& statement_;
  const Scope& scope_;
  std::vector<Entry> left_;
};

}  // namespace marl::bake::model
