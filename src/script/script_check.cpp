// The static script check: one pass over the statements of the script buffer, with a scanner
// of its own that never stops at malformed text (the runtime readers would report and end).
#include "script/script_check.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>

#include "kernel/engine.h"
#include "platform/encoding.h"
#include "script/command_table.h"
#include "script/labels.h"
#include "script/operand_shape.h"
#include "script/script_state.h"

namespace {

// Extensions of the pictures, sounds and movies whose literal names are checked.
constexpr std::string_view kDataExtensions[] = {
    ".bmp",  ".jpg", ".jpeg", ".gif",  ".png", ".spb", ".wav", ".ogg",  ".mp3", ".mid",
    ".midi", ".avi", ".mpg",  ".mpeg", ".mp4", ".wmv", ".ogv", ".webm", ".mkv"};

bool IsWordStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsWordByte(char c) {
  return IsWordStart(c) || (c >= '0' && c <= '9');
}

bool NamesDataFile(std::string_view name) {
  const std::string lower = AsciiLower(name);
  for (std::string_view extension : kDataExtensions)
    if (lower.size() > extension.size() && lower.ends_with(extension)) return true;
  return false;
}

// The file name inside a picture name with a tag or filter block: the text after its ";".
std::string_view FileNameOf(std::string_view literal) {
  const size_t semicolon = literal.rfind(';');
  return semicolon == std::string_view::npos ? literal : literal.substr(semicolon + 1);
}

// Words that join the terms of an operand: the loop words of `for` and the modulo operator.
bool IsJoiningWord(std::string_view word) {
  return word == "to" || word == "step" || word == "mod";
}

// The first byte of a term written in ASCII: a number, a variable, a string, an array, a
// colour, a word or a bracket.
bool StartsTerm(char c) {
  return IsWordByte(c) || c == '%' || c == '$' || c == '"' || c == '?' || c == '#' || c == '(';
}

// Effects 0 and 1 need no `effect` line.
constexpr int kBuiltInEffects = 2;

// The voice shorthands the dispatcher plays for words it does not know: prefix, extension.
struct VoiceShorthandForm {
  std::string_view prefix;
  std::string_view extension;
};
constexpr VoiceShorthandForm kVoiceShorthands[] = {{"dv", ".wav"}, {"mv", ".mp3"}, {"v", ".wav"}};

// One operand of a statement: where it starts and what it was, when it was a single term.
struct Operand {
  int start = 0;
  std::string_view literal{};  // a number literal, or a string literal's text
  bool isString = false;
  bool isNumber = false;
  int terms = 0;
};

// What the operand's first term is, by its first byte.
OperandKind KindOf(char first) {
  switch (first) {
    case '"':
      return OperandKind::StringLiteral;
    case '$':
      return OperandKind::StringVariable;
    case '*':
      return OperandKind::Label;
    case '#':
      return OperandKind::Colour;
    case '%':
    case '?':
      return OperandKind::NumberVariable;
    case '-':
      return OperandKind::NumberLiteral;
    default:
      return first >= '0' && first <= '9' ? OperandKind::NumberLiteral : OperandKind::Other;
  }
}

class Checker {
 public:
  Checker(const Engine& engine, const DataFileProblem& dataFileProblem)
      : engine_(engine), text_(engine.script.buffer), dataFileProblem_(dataFileProblem) {}

  std::vector<CheckFinding> Run() {
    if (text_.find_first_not_of(" \t\r\n\x1a") == std::string::npos) {
      Report(0, "the script is empty");
      return std::move(findings_);
    }
    if (LooksLikeUtf8Japanese(text_))
      Report(FirstNonAscii(),
             "the script is saved as UTF-8, but scripts are Shift-JIS: convert it with "
             "iconv -f UTF-8 -t CP932");
    CollectUserCommands();
    position_ = 0;
    while (position_ < Size()) Line();
    for (int open : openLoops_) Report(open, "for without a matching next");
    for (const auto& [position, number] : effectUses_)
      if (number >= kBuiltInEffects && !definedEffects_.contains(number))
        Report(position, "effect " + std::to_string(number) + " is not defined by an effect line");
    std::stable_sort(
        findings_.begin(), findings_.end(),
        [](const CheckFinding& a, const CheckFinding& b) { return a.position < b.position; });
    return std::move(findings_);
  }

