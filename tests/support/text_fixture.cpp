/*
 * Stands in for real glyphs with known white pixels and logs each draw request, so tests can check
 * what was drawn and where. TextEngine installs this font in an engine that has screen surfaces,
 * and TypedText rebuilds the text from the log.
 */
#include "support/text_fixture.h"

#include "graphics/screen.h"
#include "platform/encoding.h"
#include "text/text_state.h"

void TestFont::Draw(Surface& target, int x, int y, std::string_view sjis, const FontRequest& font) {
  calls.push_back(Call{std::string(sjis), x, y, font});
  auto plot = [&](int px, int py) {
    // Offsets may lead off the surface, so such pixels are skipped.
    if (px < 0 || py < 0 || px >= target.width || py >= target.height) return;
    // Three bytes a pixel: the target has to be a 24-bit surface.
    uint8_t* p = target.Row(py) + 3 * px;
    p[0] = p[1] = p[2] = 255;
  };
  if (!pixels.empty()) {
    for (auto [dx, dy] : pixels) plot(x + dx, y + dy);
    return;
  }
  for (int j = 0; j < font.height; ++j)
    for (int i = 0; i < 2 * font.width; ++i) plot(x + i, y + j);
}

TextEngine::TextEngine() {
  CreateScreenSurfaces(engine());
  engine().text.fonts = font;
}

std::string TextEngine::Record() {
  return SjisToUtf8(engine().text.page.pageRecord);
}

std::string TypedText(const TestFont& font) {
  std::string typed;
  const TestFont::Call* previous = nullptr;
  for (const TestFont::Call& call : font.calls) {
    // A repeat of the same characters one pixel to the right on the same row is a second stroke:
    // "A" at x 10 and again at 11 counts once.
    const bool boldStroke = previous && previous->chars == call.chars &&
                            previous->x + 1 == call.x && previous->y == call.y;
    if (!boldStroke) typed += call.chars;
    previous = &call;
  }
  return SjisToUtf8(typed);
}

std::string Sjis(const std::string& utf8) {
  return Utf8ToSjis(utf8);
}
