/*
 * Turns recipe text into a tree of statements and expressions in two passes. Tokenise cuts the
 * whole text into tokens that remember their line and whether white space came before them; Parser
 * then walks these by recursive descent, one method for each grammar level. Spacing carries
 * meaning, since arguments stand side by side without commas: it decides between a call and two
 * arguments, or between subtraction and a negative number. The first mistake throws a SourceError
 * with its line.
 */
#include "tools/bake/model/syntax.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "tools/bake/job.h"

namespace marl::bake::model {
namespace {

struct Token {
  enum class Kind { kEnd, kBreak, kNumber, kColour, kText, kName, kSign };
  Kind kind = Kind::kEnd;
  std::string text;
  int line = 0;
  bool spaced = false;  // White space comes before it.
};

// The cast matters because isalnum is undefined for negative values, which a plain char can hold.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::vector<Token> Tokenise(std::string_view text, const std::filesystem::path& file) {
  std::vector<Token> tokens;
  std::vector<int> open_brackets;  // Their lines. Inside brackets a statement runs on.
  int line = 1;
  bool spaced = true;
  size_t at = 0;
  // Past the end this gives '\0', which the conditions handed to span refuse, so scanning stops
  // there without a separate bounds check.
  auto peek = [&](size_t ahead) { return at + ahead < text.size() ? text[at + ahead] : '\0'; };
  auto span = [&](size_t from, auto accepts) {
    while (accepts(peek(from))) ++from;
    return from;
  };
  // `trim` drops that many characters from both ends of the stored text, though `at` still moves
  // by the full length. A quoted text uses it to lose its quotes.
  auto take = [&](Token::Kind kind, size_t length, size_t trim = 0) {
    tokens.push_back({kind, std::string(text.substr(at + trim, length - 2 * trim)), line, spaced});
    at += length;
    spaced = false;
  };
  while (at < text.size()) {
    const char c = peek(0);
    if (c == '/' && peek(1) == '/') {
      // Stops short of the line break, which must still end the statement.
      at += span(0, [](char k) { return k && k != '\n'; });
    } else if (c == '\n' && open_brackets.empty()) {
      // Taken before the line is counted, so the break belongs to the line it ends.
      take(Token::Kind::kBreak, 1);
      ++line;
    } else if (c == ';') {
      take(Token::Kind::kBreak, 1);
    } else if (c == '\\' && peek(1) == '\n') {
      // A backslash at the end of a line joins it to the next, and counts as white space.
      at += 2;
      ++line;
      spaced = true;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      line += c == '\n';
      ++at;
      spaced = true;
    } else if (IsDigit(c) || (c == '.' && IsDigit(peek(1)))) {
      // Takes any run of digits and dots, so "1.2.3" is one token, which Primary later refuses. A
      // minus sign is left as a separate token.
      take(Token::Kind::kNumber, span(0, [](char k) { return IsDigit(k) || k == '.'; }));
    } else if (c == '#') {
      take(Token::Kind::kColour, span(1, IsWordChar));
    } else if (c == '"') {
      const size_t end = span(1, [](char k) { return k && k != '"' && k != '\n'; });
      if (peek(end) != '"') throw SourceError(file, line, "a text lacks its closing quote");
      take(Token::Kind::kText, end + 1, 1);
    } else if (IsWordChar(c)) {
      take(Token::Kind::kName, span(0, IsWordChar));
    } else {
      if (c == '(' || c == '[') open_brackets.push_back(line);
      // A closer without an opener passes here and is left to the parser, as is a pair of
      // differing kinds.
      if ((c == ')' || c == ']') && !open_brackets.empty()) open_brackets.pop_back();
      // find gives a huge value for characters outside the set, so just "<=", ">=", "==" and "!="
      // become two-character signs.
      take(Token::Kind::kSign, peek(1) == '=' && std::string_view("<>=!").find(c) < 4 ? 2 : 1);
    }
  }
  if (!open_brackets.empty()) throw SourceError(file, open_brackets[0], "a bracket is never closed");
  // The closing token lets Peek clamp to the last element instead of running off the end. Its text
  // is worded for error messages.
  tokens.push_back({Token::Kind::kEnd, "the end of the file", line, true});
  return tokens;
}

// From the loosest binding to the tightest.
const std::vector<std::vector<std::string_view>> kOperatorLevels = {
    {":"}, {"or"}, {"and"}, {"<", ">", "<=", ">=", "==", "!="}, {"+", "-"}, {"*", "/", "%"}};
// Index of the comparison row above, where Binary handles "not". It must follow if rows are added
// or moved.
constexpr size_t kComparisonLevel = 3;

Expr Operator(std::string sign, std::vector<Expr> operands) {
  return {.kind = Expr::Kind::kOperator, .text = std::move(sign), .operands = std::move(operands)};
}

class Parser {
 public:
  Parser(std::string_view text, const std::filesystem::path& file) : file_(file), tokens_(Tokenise(text, file)) {}