 private:
  int Size() const { return static_cast<int>(text_.size()); }
  char At(int p) const { return p < Size() ? text_[p] : '\0'; }
  char Here() const { return At(position_); }
  std::string_view Span(int from, int to) const {
    return std::string_view(text_).substr(from, to - from);
  }

  int FirstNonAscii() const {
    for (int p = 0; p < Size(); ++p)
      if (static_cast<uint8_t>(text_[p]) >= 0x80) return p;
    return 0;
  }

  void Report(int position, std::string message) {
    findings_.push_back({position, std::move(message)});
  }

  void SkipBlanks() {
    while (Here() == ' ' || Here() == '\t') ++position_;
  }
  void SkipToLineEnd() {
    while (position_ < Size() && Here() != '\n') ++position_;
  }
  // One character, stepping over both bytes of a Shift-JIS character.
  // A lead byte at the very end steps only to the end.
  void Step() {
    position_ =
        std::min(Size(), position_ + (IsSjisLeadByte(static_cast<uint8_t>(Here())) ? 2 : 1));
  }

  std::string Word() {
    const int start = position_;
    while (IsWordByte(Here())) ++position_;
    return AsciiLower(Span(start, position_));
  }

  // `defsub` names anywhere in the script: the user commands.
  void CollectUserCommands() {
    for (size_t p = text_.find("defsub"); p != std::string::npos; p = text_.find("defsub", p + 1)) {
      if (p > 0 && IsWordByte(text_[p - 1])) continue;
      position_ = static_cast<int>(p + 6);
      if (Here() != ' ' && Here() != '\t') continue;
      SkipBlanks();
      userCommands_.insert(Word());
    }
  }

  // A line: a label line, a comment, text, or statements separated by ":".
  void Line() {
    SkipBlanks();
    const char first = Here();
    if (first == '*' || first == ';' || !(IsWordStart(first) || first == ':' || first == '~')) {
      SkipToLineEnd();  // labels, comments and text lines hold no commands
    } else {
      Statements();
    }
    if (Here() == '\n') ++position_;
  }

  // The statements of a line; those an if guards are the rest of its line, read on here.
  void Statements() {
    while (position_ < Size() && Here() != '\n') {
      SkipBlanks();
      if (Here() == ':' || Here() == '~') {
        ++position_;
      } else if (IsWordStart(Here())) {
        Command();
      } else {
        SkipToLineEnd();  // text after commands on the same line
      }
    }
  }

  void Command() {
    const int start = position_;
    std::string word = Word();
    if (word == "if" || word == "notif") {
      Conditions();
      return;
    }
    const bool builtIn = word.starts_with('_');
    if (builtIn) word.erase(0, 1);
    if (word == "for") {
      openLoops_.push_back(start);
      LoopOperands();
      return;
    }
    if (word == "next") {
      if (openLoops_.empty())
        Report(start, "next without a for before it");
      else
        openLoops_.pop_back();
    }
    const CommandRow* row = builtIn || !userCommands_.contains(word)
                                ? engine_.script.commands->Find(word, true)
                                : nullptr;
    if (!row && (builtIn || !userCommands_.contains(word)) && !VoiceShorthand(start, word))
      Report(start, "unknown command \"" + word + "\"");
    commaMissing_ = false;
    const std::vector<Operand> operands = Operands();
    if (word == "effect" && !operands.empty() && operands[0].isNumber)
      definedEffects_.insert(std::atoi(std::string(operands[0].literal).c_str()));
    if (word == "arc") pluginArchives_ = true;
    if (row && !commaMissing_) CheckShape(start, word, row->operands.Text(), operands);
  }

  // A word the dispatcher plays as a voice: its file must exist like any other.
  bool VoiceShorthand(int start, std::string_view word) {
    for (const VoiceShorthandForm& form : kVoiceShorthands) {
      if (!word.starts_with(form.prefix) || word.size() == form.prefix.size()) continue;
      const std::string_view written =
          Span(start + static_cast<int>(form.prefix.size()), position_);
      const std::string file = "voice\\" + std::string(written) + std::string(form.extension);
      if (const std::string problem = dataFileProblem_(file, pluginArchives_); !problem.empty())
        Report(start, problem);
      return true;
    }
    return false;
  }

