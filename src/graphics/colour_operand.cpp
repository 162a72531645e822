/*
 * Turns "#rrggbb" into 0xRRGGBB. The first character after the spaces decides the path: a "#" is
 * parsed in place and the script cursor moved on, while anything else is read as a string that
 * must begin with such a colour.
 */
#include "graphics/colour_operand.h"

#include <optional>
#include <string>

#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "script/lexer.h"
#include "script/script_state.h"

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<uint32_t> ColourAtStart(std::string_view text) {
  if (text.size() < 7 || text[0] != '#') return std::nullopt;
  uint32_t colour = 0;
  for (char c : text.substr(1, 6)) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    // Each digit pushes the earlier ones up four bits, so red ends highest: "#75fe1b" gives
    // 0x75fe1b.
    colour = colour << 4 | static_cast<uint32_t>(digit);
  }
  return colour;
}

uint32_t ReadBareColour(Engine& engine) {
  ScriptState& script = engine.script;
  const uint32_t colour = ParseColour(engine, script.buffer.c_str() + script.cursor + 1);
  // Steps over the "#" and its six digits.
  script.cursor += 7;
  return colour;
}

uint32_t ReadColourOperand(Engine& engine) {
  if (SkipSpaces(engine) == '#') {
    const uint32_t colour = ReadBareColour(engine);
    SkipSpaces(engine);
    return colour;
  }
  std::string operand;
  ReadString(engine, operand);
  if (const auto colour = ColourAtStart(operand)) return *colour;
  ErrorBox(engine, kSyntaxErrorCaption,
           "カラー指定が間違っています。HTMLと同じ形式（例：#75fe1b）で指定してください。");
}
