// The command table: every built-in command is one row (name, define-only or not, handler, the
// shape of its operands). Each subsystem lists its own rows in its commands file and the
// application joins them into one table for the engine; the dispatcher looks words up in it, and
// the script check reads statements against the shapes.
#pragma once

#include <array>
#include <cstdint>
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

// A subsystem's rows under the name of its source folder.
struct CommandGroup {
  std::string_view subsystem;
  std::span<const CommandRow> rows;
};

// The groups in lookup order and an open-addressing index over all their names: the dispatcher
// looks up one word per command statement, so this lookup is on the interpreter's hottest path.
class CommandTable {
 public:
  explicit CommandTable(std::span<const CommandGroup> groups);

  std::span<const CommandGroup> Groups() const { return groups_; }
  // The row for a command word, or null. Define-only rows are found only in define mode; where
  // two rows share a name, the first listed wins.
  const CommandRow* Find(std::string_view word, bool defineMode) const;

 private:
  static constexpr size_t kSlots = 4096;  // a power of two, well above the number of commands
  struct Slot {
    std::string_view name;
    const CommandRow* defineOnly = nullptr;
    const CommandRow* everywhere = nullptr;
  };
  size_t SlotOf(std::string_view word) const;

  std::span<const CommandGroup> groups_;
  std::array<Slot, kSlots> slots_{};
};
