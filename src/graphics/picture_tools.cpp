// Developer utilities over picture files: alpha pictures from on-black and on-white drawings,
// cutting and joining BMP files, test pictures of fonts and file names, the GIF viewer and the
// bent-screen test. Every file goes into the game folder, written atomically.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "archive/file_access.h"
#include "graphics/blend.h"
#include "graphics/blend_pixel.h"
#include "graphics/compose.h"
#include "graphics/font_paint.h"
#include "graphics/graphics_commands.h"
#include "graphics/graphics_state.h"
#include "graphics/halftone.h"
#include "graphics/image_load.h"
#include "graphics/picture_files.h"
#include "kernel/engine.h"
#include "platform/files.h"
#include "script/lexer.h"

namespace {

// The picture of a file or ImageSpec, as a plain slot (the first cell's visible area is used).
SpriteSlot LoadPicture(Engine& engine, const std::string& spec) {
  // A fresh slot holds no earlier text, so the file is really read each time. After an unreported
  // failure the slot comes back without a picture, which is why callers test it before cutting.
  SpriteSlot slot;
  LoadImageSpec(engine, slot, spec);
  return slot;
}

// A rectangle of the slot's first cell (left, top, width, height) as a 24-bit picture.
Surface CutPicture(const SpriteSlot& slot, int left, int top, int width, int height) {
  // Nothing is clipped here: the caller must keep the rectangle inside the surface and pass a
  // drawable slot.
  Surface out = MakeSurface(width, height);
  const Surface& source = slot.surface;
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = source.Row(top + y);
    uint8_t* to = out.Row(y);
    for (int x = 0; x < width; ++x)
      std::copy_n(blend::Colour(source, row, left + x), 3, to + 3 * x);
  }
  return out;
}

// An empty surface stands for a picture that could not be loaded; WriteAlphaFile tests for it.
Surface VisiblePicture(const SpriteSlot& slot) {
  if (!blend::Drawable(slot.surface)) return {};
  return CutPicture(slot, 0, 0, VisibleWidth(slot), slot.surface.height);
}

// Mask byte of one pixel drawn on black and on white: 0 where both agree (opaque), else the
// brightness the white showed through.
uint8_t MaskOf(const uint8_t* black, const uint8_t* white) {
  if (black[0] == white[0] && black[1] == white[1] && black[2] == white[2]) return 0;
  // The mean difference over the three channels: 50,50,50 on black and 178,178,178 on white differ
  // by 384 in sum, giving a mask byte of 128.
  const int difference = (white[0] + white[1] + white[2]) - (black[0] + black[1] + black[2]);
  return static_cast<uint8_t>(difference / 3);
}

struct AlphaPicture {
  Surface colour;
  Surface mask;  // the mask byte in all three channels
};

// Both drawings are cut to their common size, measured from the top left. Without a white drawing
// every pixel is compared with pure white, so the mask is 255 less the mean brightness: black
// becomes fully transparent and white opaque.
AlphaPicture FromBlackAndWhite(const Surface& black, const Surface* white) {
  const int width = white ? std::min(black.width, white->width) : black.width;
  const int height = white ? std::min(black.height, white->height) : black.height;
  AlphaPicture out{MakeSurface(width, height), MakeSurface(width, height)};
  static constexpr uint8_t kWhite[3] = {255, 255, 255};
  for (int y = 0; y < height; ++y) {
    const uint8_t* b = black.Row(y);
    for (int x = 0; x < width; ++x) {
      const uint8_t m = MaskOf(b + 3 * x, white ? white->Row(y) + 3 * x : kWhite);
      // The colour is stored as it looks on black, already darkened by its transparency, and is
      // not scaled back up.
      std::copy_n(b + 3 * x, 3, out.colour.Row(y) + 3 * x);
      std::fill_n(out.mask.Row(y) + 3 * x, 3, m);
    }
  }
  return out;
}

// Reading one channel is enough because the mask holds the same byte in all three; 255 is fully
// transparent.
bool ColumnClear(const Surface& mask, int x, int top) {
  for (int y = top; y < mask.height; ++y)
    if (mask.Row(y)[3 * x] != 255) return false;
  return true;
}

// The column at `right` is not tested.
bool RowClear(const Surface& mask, int y, int left, int right) {
  for (int x = left; x < right; ++x)
    if (mask.Row(y)[3 * x] != 255) return false;
  return true;
}

