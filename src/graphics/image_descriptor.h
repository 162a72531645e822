// ImageSpec: how a script names a picture. A file name, optionally preceded by a colour filter
// block "<b V rgb R,G,B>" and a tag ":" that picks the transparency mode, cuts the picture into
// animation cells ("/count,interval,mode") or describes a text sprite (":s").
// Example: ":l/3,160,2;cursor0.bmp".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Engine;

// How a picture is made transparent when it is drawn.
enum class TransparencyMode : int32_t {
  TopLeftKey = 0,   // the colour of the top-left pixel is transparent
  AlphaMask = 1,    // each cell holds the picture on its left and the mask on its right
  GivenKey = 2,     // the key colour (or palette index) of the tag is transparent
  Copy = 3,         // opaque
  TopRightKey = 4,  // the colour of the top-right pixel is transparent
};

// Cell interval meaning "never advance by time" (animation mode 3, text sprites).
inline constexpr int32_t kNoTimedAnimation = 0xFFFFFF;
// Cell interval meaning "each cell has its own duration".
inline constexpr int32_t kPerCellDurations = -1;

struct RgbMultipliers {
  int red = 0;
  int green = 0;
  int blue = 0;
};

// The filter block "<...>", applied to the first cell after loading.
struct ColourFilter {
  std::optional<int> brightness;      // "b" V
  std::optional<RgbMultipliers> rgb;  // "rgb" R, G, B
};

// "/" count "," interval "," mode.
struct CellLayout {
  int count = 1;
  int interval = 0;            // ms per cell, kPerCellDurations or kNoTimedAnimation
  std::vector<int> durations;  // per-cell ms when interval is kPerCellDurations
  int animationMode = 0;       // 0 loop, 1 stop at the end, 2 back and forth, 3 none
};

// The ":s" tag: the text is drawn into the picture, one cell per colour.
struct TextSpriteSpec {
  // "/" W "," H "," P ["," Q] ";" given; otherwise the sprite-text font settings are used.
  bool explicitSize = false;
  int charWidth = 0;
  int charHeight = 0;
  int pitch = 0;  // added to the character width to give the advance
  int variant = 0;
  std::vector<uint32_t> colours;      // 0xRRGGBB, 1 to 11
  std::optional<int> stringVariable;  // "$" n: the text is that string variable's value
  std::string text;                   // the literal text otherwise (Shift-JIS)
};

struct ImageSpec {
  bool blank = false;   // "*": a 1 x 1 black picture in mode TopLeftKey; nothing else is read
  bool tagged = false;  // a ":" tag was read; its cell section restarts the animation clock
  ColourFilter filter;
  std::optional<TransparencyMode> mode;  // set by the tag letter; default mode otherwise
  // Mode GivenKey: ":#rrggbb" gives the key colour, ":!n" the key palette index.
  std::optional<uint32_t> keyColour;
  std::optional<int> keyIndex;
  std::string maskFile;             // ":m" name: this picture becomes the alpha mask
  std::optional<CellLayout> cells;  // when the tag has a cell section
  std::optional<TextSpriteSpec> textSprite;
  std::string fileName;  // Shift-JIS, as written
};

// Parses an ImageSpec; malformed tags and filter blocks are reported through ErrorBox.
ImageSpec ParseImageSpec(Engine& engine, std::string_view text);
