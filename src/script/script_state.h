// State of the script engine core: the script text and cursor, labels and the call stack.
#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

struct Label {
  int offset = 0;    // where execution continues
  std::string name;  // lower case
};

struct ScriptState {
  // The whole script, Shift-JIS; std::string keeps a NUL after the last byte.
  std::string buffer;
  int cursor = 0;
  std::array<int, 100> fileEnds{};  // offset of the line feed appended after file i
  bool plainText = false;           // read from numbered text files, not a packed file
  int globalBoundary = 200;         // first global NumVar/StrVar number

  std::vector<Label> labels;                        // file order
  std::unordered_map<std::string, int> labelIndex;  // name -> index into labels
  std::vector<int> callStack;                       // depth = size; at most 1000 slots
};
