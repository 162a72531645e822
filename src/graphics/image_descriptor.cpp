// The ImageSpec grammar: "*" | ["<" filters ">"] [":" letter [argument] cells ";"] file name.
#include "graphics/image_descriptor.h"

#include <algorithm>
#include <climits>

#include "kernel/error_box.h"
#include "script/lexer.h"

namespace {

constexpr const char* kTagCaption = "タグエラー";
constexpr const char* kTagMessage = "タグの指定がおかしいです。";
constexpr size_t kMaxTextSpriteColours = 11;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A cursor over the ImageSpec text; reading past the end gives NUL, like the C string it was.
class SpecReader {
 public:
  SpecReader(Engine& engine, std::string_view text) : engine_(engine), text_(text) {}

  char Peek(size_t ahead = 0) const {
    return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
  }
  bool AtEnd() const { return pos_ >= text_.size(); }
  void Skip(size_t count = 1) { pos_ = std::min(pos_ + count, text_.size()); }
  std::string_view Rest() const {
    return std::string_view(text_).substr(std::min(pos_, text_.size()));
  }

  [[noreturn]] void TagError() { ErrorBox(engine_, kTagCaption, kTagMessage); }
  [[noreturn]] void Error(const char* caption, const char* message) {
    ErrorBox(engine_, caption, message);
  }

  // A decimal number read like the C library's conversion: leading blanks, a sign where
  // allowed, digits; no digits reads 0. Values beyond 32 bits saturate.
  int Number(bool signAllowed = false) {
    while (Peek() == ' ' || Peek() == '\t') Skip();
    bool negative = false;
    if (signAllowed && (Peek() == '-' || Peek() == '+')) {
      negative = Peek() == '-';
      Skip();
    }
    int64_t value = 0;
    while (IsDigit(Peek())) {
      value = std::min<int64_t>(value * 10 + (Peek() - '0'), int64_t{INT_MAX} + 1);
      Skip();
    }
    if (negative) value = -value;
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
  }

  // Six hex digits "rrggbb" at the cursor (after the "#"), as 0xRRGGBB.
  uint32_t Colour() {
    const uint32_t value = ParseColour(engine_, text_.c_str() + std::min(pos_, text_.size()));
    Skip(6);
    return value;
  }

  // Moves past the next ","; reaching the end of the text first is a tag error.
  void SkipPastComma() {
    while (Peek() != ',') {
      if (AtEnd()) TagError();
      Skip();
    }
    Skip();
  }