// The colour half beside the mask half, after removing the same number of clear columns on both
// sides and the clear rows at the top (one row always remains).
Surface AlphaFile(const AlphaPicture& picture, bool trim) {
  const Surface& mask = picture.mask;
  int side = 0, top = 0;
  if (trim) {
    // Both edges must be clear for a step, so the picture keeps its horizontal centre. With 10
    // clear columns on the left and 6 on the right of a 100-pixel picture, 6 go from each side,
    // leaving 88 and a file 176 wide. Clear rows at the bottom stay.
    while (side < mask.width / 2 && ColumnClear(mask, side, 0) &&
           ColumnClear(mask, mask.width - 1 - side, 0))
      ++side;
    while (top + 1 < mask.height && RowClear(mask, top, side, mask.width - side)) ++top;
  }
  const int width = mask.width - 2 * side, height = mask.height - top;
  Surface out = MakeSurface(2 * width, height);
  for (int y = 0; y < height; ++y) {
    uint8_t* row = out.Row(y);
    std::copy_n(picture.colour.Row(top + y) + 3 * side, 3 * width, row);
    std::copy_n(mask.Row(top + y) + 3 * side, 3 * width, row + 3 * width);
  }
  return out;
}

// Joins the steps of the three bw2a commands: load, build the mask, trim if asked, write under the
// out folder.
void WriteAlphaFile(Engine& engine, const std::string& blackSpec, const std::string* whiteSpec,
                    const std::string& outName, bool trim) {
  const Surface black = VisiblePicture(LoadPicture(engine, blackSpec));
  const Surface white = whiteSpec ? VisiblePicture(LoadPicture(engine, *whiteSpec)) : Surface{};
  // A white drawing that was named but did not load ends the command without a file; it is not
  // replaced by plain white.
  if (black.Empty() || (whiteSpec && white.Empty())) return;
  const std::string out = "out\\" + outName;
  // Checked before the folder is created, so a refused name leaves nothing behind on disk.
  RequireNameInGameFolder(engine, out);
  CreateFolder("out");
  WritePictureFile(engine, out,
                   AlphaFile(FromBlackAndWhite(black, whiteSpec ? &white : nullptr), trim));
}

std::string ReadName(Engine& engine) {
  std::string name;
  ReadString(engine, name);
  return name;
}

// For the name "hero" this reads hero_b.bmp and hero_w.bmp and writes out\hero.bmp, trimmed.
void Bw2a(Engine& engine) {
  const std::string base = ReadName(engine);
  const std::string white = base + "_w.bmp";
  WriteAlphaFile(engine, base + "_b.bmp", &white, base + ".bmp", true);
}

// Needs only the drawing on black; brightness alone decides the opacity.
void Bw2a2(Engine& engine) {
  const std::string base = ReadName(engine);
  WriteAlphaFile(engine, base + "_b.bmp", nullptr, base + ".bmp", true);
}

// The name is used whole, extension included, for the files in the b and w folders and for the
// output. Nothing is trimmed, so positions within the picture are kept.
void Bw2a3(Engine& engine) {
  const std::string name = ReadName(engine);
  const std::string white = "w\\" + name;
  WriteAlphaFile(engine, "b\\" + name, &white, name, false);
}

void BmpCut(Engine& engine) {
  const std::string spec = ReadName(engine);
  ExpectComma(engine);
  const int columns = ReadNumber(engine);
  ExpectComma(engine);
  const int rows = ReadNumber(engine);
  const SpriteSlot slot = LoadPicture(engine, spec);
  if (!blend::Drawable(slot.surface) || columns <= 0 || rows <= 0) return;
  // The division drops remainders: 100 pixels in 3 columns give pieces of 33, and the last pixel
  // column is in none of them. More columns or rows than pixels give a size of 0, and nothing is
  // written.
  const int width = VisibleWidth(slot) / columns, height = slot.surface.height / rows;
  if (width <= 0 || height <= 0) return;
  // The column number precedes the row number: column 1, row 0 of "a.bmp" becomes _a.bmp10.bmp.
  for (int i = 0; i < columns; ++i)
    for (int j = 0; j < rows; ++j)
      WritePictureFile(engine, "_" + spec + std::to_string(i) + std::to_string(j) + ".bmp",
                       CutPicture(slot, i * width, j * height, width, height));
}

// Each call appends one picture at the right of out.bmp, so the file grows from call to call; the
// first call creates it.
void ChainBmp(Engine& engine) {
  const std::string file = ReadName(engine);
  const SpriteSlot added = LoadPicture(engine, file);
  if (!blend::Drawable(added.surface)) return;
  // The full surface width is taken, not the visible width, so a mask half beside the colour is
  // carried along.
  const Surface right = CutPicture(added, 0, 0, added.surface.width, added.surface.height);
  if (!FileExists("out.bmp")) {
    WritePictureFile(engine, "out.bmp", right);
    return;
  }
  const SpriteSlot old = LoadPicture(engine, "out.bmp");
  if (!blend::Drawable(old.surface)) return;
  const Surface left = CutPicture(old, 0, 0, old.surface.width, old.surface.height);
  // The widths are added in 64 bits so that the size check sees the true sum. Joining 100 x 50 and
  // 60 x 80 gives 160 x 80, with the 30 rows below the shorter picture left black.
  Surface joined =
      SizedSurface(engine, int64_t{left.width} + right.width, std::max(left.height, right.height));
  for (int y = 0; y < joined.height; ++y) {
    if (y < left.height) std::copy_n(left.Row(y), 3 * left.width, joined.Row(y));
    if (y < right.height)
      std::copy_n(right.Row(y), 3 * right.width, joined.Row(y) + 3 * left.width);
  }
  WritePictureFile(engine, "out.bmp", joined);
}