  Block File() {
    Block block = Statements();
    if (Peek().kind != Token::Kind::kEnd) Fail("'}' closes nothing");
    return block;
  }

 private:
  const Token& Peek(size_t ahead = 0) const { return tokens_[std::min(at_ + ahead, tokens_.size() - 1)]; }
  // Quoted texts are excluded, so a text that reads "for" or "-" is not mistaken for a keyword or
  // sign.
  bool Sees(std::string_view text, size_t ahead = 0) const {
    return Peek(ahead).kind != Token::Kind::kText && Peek(ahead).text == text;
  }
  bool Accept(std::string_view text) { return Sees(text) && ++at_; }
  [[noreturn]] void Fail(const std::string& reason) const { throw SourceError(file_, Peek().line, reason); }
  [[noreturn]] void Expected(const std::string& what) const {
    Fail("expected " + what + ", found " + (Peek().text == "\n" ? "the end of the line" : "'" + Peek().text + "'"));
  }
  void Expect(const std::string& text) {
    if (!Accept(text)) Expected("'" + text + "'");
  }
  std::string Name() {
    if (Peek().kind != Token::Kind::kName) Expected("a name");
    return tokens_[at_++].text;
  }
  bool AtStatementEnd() const {
    return Peek().kind == Token::Kind::kEnd || Peek().kind == Token::Kind::kBreak || Sees("}");
  }

  // Stops at a "}" without consuming it. Braces then takes it as its own closer, while File
  // reports it as a stray.
  Block Statements() {
    Block block;
    while (true) {
      while (Peek().kind == Token::Kind::kBreak) ++at_;
      if (AtStatementEnd()) return block;
      block.push_back(OneStatement());
      if (!AtStatementEnd()) Expected("the end of the statement");
    }
  }

  Block Braces() {
    // Kept so that a missing "}" is reported where its block opens rather than at the end of the
    // file.
    const int line = Peek().line;
    Expect("{");
    Block block = Statements();
    if (!Accept("}")) throw SourceError(file_, line, "this '{' is never closed");
    return block;
  }

  Statement OneStatement() {
    // Initialisers run in order, so the line is read before Name moves on.
    Statement s{.file = file_, .line = Peek().line, .word = Name()};
    if (s.word == "let" || s.word == "for") {
      s.subject = Name();
      Expect(s.word == "let" ? "=" : "in");
      s.arguments.push_back({"", Enclosed()});
    } else if (s.word == "part") {
      s.subject = Name();
      if (Accept("(")) {
        // For "leg(length, width = 2)" the first parameter gets no value and the second gets 2. A
        // comma before the closing bracket is accepted.
        while (!Accept(")")) {
          s.arguments.push_back({Name(), std::nullopt});
          if (Accept("=")) s.arguments.back().value = Enclosed();
          if (!Sees(")")) Expect(",");
        }
      }
    } else {
      while (!AtStatementEnd() && !Sees("{")) {
        std::string name;
        // One token of lookahead tells a named argument from a positional one. "==" is a single
        // token, so "a == b" stays an expression.
        if (Sees("=", 1)) {
          name = Name();
          ++at_;
        }
        s.arguments.push_back({name, Binary(0)});
      }
    }
    if (Sees("{")) s.block = Braces();
    // "else" must follow the "}" on the same line, since a line break would already have ended the
    // statement. "else if" becomes a block holding one nested "if".
    if (s.word == "if" && Accept("else")) s.otherwise = Sees("if") ? Block{OneStatement()} : Braces();
    return s;
  }

  // An expression that no further argument can follow.
  Expr Enclosed() {
    // A count rather than a flag because brackets nest: after the index in "f(a[1] -b)" the call
    // is still enclosed, and the minus subtracts.
    ++enclosed_;
    Expr expr = Binary(0);
    --enclosed_;
    return expr;
  }

