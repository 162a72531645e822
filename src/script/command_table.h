// The command table: every built-in command is one row (name, define-only or not, handler, the
// shape of its operands). Each subsystem lists its own rows in its commands file; the dispatcher
// looks words up here, and the script check reads statements against the shapes.
#pragma once

#include <span>
#include <string_view>

struct Engine;

// The operands a command reads, one letter an operand (the commas between them implied):
//   n  a number                s  a string              l  a label: *name, or a string "*name"
//   v  a numeric variable      t  a string variable     x  a numeric or a string variable
//   c  a colour: #rrggbb, or a string holding one       a  any operand (a word such as off)
//   e  an effect: its number, or a type, a duration and a mask picture ("n[n[s]]")
//   p  a sprite's picture: its name, then x and y unless it names a layer ("*n")
//   [..] what follows may be left out   {..} once or more   ?  the rest is not checked
// "" is a command without operands. A malformed shape does not compile.
class OperandShape {
 public:
  consteval OperandShape(const char* text) : text_(text) {
    if (!WellFormed(text_)) throw "malformed operand shape";
  }
  constexpr std::string_view Text() const { return text_; }

 private:
  static constexpr bool WellFormed(std::string_view text) {
    constexpr std::string_view kLetters = "nslvtxcaep";
    char stack[16] = {};  // the brackets still open, innermost last
    size_t depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (c == '?') return i + 1 == text.size() && depth == 0;
      if (c == '[' || c == '{') {
        if (depth == sizeof stack) return false;
        stack[depth++] = c;
      } else if (c == ']' || c == '}') {
        if (depth == 0 || stack[depth - 1] != (c == ']' ? '[' : '{')) return false;
        if (text[i - 1] == '[' || text[i - 1] == '{') return false;
        --depth;
      } else if (kLetters.find(c) == std::string_view::npos) {
        return false;
      }
    }
    return depth == 0;
  }
  std::string_view text_;
};

// A handler reads its operands at the script cursor and changes Engine state.
using CommandHandler = void (*)(Engine&);

struct CommandRow {
  std::string_view name;  // lower case
  bool defineOnly;        // recognised only while the *define block runs
  CommandHandler handler;
  OperandShape operands;
};

std::span<const CommandRow> ShellCommands();
std::span<const CommandRow> ScriptCommands();
std::span<const CommandRow> TextCommands();
std::span<const CommandRow> GraphicsCommands();
std::span<const CommandRow> ArchiveCommands();
std::span<const CommandRow> SoundCommands();
std::span<const CommandRow> UiCommands();
std::span<const CommandRow> SaveCommands();
std::span<const CommandRow> PluginCommands();

// Every subsystem's rows under the name of its source folder, in lookup order.
struct CommandGroup {
  std::string_view subsystem;
  std::span<const CommandRow> rows;
};
std::span<const CommandGroup> CommandGroups();

// The row for a command word, or null. Define-only rows are found only in define mode; where two
// rows share a name, the first listed wins.
const CommandRow* FindCommand(std::string_view word, bool defineMode);
