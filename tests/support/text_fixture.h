// Text tests: a synthetic font with known glyph pixels, and an engine with screen surfaces set
// up for typing.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/font.h"
#include "support/test_game.h"

// Draws every character as the same set of white pixels (offsets from the drawing point) and
// remembers what it was asked to draw.
class TestFont : public FontRenderer {
 public:
  struct Call {
    std::string chars;
    int x, y;
    FontRequest font;
  };
  std::vector<std::pair<int, int>> pixels;  // empty: one full cell (2 x width by height)
  std::vector<Call> calls;

  void Draw(Surface& target, int x, int y, std::string_view sjis, const FontRequest& font) override;
};

struct TextEngine {
  TextEngine();
  Engine& engine() { return *test.engine; }
  // The typed page as recorded for the backlog, UTF-8.
  std::string Record();
  // The working folder while the engine lives: the files a long wait writes land here.
  ScratchDir dir;
  TestEngine test;
  std::shared_ptr<TestFont> font = std::make_shared<TestFont>();
};

// What the test font was asked to draw, in order and in UTF-8, with the second strokes of bold
// characters left out: the text as it was typed.
std::string TypedText(const TestFont& font);

// Shift-JIS of a UTF-8 literal.
std::string Sjis(const std::string& utf8);
