// Gauges and filters: the bars and numbers the compositor draws over the scene, the colour
// filters over the whole picture, and the reduced screenshot that save thumbnails use.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "graphics/colour_operand.h"
#include "graphics/dirty.h"
#include "graphics/graphics_commands.h"
#include "graphics/graphics_state.h"
#include "graphics/halftone.h"
#include "graphics/picture_files.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "platform/encoding.h"
#include "script/lexer.h"

namespace {

// The scratch picture of a number is 9 x 3 characters' pixels: its size is limited like any
// other picture a script asks for.
void CheckNumberSize(Engine& engine, int width, int height) {
  // Multiplied in 64 bits so that large operands cannot overflow before the check: 20 x 30 is
  // checked as 180 x 90. A zero or negative side skips it.
  if (width > 0 && height > 0) CheckPictureSize(engine, int64_t{9} * width, int64_t{3} * height);
}

// Returns a reference into the table, so what the caller assigns changes the stored gauge itself.
Gauge& GaugeNumbered(Engine& engine, std::array<Gauge, kGaugeCount>& table, int n,
                     std::string_view command) {
  if (n < 0 || n >= kGaugeCount)
    ErrorBox(engine, "エラー",
             std::string(command) + "の番号" + std::to_string(n) + "は0～99の範囲外です。");
  return table[n];
}

// A far edge beyond the 32-bit range marks up to that limit (the screen limits it anyway).
int Edge(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// An x of -1 stands for a gauge with no area to mark. The width comes in as 64 bits, which keeps
// the sum with x from overflowing before Edge limits it.
void MarkGauge(Engine& engine, const Gauge& gauge, int64_t width) {
  if (gauge.x != -1)
    MarkDirty(engine, gauge.x, gauge.y, Edge(gauge.x + width),
              Edge(int64_t{gauge.y} + gauge.height));
}

// A number covers three times its width operand: 24 marks 72 pixels.
int64_t NumberWidth(const Gauge& number) {
  return 3 * int64_t{number.width};
}

// Marks the area twice, once for the old bar and once for the new, so that a bar that moves or
// shrinks also gets its former place redrawn.
void Bar(Engine& engine) {
  Gauge& bar = GaugeNumbered(engine, engine.graphics.saved.gauges.bars, ReadNumber(engine), "bar");
  MarkGauge(engine, bar, bar.width);
  // Collected in a local gauge, so the stored one changes only after the last operand has been
  // read.
  Gauge next;
  // The order of this list is the order of the operands in the script.
  for (int32_t* field : {&next.value, &next.x, &next.y, &next.width, &next.height, &next.maximum}) {
    ExpectComma(engine);
    *field = ReadNumber(engine);
  }
  ExpectComma(engine);
  next.colour = ReadColourOperand(engine);
  bar = next;
  MarkGauge(engine, bar, bar.width);
}

void PrNum(Engine& engine) {
  Gauge& number =
      GaugeNumbered(engine, engine.graphics.saved.gauges.numbers, ReadNumber(engine), "prnum");
  MarkGauge(engine, number, NumberWidth(number));
  Gauge next;
  for (int32_t* field : {&next.value, &next.x, &next.y, &next.width, &next.height}) {
    ExpectComma(engine);
    *field = ReadNumber(engine);
  }
  ExpectComma(engine);
  next.colour = ReadColourOperand(engine);
  // Comes before the assignment, so the size is checked while the table still holds the old
  // number.
  CheckNumberSize(engine, next.width, next.height);
  number = next;
  MarkGauge(engine, number, NumberWidth(number));
}

void BarClear(Engine& engine) {
  engine.graphics.saved.gauges.bars.fill(Gauge{});
}

void PrNumClear(Engine& engine) {
  engine.graphics.saved.gauges.numbers.fill(Gauge{});
}

// The first character selects the form: '#' or a quote starts a colour, and otherwise the word
// must be "off".
void Monocro(Engine& engine) {
  ScreenFilters& filters = engine.graphics.saved.filters;
  const char first = SkipSpaces(engine);
  if (first == '#' || first == '"') {
    const uint32_t tint = ReadColourOperand(engine);
    // Splits 0xRRGGBB into bytes: #FF8040 gives red 255, green 128 and blue 64.
    filters.tintRed = static_cast<uint8_t>(tint >> 16);
    filters.tintGreen = static_cast<uint8_t>(tint >> 8);
    filters.tintBlue = static_cast<uint8_t>(tint);
    filters.monochrome = true;
  } else {
    std::string word;
    ReadToken(engine, word);
    if (word != "off")
      ErrorBox(engine, kSyntaxErrorCaption,
               "monocro命令の次は#rrggbbで色指定、もしくは、offでモノクロ指定を解除、です。");
    // Only the flag is cleared; the tint bytes keep their last values.
    filters.monochrome = false;
  }
  MarkScreenDirty(engine);
}

void Nega(Engine& engine) {
  engine.graphics.saved.filters.negative = static_cast<NegativeFilter>(ReadNumber(engine));
  MarkScreenDirty(engine);
}

// Takes its picture from the display Surface rather than the scene, scaled to the requested size.
void GetScreenshot(Engine& engine) {
  const int width = ReadNumber(engine);
  ExpectComma(engine);
  const int height = ReadNumber(engine);
  Surface shot = SizedSurface(engine, width, height);
  const Surface& display = engine.graphics.run.display;
  // Both rectangles have inclusive edges, hence the -1: a 640-pixel width runs from 0 to 639.
  StretchHalftone(display, {0, 0, display.width - 1, display.height - 1}, shot,
                  {0, 0, width - 1, height - 1});
  SpriteSlot& slot = engine.graphics.run.offscreen.screenshot;
  // Released before the new surface is moved in, so that the release applies to the previous
  // screenshot and not to this one.
  ReleaseSlot(slot);
  slot.surface = std::move(shot);
}

const CommandRow kRows[] = {
    {"bar", false, Bar, "nnnnnnnc"},
    {"barclear", false, BarClear, ""},
    {"prnum", false, PrNum, "nnnnnnc"},
    {"prnumclear", false, PrNumClear, ""},
    {"monocro", false, Monocro, "c"},
    {"nega", false, Nega, "n"},
    {"getscreenshot", false, GetScreenshot, "nn"},
};

}  // namespace

std::span<const CommandRow> GaugeCommandRows() {
  return kRows;
}