  // The operands against the shape the command reads: one missing, one of the wrong kind, or
  // some left over (the script would show them as text); and the effect numbers among them.
  void CheckShape(int start, std::string_view word, std::string_view shape,
                  const std::vector<Operand>& operands) {
    std::vector<WrittenOperand> written;
    for (const Operand& operand : operands)
      written.push_back(
          {KindOf(At(operand.start)), operand.isString && operand.literal.starts_with('*')});
    const ShapeMatch match = MatchShape(shape, written);
    for (size_t index : match.effectNumbers)
      if (operands[index].isNumber)
        effectUses_.emplace_back(operands[index].start,
                                 std::atoi(std::string(operands[index].literal).c_str()));
    if (!match.mismatch) return;
    const ShapeMismatch& mismatch = *match.mismatch;
    const std::string command = "\"" + std::string(word) + "\"";
    const std::string expected(OperandDescription(mismatch.expected));
    switch (mismatch.fault) {
      case ShapeMismatch::Fault::Missing:
        Report(start, command + " is missing an operand: " + expected);
        break;
      case ShapeMismatch::Fault::WrongKind: {
        const int at = operands[mismatch.operand].start;
        Report(at, command + " reads " + expected + " here, not " + TermTextAt(at));
        break;
      }
      case ShapeMismatch::Fault::LeftOver:
        Report(operands[mismatch.operand].start,
               "operands left over after " + command + " has read its own are shown as text");
        break;
    }
  }

  // `for %v = start to end [step s]`: its words are part of it.
  void LoopOperands() {
    while (position_ < Size() && Here() != '\n' && Here() != ':' && Here() != ';') {
      if (Here() == '*')
        LabelReference();
      else
        Step();
    }
  }

  // Operands up to the end of the statement (or the text that follows it on the line), split at the
  // commas: labels and literal file names are checked, and two terms with only blanks between them
  // are a missing comma. A line that ends in a comma continues on the next line.
  std::vector<Operand> Operands() {
    std::vector<Operand> operands;
    bool expectTerm = true;       // at the start, after a comma or an operator
    bool blankAfterTerm = false;  // blanks since the last term
    bool lastWasString = false;
    bool afterComma = false;
    bool newOperand = true;
    while (position_ < Size()) {
      const char c = Here();
      if (c == '\n') {
        if (!afterComma) break;
        ++position_;
        continue;
      }
      if (c == ':' || c == ';') {
        if (c == ';') SkipToLineEnd();
        break;
      }
      if (static_cast<uint8_t>(c) >= 0x80) break;  // text after the command, shown as such
      if (c == ' ' || c == '\t' || c == '\r') {
        blankAfterTerm = !expectTerm;
        ++position_;
        continue;
      }
      afterComma = false;
      if (c == ',') {
        ++position_;
        expectTerm = afterComma = newOperand = true;
        blankAfterTerm = false;
        continue;
      }
      if (c == '*' && (expectTerm || (blankAfterTerm && lastWasString))) {
        if (!expectTerm) {
          ReportMissingComma();
          newOperand = true;
        }
        NewTerm(operands, newOperand, position_);
        LabelReference();
        lastWasString = true;  // a label is no number to multiply
        expectTerm = blankAfterTerm = false;
        continue;
      }
      if (!expectTerm && blankAfterTerm && StartsTerm(c)) {
        const int save = position_;
        if (IsJoiningWord(Word())) {
          expectTerm = true;
          blankAfterTerm = false;
          continue;
        }
        position_ = save;
        ReportMissingComma();
        newOperand = true;
      }
      if (!StartsTerm(c) && c != '-' && static_cast<uint8_t>(c) < 0x80) {  // an operator
        Step();
        expectTerm = true;
        blankAfterTerm = false;
        continue;
      }
      if (c == '-' && !expectTerm) {
        ++position_;
        expectTerm = true;
        blankAfterTerm = false;
        continue;
      }
      Operand& operand = NewTerm(operands, newOperand, position_);
      lastWasString = c == '"';
      Term(operand);
      expectTerm = blankAfterTerm = false;
    }
    return operands;
  }

  void ReportMissingComma() {
    Report(position_, "missing comma before " + TermTextAt(position_));
    commaMissing_ = true;
  }

  // The term that starts at `from`, as the report shows it.
  std::string TermTextAt(int from) const {
    int end = from + 1;
    while (end < Size() && !std::strchr(" \t\r\n,:;", text_[end])) ++end;
    return "\"" + SjisToUtf8(Span(from, std::min(end, from + 24))) + "\"";
  }

  // The term that starts here joins the last operand, or starts one after a comma, at the start
  // of the list and after a missing comma.
  static Operand& NewTerm(std::vector<Operand>& operands, bool& newOperand, int position) {
    if (newOperand || operands.empty()) operands.push_back({position});
    newOperand = false;
    ++operands.back().terms;
    return operands.back();
  }

