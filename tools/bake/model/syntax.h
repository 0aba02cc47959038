// The written form of a model recipe (see docs/models.md), parsed into statements and expressions.
#pragma once

#include <filesystem>
#include <glm/vec3.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace marl::bake::model {

// A mistake in a statement. Whoever runs the statement adds the file and line.
struct Mistake : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Expr {
  enum class Kind {
    kNumber,
    kColour,
    kText,
    kName,
    kVector,
    kList,
    kEach,      // [operands[0] for text in operands[1]]
    kOperator,  // `text` with one or two operands
    kCall,
  };
  Kind kind = Kind::kNumber;
  glm::vec3 literal{0};
  std::string text;
  std::vector<Expr> operands;
};

struct Argument {
  std::string name;           // Empty when given by position.
  std::optional<Expr> value;  // Absent only for a part's parameter without a default.
};

struct Statement {
  std::filesystem::path file;
  int line = 0;
  std::string word;
  std::string subject;  // The name that `let`, `for` or `part` introduces.
  std::vector<Argument> arguments;
  std::vector<Statement> block;
  std::vector<Statement> otherwise;
};
using Block = std::vector<Statement>;

// Throws SourceError.
Block ParseRecipe(std::string_view text, const std::filesystem::path& file);

}  // namespace marl::bake::model
