#include "script/operand_shape.h"

namespace {

bool Fits(char letter, OperandKind kind) {
  using enum OperandKind;
  if (kind == Other) return true;
  switch (letter) {
    case 'n':
    case 'e':
      return kind == NumberLiteral || kind == NumberVariable;
    case 's':
    case 'p':
      return kind == StringLiteral || kind == StringVariable;
    case 'l':
      return kind == Label || kind == StringLiteral || kind == StringVariable;
    case 'v':
      return kind == NumberVariable;
    case 't':
      return kind == StringVariable;
    case 'x':
      return kind == NumberVariable || kind == StringVariable;
    case 'c':
      return kind == Colour || kind == StringLiteral || kind == StringVariable;
    default:  // 'a'
      return true;
  }
}

// The position just after the bracket that closes the one at `open`.
size_t AfterClosing(std::string_view shape, size_t open) {
  int depth = 0;
  for (size_t i = open; i < shape.size(); ++i) {
    if (shape[i] == '[' || shape[i] == '{') ++depth;
    if ((shape[i] == ']' || shape[i] == '}') && --depth == 0) return i + 1;
  }
  return shape.size();
}

class Matcher {
 public:
  explicit Matcher(std::span<const WrittenOperand> operands) : operands_(operands) {}

  ShapeMatch Run(std::string_view shape) {
    Sequence(shape);
    if (!result_.mismatch && next_ < operands_.size())
      result_.mismatch = ShapeMismatch{ShapeMismatch::Fault::LeftOver, next_, 0};
    return std::move(result_);
  }

 private:
  bool Failed() const { return result_.mismatch.has_value(); }
  bool OperandsLeft() const { return next_ < operands_.size(); }

  // The items of a shape (or of a bracket's inside), in order, until one fails. Brackets nest
  // only as deep as the compile-time shapes, so the recursion is bounded.
  void Sequence(std::string_view shape) {
    for (size_t i = 0; i < shape.size() && !Failed();) {
      const char c = shape[i];
      if (c == '?') {
        next_ = operands_.size();
        return;
      }
      if (c == '[' || c == '{') {
        const size_t after = AfterClosing(shape, i);
        const std::string_view inside = shape.substr(i + 1, after - i - 2);
        if (c == '{' || OperandsLeft()) Sequence(inside);
        if (c == '{')
          while (OperandsLeft() && !Failed()) Sequence(inside);
        i = after;
        continue;
      }
      Letter(c);
      ++i;
    }
  }

  void Letter(char letter) {
    if (!Take(letter)) return;
    if (letter == 'e' && OperandsLeft()) {  // a type with its duration and mask picture
      if (Take('n') && OperandsLeft()) Take('s');
      return;
    }
    if (letter == 'e') result_.effectNumbers.push_back(next_ - 1);
    if (letter == 'p' && !operands_[next_ - 1].namesLayer && Take('n')) Take('n');
  }

  // Reads one operand of the letter's kind; false (and the mismatch noted) when there is none
  // or it is of another kind.
  bool Take(char letter) {
    using Fault = ShapeMismatch::Fault;
    if (!OperandsLeft()) {
      result_.mismatch = ShapeMismatch{Fault::Missing, next_, letter};
      return false;
    }
    if (!Fits(letter, operands_[next_].kind)) {
      result_.mismatch = ShapeMismatch{Fault::WrongKind, next_, letter};
      return false;
    }
    ++next_;
    return true;
  }

  std::span<const WrittenOperand> operands_;
  size_t next_ = 0;
  ShapeMatch result_;
};

}  // namespace

ShapeMatch MatchShape(std::string_view shape, std::span<const WrittenOperand> operands) {
  return Matcher(operands).Run(shape);
}

std::string_view OperandDescription(char letter) {
  switch (letter) {
    case 'n':
      return "a number";
    case 's':
      return "a string";
    case 'l':
      return "a label";
    case 'v':
      return "a numeric variable";
    case 't':
      return "a string variable";
    case 'x':
      return "a numeric or string variable";
    case 'c':
      return "a colour";
    case 'e':
      return "an effect number";
    case 'p':
      return "a picture";
    default:
      return "a value";
  }
}
