// The static script check: one pass over the statements of the script buffer, with a scanner
// of its own that never stops at malformed text (the runtime readers would report and end).
#include "script/script_check.h"

#include <algorithm>
#include <set>

#include "platform/encoding.h"
#include "script/command_table.h"
#include "script/labels.h"
#include "shell/engine.h"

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

class Checker {
 public:
  Checker(const Engine& engine, const std::function<bool(std::string_view)>& dataFileExists)
      : engine_(engine), text_(engine.script.buffer), dataFileExists_(dataFileExists) {}

  std::vector<CheckFinding> Run() {
    CollectUserCommands();
    position_ = 0;
    while (position_ < Size()) Line();
    for (int open : openLoops_) Report(open, "for without a matching next");
    return std::move(findings_);
  }

 private:
  int Size() const { return static_cast<int>(text_.size()); }
  char At(int p) const { return p < Size() ? text_[p] : '\0'; }
  char Here() const { return At(position_); }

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
    return AsciiLower(std::string_view(text_).substr(start, position_ - start));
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
    const std::string word = Word();
    if (word == "if" || word == "notif") {
      Conditions();
      return;
    }
    if (word == "for") {
      openLoops_.push_back(start);
    } else if (word == "next") {
      if (openLoops_.empty())
        Report(start, "next without a for before it");
      else
        openLoops_.pop_back();
    } else if (!userCommands_.contains(word) && !FindCommand(word, true)) {
      Report(start, "unknown command \"" + word + "\"");
    }
    Operands();
  }

  // Operands up to the end of the statement: labels and literal file names are checked; a line
  // that ends in a comma continues on the next line.
  void Operands() {
    bool operandStart = true;
    bool afterComma = false;
    while (position_ < Size()) {
      const char c = Here();
      if (c == '\n') {
        if (!afterComma) return;
        ++position_;
        continue;
      }
      if (c == ':' || c == ';') {
        if (c == ';') SkipToLineEnd();
        return;
      }
      if (c == ' ' || c == '\t') {
        ++position_;
        continue;
      }
      if (c == '"') {
        StringLiteral();
      } else if (c == '*' && operandStart) {
        LabelReference();
      } else {
        Step();
      }
      operandStart = c == ',';
      afterComma = c == ',';
    }
  }

  void StringLiteral() {
    const int start = ++position_;
    while (position_ < Size() && Here() != '"' && Here() != '\n') Step();
    const std::string_view literal(text_.data() + start, position_ - start);
    if (Here() == '"') ++position_;
    const std::string_view name = FileNameOf(literal);
    if (NamesDataFile(name) && !dataFileExists_(name))
      Report(start, "file not found: \"" + SjisToUtf8(name) + "\"");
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

  // The conditions of if/notif, joined by "&", then the statements they guard.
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
    // The guarded statements are the rest of the line, which the caller's loop reads: a line
    // of thousands of nested ifs needs no deeper stack than one.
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
  // Prefixes ("%", "$", "-", "?") are read in a loop, however many there are; the subscripts
  // of an element follow the innermost term.
  void Term() {
    bool element = false;
    SkipBlanks();
    for (char c = Here(); c == '%' || c == '$' || c == '-' || c == '?'; c = Here()) {
      element |= c == '?';
      ++position_;
      SkipBlanks();
    }
    BaseTerm();
    if (element)
      while (Here() == '[') Bracketed('[', ']');
  }

  void BaseTerm() {
    const char c = Here();
    if (c == '"') {
      StringLiteral();
    } else if (c == '(') {
      Bracketed('(', ')');
    } else if (IsWordByte(c)) {
      while (IsWordByte(Here())) ++position_;
    }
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
  const std::function<bool(std::string_view)>& dataFileExists_;
  int position_ = 0;
  std::set<std::string> userCommands_;
  std::vector<int> openLoops_;
  std::vector<CheckFinding> findings_;
};

}  // namespace

std::vector<CheckFinding> CheckScript(const Engine& engine,
                                      const std::function<bool(std::string_view)>& dataFileExists) {
  return Checker(engine, dataFileExists).Run();
}