  // Each level reads its operands from the next tighter one. In "1 + 2 * 3" the "+" level asks the
  // "*" level for its right side and gets 2 * 3 whole. The loop groups to the left, so 8 - 3 - 2
  // is (8 - 3) - 2.
  Expr Binary(size_t level) {
    if (level == kOperatorLevels.size()) return Unary();
    // "not" covers a whole comparison but stops before "and": "not a == b" negates the comparison,
    // and "not a and b" negates just a.
    if (level == kComparisonLevel && Accept("not")) return Operator("not", {Binary(level)});
    Expr left = Binary(level + 1);
    while (std::ranges::any_of(kOperatorLevels[level], [&](auto sign) { return Sees(sign); })) {
      // Among arguments, "a -b" is two of them.
      if (!enclosed_ && Sees("-") && Peek().spaced && !Peek(1).spaced) break;
      std::string sign = tokens_[at_++].text;
      left = Operator(sign, {std::move(left), Binary(level + 1)});
    }
    return left;
  }

  Expr Unary() {
    if (Accept("-")) return Operator("negate", {Unary()});
    Expr expr = Primary();
    // An index or component must touch its value: "a[1]" is an element, "a [1]" two arguments. The
    // loop allows chains such as "a[1].x".
    while (!Peek().spaced) {
      Expr index;
      if (Accept("[")) {
        index = Enclosed();
        Expect("]");
      } else if (Accept(".")) {
        if (!Sees("x") && !Sees("y") && !Sees("z")) Expected("x, y or z");
        // Components become plain indices, so ".y" gives 'y' - 'x' = 1 and means the same as
        // "[1]".
        index.literal = glm::vec3(static_cast<float>(Name()[0] - 'x'));
      } else {
        break;
      }
      expr = Operator("[]", {std::move(expr), index});
    }
    return expr;
  }

  void Items(Expr& into, const std::string& closer) {
    while (!Accept(closer)) {
      into.operands.push_back(Enclosed());
      // After the first item of a list, "for" turns it into a kEach. The loop then reads the
      // source as the second operand, so no comma is expected here.
      if (into.kind == Expr::Kind::kList && into.operands.size() == 1 && Accept("for")) {
        into.kind = Expr::Kind::kEach;
        into.text = Name();
        Expect("in");
      } else if (!Sees(closer)) {
        Expect(",");
      }
    }
  }

  Expr Primary() {
    const Token& token = Peek();
    const char* end = token.text.data() + token.text.size();
    Expr expr;
    if (token.kind == Token::Kind::kNumber) {
      float number = 0;
      // The number must use up the whole token; "1.2.3" stops at its second dot and is refused.
      if (std::from_chars(token.text.data(), end, number).ptr != end) Expected("a number");
      expr.literal = glm::vec3(number);
      ++at_;
    } else if (token.kind == Token::Kind::kColour) {
      unsigned hex = 0;
      if (token.text.size() != 7 || std::from_chars(token.text.data() + 1, end, hex, 16).ptr != end)
        Expected("a colour like #ffaa00");
      // Each pair of hex digits becomes a channel from 0 to 1: #ffaa00 gives 1, 170 / 255 = 0.667
      // and 0.
      expr = {Expr::Kind::kColour, glm::vec3(hex >> 16, hex >> 8 & 255, hex & 255) / 255.f, {}, {}};
      ++at_;
    } else if (token.kind == Token::Kind::kText) {
      expr = {.kind = Expr::Kind::kText, .text = token.text};
      ++at_;
    } else if (token.kind == Token::Kind::kName) {
      expr = {.kind = Expr::Kind::kName, .text = Name()};
      if (!Peek().spaced && Accept("(")) {
        expr.kind = Expr::Kind::kCall;
        Items(expr, ")");
      }
    } else if (Accept("[")) {
      expr.kind = Expr::Kind::kList;
      Items(expr, "]");
    } else if (Accept("(")) {
      expr.kind = Expr::Kind::kVector;
      Items(expr, ")");
      // A single value in brackets is mere grouping, so "(a + b) * 2" yields no vector.
      if (expr.operands.size() == 1) return expr.operands[0];
      if (expr.operands.empty() || expr.operands.size() > 3) Fail("a vector has two or three numbers");
    } else {
      Expected("a value");
    }
    return expr;
  }

  std::filesystem::path file_;
  std::vector<Token> tokens_;
  size_t at_ = 0;
  int enclosed_ = 0;
};

}  // namespace

Block ParseRecipe(std::string_view text, const std::filesystem::path& file) { return Parser(text, file).File(); }

}  // namespace marl::bake::model