  // One term of an operand, noting a lone number or string literal.
  void Term(Operand& operand) {
    const int start = position_;
    const char c = Here();
    if (c == '"') {
      const std::string_view literal = StringLiteral();
      operand.isString = operand.terms == 1;
      operand.literal = literal;
      return;
    }
    Term();
    if (operand.terms == 1 && c >= '0' && c <= '9') {
      operand.isNumber = true;
      operand.literal = Span(start, position_);
    }
  }

  std::string_view StringLiteral() {
    const int start = ++position_;
    while (position_ < Size() && Here() != '"' && Here() != '\n') Step();
    const std::string_view literal(text_.data() + start, position_ - start);
    if (Here() == '"') ++position_;
    const std::string_view name = FileNameOf(literal);
    if (NamesDataFile(name))
      if (const std::string problem = dataFileProblem_(name, pluginArchives_); !problem.empty())
        Report(start, problem);
    return literal;
  }

  void LabelReference() {
    const int start = position_++;
    std::string name;
    while (IsWordByte(Here()) || IsSjisLeadByte(static_cast<uint8_t>(Here()))) {
      const int from = position_;
      Step();
      name.append(text_, from, position_ - from);
    }
    if (!name.empty() && !LabelExists(engine_, name))
      Report(start, "label *" + SjisToUtf8(name) + " does not exist");
  }

  // The conditions of if/notif, joined by "&"; the statements they guard follow on the line.
  void Conditions() {
    do {
      while (Here() == '&') ++position_;
      SkipBlanks();
      const int save = position_;
      const std::string word = Word();
      if (word == "fchk") {
        SkipBlanks();
        Term();
      } else if (word == "lchk") {
        SkipBlanks();
        if (Here() == '*')
          LabelReference();
        else
          Term();
      } else {
        position_ = save;
        Expression();
        while (Here() == '=' || Here() == '!' || Here() == '<' || Here() == '>') ++position_;
        Expression();
      }
      SkipBlanks();
    } while (Here() == '&');
  }

  // An expression: terms joined by arithmetic operators.
  void Expression() {
    for (;;) {
      SkipBlanks();
      Term();
      SkipBlanks();
      const char c = Here();
      if (c == '+' || c == '-' || c == '*' || c == '/') {
        ++position_;
      } else if (text_.compare(position_, 3, "mod") == 0 && !IsWordByte(At(position_ + 3))) {
        position_ += 3;
      } else {
        return;
      }
    }
  }

  // One term: a literal, a variable, an array element, an alias or a parenthesised expression.
  // Prefixes (%, $, ?, -) are read in a loop, so no run of them can exhaust the stack.
  void Term() {
    SkipBlanks();
    bool array = false;
    while (Here() == '%' || Here() == '$' || Here() == '-' || Here() == '?') {
      array = array || Here() == '?';
      ++position_;
      SkipBlanks();
    }
    const char c = Here();
    if (c == '"') {
      StringLiteral();
    } else if (c == '(') {
      Bracketed('(', ')');
    } else if (c == '#') {
      ++position_;
      while (IsWordByte(Here())) ++position_;
    } else if (IsWordByte(c)) {
      while (IsWordByte(Here())) ++position_;
    } else if (static_cast<uint8_t>(c) >= 0x80) {
      while (position_ < Size() && static_cast<uint8_t>(Here()) >= 0x80) Step();
    }
    if (array)
      while (Here() == '[') Bracketed('[', ']');
  }

  void Bracketed(char open, char close) {
    int depth = 0;
    while (position_ < Size() && Here() != '\n') {
      if (Here() == open) ++depth;
      if (Here() == close && --depth == 0) {
        ++position_;
        return;
      }
      Step();
    }
  }

  const Engine& engine_;
  const std::string& text_;
  const DataFileProblem& dataFileProblem_;
  int position_ = 0;
  std::set<std::string> userCommands_;
  bool commaMissing_ = false;    // in the statement being read
  bool pluginArchives_ = false;  // an `arc` line came before
  std::vector<int> openLoops_;
  std::set<int> definedEffects_;
  std::vector<std::pair<int, int>> effectUses_;  // position, effect number
  std::vector<CheckFinding> findings_;
};

}  // namespace

std::vector<CheckFinding> CheckScript(const Engine& engine,
                                      const DataFileProblem& dataFileProblem) {
  return Checker(engine, dataFileProblem).Run();
}
