// State of the script engine core: the script text and cursor, variables, arrays, aliases,
// labels, the call stack, the user commands and the hook labels.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "script/operand_cache.h"
#include "script/script_hooks.h"
#include "script/statement_forms.h"

inline constexpr int kVariableCount = 4096;

class CommandTable;
struct CommandRow;
class NotifySocket;

// A remembered dispatch: the built-in command whose word starts at `offset`, and where its
// operands start. Valid while `generation` matches the script's.
struct CachedCommand {
  int offset = -1;
  int operands = 0;
  uint32_t generation = 0;
  bool defineMode = false;
  const CommandRow* row = nullptr;
  StatementForm form;  // the statement compiled, when it has a simple shape
};
inline constexpr size_t kCommandCacheSize = 4096;  // a power of two

struct Label {
  int offset = 0;    // where execution continues
  std::string name;  // lower case
};

// One declared array ?n: maximum subscripts per dimension, elements in row-major order.
struct ArrayVar {
  int number = 0;
  std::vector<int> sizes;  // the declared maximum subscript of each dimension
  std::vector<int32_t> elements;
};

// The limit pair set by `intlimit`; a maximum of -1 means no limit.
struct IntLimit {
  int32_t minimum = -1;
  int32_t maximum = -1;
};

template <typename Value>
struct AliasTable {
  std::vector<std::pair<std::string, Value>> entries;  // definition order
  std::unordered_map<std::string, int> index;          // name -> entry
};

// A list of names (labels passed, images shown) kept in upper case with "\" for "/".
struct NameLog {
  std::vector<std::string> entries;
  std::unordered_set<std::string> index;
};

// A label that a script event runs as a subroutine.
struct HookLabel {
  bool enabled = false;
  std::string label;  // without "*"
};

// What `OutputText` recorded when it ran the text-gosub routine, carried out by `texec`.
struct PendingTextAction {
  bool pending = false;
  int kind = 0;            // 0 for "@", 1 for "\"
  bool endedLine = false;  // the "@" was the last byte of its line
  bool operator==(const PendingTextAction&) const = default;
};

// What the script defines for the whole game: its labels, user commands, aliases, arrays,
// limits and hook labels. GameInit starts it afresh; a save holds the arrays' elements.
struct ScriptGameState {
  std::vector<Label> labels;                        // file order
  std::unordered_map<std::string, int> labelIndex;  // name -> index into labels
  std::vector<std::string> userCommands;            // `defsub` names, definition order
  std::unordered_set<std::string> userCommandIndex;
  std::array<IntLimit, kVariableCount> limits{};
  std::vector<int> limitedVars;             // numbers whose maximum is not -1, ascending
  std::vector<ArrayVar> arrays;             // declaration order
  std::unordered_map<int, int> arrayIndex;  // array number -> index into arrays
  AliasTable<int32_t> numAliases;
  AliasTable<std::string> strAliases;
  bool globalOn = false;  // `globalon`: write the global variables at shut-down
  HookLabel textGosub, pretextGosub, loadGosub;
  bool zenkakko = false;        // a text line starting with "【" is a tag for the pretext hook
  std::string rightClickLabel;  // `rgosub`
};

// Where a run is: RestartFromStart starts it afresh; a save holds the call stack.
struct ScriptRunState {
  std::vector<int> callStack;  // depth = size; at most 1000 slots
  PendingTextAction pendingText;
  bool waitResume = false;  // a right-click routine interrupted a wait; `return` re-enters it
  bool interruptedPageWait = false;  // that wait was a page wait ("\"), else a click wait
  bool operator==(const ScriptRunState&) const = default;
};

// What the executor does between statements only while a subsystem asks for it: each bit is set
// by whoever arms or turns on the thing, and the fast paths run while none is set.
enum class SlowPath : uint32_t {
  Traps = 1u << 0,        // a click or timer trap is armed
  ReadHistory = 1u << 1,  // the read history is kept (`kidokuskip`)
  LabelLog = 1u << 2,     // the labels passed are logged (`labellog`)
};

struct ScriptState {
  // The whole script, Shift-JIS; std::string keeps a NUL after the last byte.
  std::string buffer;
  int cursor = 0;
  std::array<int, 100> fileEnds{};  // offset of the line feed appended after file i
  bool plainText = false;           // read from numbered text files, not a packed file
  int globalBoundary = 200;         // first global NumVar/StrVar number

  ScriptGameState game;
  ScriptRunState run;

  // Variables: local ones (below the boundary) are cleared with every run, global ones last
  // the process and go to "gloval.sav"; a save holds the local ones.
  std::array<int32_t, kVariableCount> numVars{};
  std::array<std::string, kVariableCount> strVars;
  // The result of the last command that reports one (dialogs, plug-ins), read by `getret`.
  int32_t returnValue = 0;
  std::string returnText;

  NameLog labelLog;  // labels passed
  NameLog fileLog;   // image files shown (added to by the file access layer)

  // Every built-in command, the application's table, and the work handed to the subsystems
  // above (both set when the engine is made).
  const CommandTable* commands = nullptr;
  ScriptHooks hooks;
  uint32_t slowPaths = 0;  // SlowPath bits
  // Command words already looked up, by position; a new script, a `defsub` or a rewrite of the
  // script text starts a new generation.
  std::vector<CachedCommand> commandCache = std::vector<CachedCommand>(kCommandCacheSize);
  uint32_t commandCacheGeneration = 1;
  // Operands already read, by position, in the same generation as the commands.
  std::vector<CachedOperand> operandCache = std::vector<CachedOperand>(kOperandCacheSize);
  // Off: nothing is remembered, every statement is read from its text as the first time
  // (comparing runs with and without the memory above). Set before a game runs.
  bool rememberStatements = true;

  bool defineEnded = false;  // set by `game`
  bool defineMode = false;   // the executor runs the *define block
  int operandNesting = 0;    // operands being read inside one another
  // The built-in command dispatched last, named in errors about its operands.
  std::string_view runningCommand;

  // Where programs started by `winexec` post their numbers; created with the first one.
  std::shared_ptr<NotifySocket> notifySocket;
};

inline bool HasSlowPath(const ScriptState& script, SlowPath path) {
  return (script.slowPaths & static_cast<uint32_t>(path)) != 0;
}

inline void SetSlowPath(ScriptState& script, SlowPath path, bool on) {
  const uint32_t bit = static_cast<uint32_t>(path);
  script.slowPaths = on ? script.slowPaths | bit : script.slowPaths & ~bit;
}