// Paints the file's own name on a white picture and saves it under that name, so a placeholder can
// be recognised on the screen. The data is BMP whatever the extension.
void CreateDummy(Engine& engine) {
  const std::string file = ReadName(engine);
  Surface picture = MakeSurface(640, 480);
  FillSurface(picture, 0xffffff);
  FontRequest font;
  font.face = kDefaultFaceName;
  font.height = 100;
  font.width = 50;
  font.bold = true;
  PaintText(engine, picture, 0, 180, file, font, 0);
  WritePictureFile(engine, file, picture);
}

void ConvGif(Engine& engine) {
  SpriteSlot picture = LoadPicture(engine, ReadName(engine));
  // Mode and alpha are overridden so that the picture is copied plainly, whatever its spec asked
  // for.
  picture.transparencyMode = TransparencyMode::Copy;
  picture.alpha = kAlphaNotSet;
  SpriteSlot& background = engine.graphics.run.sprites.background;
  BlitSlot(picture, background.surface, std::nullopt, 0, 0, engine.screen.width,
           engine.screen.height);
  // Has to follow the blit, which alters the background's pixels in place.
  PixelsChanged(background);
}

// Bends the composed scene column by column: the middle stays as it is, and towards the sides a
// shorter stretch of rows is pulled to full height.
void PanoramaTest(Engine& engine) {
  Compose(engine, nullptr);
  Surface& scene = engine.graphics.run.scene;
  // A copy is needed because the loop overwrites the scene while still reading the unbent picture.
  const Surface flat = scene;
  const int w = scene.width, h = scene.height;
  for (int x = 0; x < w; ++x) {
    // The bend is 0 at the middle and about w / 24 at the edges. In a 640 x 480 scene, column 0
    // takes rows 26 to 454 and spreads them over all 480.
    const double bend = w * (1 - std::cos((x - w / 2) * 3.14 / w)) / 24;
    const int y0 = std::abs(static_cast<int>(bend));
    // Rows are inclusive, so the cap at h - 1 matters where y0 is 0.
    const int last = std::min(h - y0, h - 1);
    // In a scene very wide for its height the bend can pass the middle row; such a column has no
    // source rows and stays flat.
    if (last < y0) continue;
    StretchHalftone(flat, {x, y0, x, last}, scene, {x, 0, x, h - 1});
  }
  // Only the pixel bytes are copied, so the display and the scene must have the same dimensions.
  engine.graphics.run.display.pixels = scene.pixels;
  engine.platform.Present(engine.graphics.run.display);
}

// The characters of testfont.bmp, one per cell.
constexpr std::string_view kFontTestCharacters =
    " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ'.?!+-=*/<>[]^\\%&$\":";

// Draws the test characters in one row of equal cells. With a width of 20, the "A" at index 11
// starts at x = 220.
void Font2Bmp(Engine& engine) {
  FontRequest font;
  font.face = ReadName(engine);
  ExpectComma(engine);
  font.width = ReadNumber(engine);
  ExpectComma(engine);
  font.height = ReadNumber(engine);
  const int cells = static_cast<int>(kFontTestCharacters.size());
  // The product is formed in 64 bits and checked before anything is drawn, so a zero, negative or
  // huge size from the script stops here.
  Surface picture = SizedSurface(engine, int64_t{cells} * font.width, font.height);
  for (int i = 0; i < cells; ++i)
    CharacterFonts(engine).Draw(picture, i * font.width, 0, kFontTestCharacters.substr(i, 1), font);
  WritePictureFile(engine, "testfont.bmp", picture);
}

// The letters in each row match what its handler reads, in order: "snn" is a string and two
// numbers, with the handler itself consuming the commas.
const CommandRow kRows[] = {
    {"bw2a", false, Bw2a, "s"},           {"bw2a2", false, Bw2a2, "s"},
    {"bw2a3", false, Bw2a3, "s"},         {"bmpcut", false, BmpCut, "snn"},
    {"chainbmp", false, ChainBmp, "s"},   {"createdummy", true, CreateDummy, "s"},
    {"convgif", false, ConvGif, "s"},     {"panoramatest", false, PanoramaTest, ""},
    {"font2bmp", false, Font2Bmp, "snn"},
};

}  // namespace

// The span views a static table, so it stays valid for the whole run.
std::span<const CommandRow> PictureToolCommandRows() {
  return kRows;
}