 private:
  Engine& engine_;
  std::string text_;  // a copy, so that the colour reader meets the NUL at the end
  size_t pos_ = 0;
};

void ReadFilterBlock(SpecReader& in, ColourFilter& filter) {
  in.Skip();  // "<"
  for (;;) {
    const char c = in.Peek();
    if (c == ' ' || c == '\t' || c == ',') {
      in.Skip();
    } else if (c == '>') {
      in.Skip();
      return;
    } else if (c == 'b' || c == 'B') {
      in.Skip();
      filter.brightness = in.Number();
    } else if (Lower(c) == 'r' && Lower(in.Peek(1)) == 'g' && Lower(in.Peek(2)) == 'b') {
      in.Skip(3);
      RgbMultipliers rgb;
      rgb.red = in.Number();
      if (in.Peek() != ',') in.TagError();
      in.Skip();
      rgb.green = in.Number();
      if (in.Peek() != ',') in.TagError();
      in.Skip();
      rgb.blue = in.Number();
      filter.rgb = rgb;
    } else {
      in.TagError();
    }
  }
}

// "/" count "," interval "," mode, where the interval may be "<" d1 ... dn ">".
CellLayout ReadCellInformation(SpecReader& in) {
  CellLayout cells;
  cells.count = std::max(in.Number(), 1);
  in.SkipPastComma();
  if (in.Peek() == '<') {
    in.Skip();
    cells.interval = kPerCellDurations;
    for (int i = 0; i < cells.count; ++i) {
      while (!IsDigit(in.Peek())) {
        if (in.AtEnd()) in.TagError();
        in.Skip();
      }
      cells.durations.push_back(in.Number());
    }
    if (in.Peek() != '>') in.TagError();
    in.Skip();
  } else {
    cells.interval = in.Number();
  }
  in.SkipPastComma();
  cells.animationMode = in.Number();
  if (cells.animationMode == 3) cells.interval = kNoTimedAnimation;
  return cells;
}

TextSpriteSpec ReadTextSprite(SpecReader& in) {
  TextSpriteSpec sprite;
  if (in.Peek() == '/') {
    in.Skip();
    sprite.explicitSize = true;
    int* fields[] = {&sprite.charWidth, &sprite.charHeight, &sprite.pitch, &sprite.variant};
    for (int i = 0; i < 4; ++i) {
      *fields[i] = in.Number(true);
      if (in.Peek() != ',' || i == 3) break;
      in.Skip();
    }
    while (in.Peek() != ';') {
      if (in.AtEnd()) in.TagError();
      in.Skip();
    }
    in.Skip();
  }
  while (in.Peek() == '#' && sprite.colours.size() < kMaxTextSpriteColours) {
    in.Skip();
    sprite.colours.push_back(in.Colour());
  }
  if (sprite.colours.empty()) in.Error("エラー", "画像タグ:sの次は色指定#rrggbbです。");
  if (in.Peek() == '$') {
    in.Skip();
    sprite.stringVariable = in.Number();
  } else {
    sprite.text = std::string(in.Rest());
  }
  return sprite;
}

// After ":": the tag letter and its argument, then the cell section up to ";".
void ReadTag(SpecReader& in, ImageSpec& spec) {
  in.Skip();  // ":"
  spec.tagged = true;
  while (in.Peek() == ' ' || in.Peek() == '\t') in.Skip();
  switch (in.Peek()) {
    case 'l':
      spec.mode = TransparencyMode::TopLeftKey;
      in.Skip();
      break;
    case 'a':
      spec.mode = TransparencyMode::AlphaMask;
      in.Skip();
      break;
    case 'c':
      spec.mode = TransparencyMode::Copy;
      in.Skip();
      break;
    case 'r':
      spec.mode = TransparencyMode::TopRightKey;
      in.Skip();
      break;
    case '#':
      in.Skip();
      spec.mode = TransparencyMode::GivenKey;
      spec.keyColour = in.Colour();
      break;
    case '!':
      in.Skip();
      spec.mode = TransparencyMode::GivenKey;
      spec.keyIndex = in.Number();
      break;
    case 'm':
      in.Skip();
      spec.mode = TransparencyMode::Copy;
      while (!in.AtEnd() && in.Peek() != '/' && in.Peek() != ';') {
        spec.maskFile += in.Peek();
        in.Skip();
      }
      break;
    case 's':
      in.Skip();
      spec.textSprite = ReadTextSprite(in);
      return;
    default:
      break;  // the character belongs to the cell section
  }
  while (in.Peek() != ';') {
    if (in.AtEnd()) in.TagError();
    if (in.Peek() == '/') {
      in.Skip();
      spec.cells = ReadCellInformation(in);
    } else {
      in.Skip();
    }
  }
  in.Skip();  // ";"
}

}  // namespace

ImageSpec ParseImageSpec(Engine& engine, std::string_view text) {
  ImageSpec spec;
  SpecReader in(engine, text);
  if (in.Peek() == '*') {
    spec.blank = true;
    return spec;
  }
  if (in.Peek() == '<') ReadFilterBlock(in, spec.filter);
  if (in.Peek() == ':') {
    ReadTag(in, spec);
    if (spec.textSprite) return spec;
  }
  spec.fileName = std::string(in.Rest());
  return spec;
}
