// Text sprites of the backlog (logsp family): a text laid out as in the lookback viewer, drawn
// once per colour into an alpha-masked sprite picture, each cell its text beside its mask.
#include <algorithm>

#include "graphics/colour_operand.h"
#include "graphics/dirty.h"
#include "graphics/picture_files.h"
#include "graphics/sprite_table.h"
#include "kernel/engine.h"
#include "script/lexer.h"
#include "text/backlog.h"
#include "text/glyph.h"
#include "text/page.h"
#include "text/text_state.h"

namespace {

struct LogFont {
  int width = 0, height = 0;
  // Distance from one cell's start to the next, so it includes the gap between characters or
  // lines.
  int advanceX = 0, advanceY = 0;
};

// Further operands "#rrggbb", as bare words or strings; none gives white.
std::vector<uint32_t> ReadColours(Engine& engine) {
  // The order matters, since each colour becomes one cell of the sprite. A string shorter than
  // seven bytes or without the leading "#" is passed over, and white is added if nothing usable
  // remains.
  std::vector<uint32_t> colours;
  while (SkipSpaces(engine) == ',') {
    if (ExpectComma(engine) == '#') {
      colours.push_back(ReadBareColour(engine));
      continue;
    }
    std::string colour;
    ReadString(engine, colour);
    if (colour.size() >= 7 && colour[0] == '#') colours.push_back(ParseColour(engine, &colour[1]));
  }
  if (colours.empty()) colours.push_back(0xffffff);
  return colours;
}

// Draws the lines from the cell's top-left in `colour` onto `target`.
void DrawLines(Engine& engine, Surface& target, const std::vector<std::string>& lines,
               const LogFont& font, uint32_t colour) {
  const TextWindow& w = engine.text.window;
  GlyphDraw draw;
  draw.cellWidth = font.width;
  draw.cellHeight = font.height;
  draw.font = GlyphFont(w.currentFace, font.width, font.height, false, w.bold, false);
  draw.bold = w.bold;
  draw.colour = colour;
  draw.shadow = !w.shadow                             ? GlyphShadow::None
                : engine.text.game.shadeDistanceGiven ? GlyphShadow::Distance
                                                      : GlyphShadow::RightPixel;
  draw.shadeDx = engine.text.game.shadeDx;
  draw.shadeDy = engine.text.game.shadeDy;
  for (size_t line = 0; line < lines.size(); ++line) {
    const std::string& text = lines[line];
    // Positions are relative to the target's own corner, not to the screen; the sprite's x and y
    // place the finished picture.
    draw.y = static_cast<int>(line) * font.advanceY;
    draw.x = 0;
    for (size_t i = 0; i < text.size(); draw.x += font.advanceX) {
      // A byte from 0x80 up takes the next byte with it; other bytes, or a last byte without a
      // partner, stand alone. Either way the text moves on by one full advance.
      const size_t n = static_cast<uint8_t>(text[i]) >= 0x80 && i + 1 < text.size() ? 2 : 1;
      DrawGlyphOnto(engine, target, std::string_view(text).substr(i, n), draw);
      i += n;
    }
  }
}

// Must split bytes exactly as DrawLines does, because the picture's width is worked out from this
// count: "A" followed by a double-byte character is three bytes but two cells.
int CharacterCount(const std::string& line) {
  int count = 0;
  for (size_t i = 0; i < line.size(); ++count)
    i += static_cast<uint8_t>(line[i]) >= 0x80 && i + 1 < line.size() ? 2 : 1;
  return count;
}

}  // namespace

// Reads the sprite number, text, position, optional sizes and colours in that order, then measures
// the text and builds the picture. The operands must be read in script order, so the reads cannot
// be rearranged.
void LogSpriteCommand(Engine& engine, bool visible, bool ownSize) {
  HideTextWindow(engine);
  const int n = ReadNumber(engine);
  Sprite& sprite = SpriteNumbered(engine, n);
  ExpectComma(engine);
  std::string text;
  ReadString(engine, text);
  // Done while the sprite still has its old position and picture, both of which are replaced
  // below.
  if (sprite.visible && HasPicture(sprite.slot)) MarkSpriteChange(engine, n);
  ExpectComma(engine);
  sprite.x = ReadNumber(engine);
  ExpectComma(engine);
  sprite.y = ReadNumber(engine);
  sprite.spec = "bklg";
  const TextWindow& w = engine.text.window;
  LogFont font{w.fontWidth, w.fontHeight, w.advanceX, w.advanceY};
  if (ownSize) {
    int values[4];
    for (int& v : values) {
      ExpectComma(engine);
      v = ReadNumber(engine);
    }
    // The last two operands are gaps added to the size: 24, 24, 2, 4 gives advances of 26 and 28.
    font = {values[0], values[1], values[0] + values[2], values[1] + values[3]};
  }
  const std::vector<uint32_t> colours = ReadColours(engine);

  // A recorded page ends with "\n": that ends its last line rather than starting one.
  std::vector<std::string> lines = PageLines(text);
  // A text with a single empty line keeps it, so the line count does not drop to zero here.
  if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  int perLine = 0;
  for (const std::string& line : lines) perLine = std::max(perLine, CharacterCount(line));
  const bool distance = w.shadow && engine.text.game.shadeDistanceGiven;
  // Room for the widest line, the shadow and two spare pixels: ten characters at advance 26 with
  // the one-pixel shadow give 260 + 1 + 2 = 263.
  const int64_t cellWidth = int64_t{font.advanceX} * perLine +
                            (distance ? engine.text.game.shadeDx : (w.shadow ? 1 : 0)) + 2;
  const int64_t cellHeight = int64_t{font.advanceY} * static_cast<int64_t>(lines.size()) +
                             (distance ? engine.text.game.shadeDy : 0) + 2;
  const int64_t count = static_cast<int64_t>(colours.size());
  // Each colour needs a text half and a mask half, hence the factor of two: three colours at width
  // 263 give 1578. The sums stay in 64 bits until they have been checked.
  CheckPictureSize(engine, 2 * cellWidth * count, cellHeight);
  // The glyph renderer works on a surface three times the character size, so that size is checked
  // as well.
  CheckPictureSize(engine, 3 * int64_t{font.width}, 3 * int64_t{font.height});
  // Negative gaps or shade offsets can bring the sum below one.
  const int cw = static_cast<int>(std::max<int64_t>(cellWidth, 1));
  const int ch = static_cast<int>(std::max<int64_t>(cellHeight, 1));

  SpriteSlot& slot = sprite.slot;
  CreateSurface(slot, 2 * cw * static_cast<int>(count), ch);
  for (int i = 0; i < static_cast<int>(count); ++i) {
    Surface colour = MakeSurface(cw, ch);
    DrawLines(engine, colour, lines, font, colours[i]);
    Surface mask = MakeSurface(cw, ch);
    FillSurface(mask, 0xffffff);
    // Black text on white, with the same layout and shadow settings as the colour half, so letters
    // and shadow fall on matching pixels in both halves. The shadow darkens the white ground and
    // so becomes part of the mask.
    DrawLines(engine, mask, lines, font, 0);
    PutMaskedCell(slot.surface, i, colour, mask);
  }
  slot.specText = "bklg";
  slot.transparencyMode = TransparencyMode::AlphaMask;
  slot.cellCount = static_cast<int>(count);
  slot.currentCell = 0;
  slot.cellInterval = 9999;
  slot.animationMode = 3;
  // A hidden sprite is prepared but not marked for drawing; the place of a picture shown before
  // was already marked above.
  sprite.visible = visible ? 1 : 0;
  if (visible) MarkSprite(engine, n);
}
