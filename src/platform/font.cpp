/*
 * Draws Shift-JIS text into a 24-bit surface with the installed fonts: fontconfig picks a font
 * file, FreeType renders one-bit glyphs and their set bits are copied as white pixels. A face name
 * is matched once per renderer and answered from its maps afterwards. Drawing then scales the face
 * to the requested cell and walks the code points, moving a pen along the line or down the column.
 * The listing of fixed-pitch faces is separate and shares only the fontconfig helpers.
 */
#include "platform/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

#include "platform/encoding.h"

namespace {

// `index` selects a face inside a collection file. An empty path means that no font was found.
struct FaceFile {
  std::string path;
  int index = 0;
};

// Returns a copy, because the string belongs to the pattern and dies with it. Empty when the
// pattern has no n-th value, which DisplayFamily uses to end its loop.
std::string FcString(FcPattern* pattern, const char* object, int n = 0) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(pattern, object, n, &value) != FcResultMatch) return {};
  return reinterpret_cast<const char*>(value);
}

FaceFile FaceFileOf(FcPattern* pattern) {
  FaceFile file{FcString(pattern, FC_FILE), 0};
  FcPatternGetInteger(pattern, FC_INDEX, 0, &file.index);
  return file;
}

// Needs a pattern that carries FC_CHARSET, so a listing must request that property, or its fonts
// would all be rejected here.
bool HasJapanese(FcPattern* pattern) {
  FcCharSet* chars = nullptr;
  return FcPatternGetCharSet(pattern, FC_CHARSET, 0, &chars) == FcResultMatch &&
         FcCharSetHasChar(chars, 0x3042);  // "あ"
}

// An installed face whose family name (in any language) is `name`.
bool FindFamily(const std::string& name, FaceFile& out) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_CHARSET, nullptr);
  FcFontSet* set = FcFontList(nullptr, pattern, objects);
  bool found = false;
  for (int i = 0; set && i < set->nfont && !found; ++i) {
    if (!HasJapanese(set->fonts[i])) continue;
    out = FaceFileOf(set->fonts[i]);
    found = true;
  }
  if (set) FcFontSetDestroy(set);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return found;
}

// Expects UTF-8, since the Japanese word is compared byte by byte.
bool IsMinchoName(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name.find("明朝") != std::string::npos || name.find("mincho") != std::string::npos;
}

// The installed Japanese face that stands for a face name of the game's platform: the face of
// that name if installed, else a Mincho face for Mincho names and a Gothic face for the rest.
FaceFile MatchFace(const std::string& utf8Name) {
  FaceFile file;
  if (!utf8Name.empty() && FindFamily(utf8Name, file)) return file;
  // "ＭＳ 明朝" takes the Mincho list; "ＭＳ ゴシック" and an empty name take the Gothic one.
  const bool mincho = IsMinchoName(utf8Name);
  FcPattern* pattern = FcPatternCreate();
  static constexpr const char* kMincho[] = {"IPAMincho", "serif"};
  static constexpr const char* kGothic[] = {"IPAGothic", "monospace"};
  // Added in order of preference: the generic family comes last and lets fontconfig choose when
  // the named one is not installed.
  for (const char* family : mincho ? kMincho : kGothic)
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  // Both substitutions must come before FcFontMatch: the first applies the configured rules, the
  // second fills in properties still missing from the pattern.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  // The match is the nearest font, not necessarily one of the families asked for. Without a match
  // the path stays empty, and FaceFor then yields a null face.
  if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
    file = FaceFileOf(match);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return file;
}

// The code points of Shift-JIS text.
std::vector<uint32_t> CodePoints(std::string_view sjis) {
  const std::string utf8 = SjisToUtf8(sjis);
  std::vector<uint32_t> points;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<uint8_t>(utf8[i]);
    // The lead byte gives the length and, through the mask below, its own payload bits. For "あ",
    // e3 81 82, the length is 3 and the mask 0x0f, so the point grows from 0x3 to 0xc1 to 0x3042.
    const int length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    uint32_t point = length == 1 ? lead : lead & (0x3f >> (length - 1));
    for (int k = 1; k < length && i + k < utf8.size(); ++k)
      point = (point << 6) | (static_cast<uint8_t>(utf8[i + k]) & 0x3f);
    points.push_back(point);
    i += length;
  }
  return points;
}

// Half-width katakana, 0xff61 to 0xff9f, lie high in the code range but take a single cell, so
// they are excluded.
bool IsFullWidth(uint32_t point) {
  return point >= 0x1100 && !(point >= 0xff61 && point <= 0xff9f);
}

// Full-width characters that vertical writing turns clockwise (brackets, dashes, the long vowel
// mark) or moves to the upper right of their cell (commas and full stops).
bool TurnsInVertical(uint32_t point) {
  static const std::set<uint32_t> kTurned = {0x30fc, 0x2015, 0x2010, 0x301c, 0xff5e, 0x2026,
                                             0x2025, 0xff08, 0xff09, 0x300c, 0x300d, 0x300e,
                                             0x300f, 0xff3b, 0xff3d, 0xff5b, 0xff5d, 0x3010,
                                             0x3011, 0x3008, 0x3009, 0x300a, 0x300b, 0xff1d};
  return kTurned.count(point) != 0;
}

bool MovesUpInVertical(uint32_t point) {
  return point == 0x3001 || point == 0x3002 || point == 0xff0c || point == 0xff0e;
}

// Copies a monochrome bitmap's set bits as white pixels with its top-left at (x, y).
void BlitMono(Surface& target, const FT_Bitmap& bitmap, int x, int y) {
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    const int ty = y + static_cast<int>(row);
    if (ty < 0 || ty >= target.height) continue;
    // Rows are `pitch` bytes apart, which may be more than the width needs because of padding.
    const uint8_t* bits = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
    uint8_t* line = target.Row(ty);
    for (unsigned col = 0; col < bitmap.width; ++col) {
      const int tx = x + static_cast<int>(col);
      // Bits run from the highest down: column 10 is bit 0x20 of byte 1.
      if (tx < 0 || tx >= target.width || !(bits[col >> 3] & (0x80 >> (col & 7)))) continue;
      std::fill_n(line + 3 * tx, 3, uint8_t{255});
    }
  }
}

// Owns the FreeType library and the faces in faces_. The pointers in faceByName_ are borrowed,
// since several names can lead to one face.
class SystemFontRenderer : public FontRenderer {
 public:
  SystemFontRenderer() { FT_Init_FreeType(&library_); }
  ~SystemFontRenderer() override {
    // Faces are released before the library they belong to, and only through faces_; walking
    // faceByName_ as well would release them twice.
    for (auto& [path, face] : faces_)
      if (face) FT_Done_Face(face);
    FT_Done_FreeType(library_);
  }
  SystemFontRenderer(const SystemFontRenderer&) = delete;
  SystemFontRenderer& operator=(const SystemFontRenderer&) = delete;

  void Draw(Surface& target, int x, int y, std::string_view sjis,
            const FontRequest& font) override {
    const bool vertical = !font.face.empty() && font.face[0] == '@';
    FT_Face face = FaceFor(vertical ? font.face.substr(1) : font.face);
    if (!face || font.height <= 0 || font.width <= 0) return;
    // The cell is `height` high with the baseline at the ascent, as the Windows fonts measure
    // it; a full-width character is one em wide.
    int ascentUnits = face->ascender, descentUnits = -face->descender;
    // A font without this table keeps the face's own ascender and descender, the latter negated
    // above because FreeType counts it downwards as negative.
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
      ascentUnits = os2->usWinAscent;
      descentUnits = os2->usWinDescent;
    }
    const int cellUnits = std::max(1, ascentUnits + descentUnits);
    // Ascent plus descent, not the em, must fill the height. For height 24, 2048 units per em,
    // ascent 1760 and descent 800, the cell is 2560 units, which gives an em of 19 pixels and an
    // ascent of 16.
    const int emHeight = font.height * face->units_per_EM / cellUnits;
    const int ascent = font.height * ascentUnits / cellUnits;
    // Width and height are set separately, so glyphs are stretched or squeezed to fit the
    // requested cell.
    FT_Set_Pixel_Sizes(face, 2 * font.width, emHeight);
    int pen = 0;
    for (uint32_t point : CodePoints(sjis)) {
      const bool turned = vertical && (!IsFullWidth(point) || TurnsInVertical(point));
      // In 16.16 fixed point this maps (x, y) to (y, -x). With y pointing up, a point to the right
      // of the origin ends up below it.
      FT_Matrix clockwise{0, 0x10000, -0x10000, 0};
      // The transform stays on the face until replaced, so it is set for each character: upright
      // and turned ones can alternate.
      FT_Set_Transform(face, turned ? &clockwise : nullptr, nullptr);
      // Hinting fits a glyph to the pixel grid in its upright position, so it is switched off for
      // turned ones. A character that fails to load or render is skipped without moving the pen.
      if (FT_Load_Char(face, point, FT_LOAD_TARGET_MONO | (turned ? FT_LOAD_NO_HINTING : 0)))
        continue;
      FT_GlyphSlot slot = face->glyph;
      if (font.bold && slot->format == FT_GLYPH_FORMAT_OUTLINE)
        FT_Outline_EmboldenXY(&slot->outline, 64, 0);  // one pixel, as synthetic bold
      if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO)) continue;
      // The step comes from the requested cell and not from the font's own advance, which keeps
      // columns aligned: at width 12, "あ" moves the pen by 24 and "a" by 12.
      const int advance = static_cast<int>(IsFullWidth(point) ? 2 * font.width : font.width);
      int gx, gy;
      if (!vertical) {
        gx = x + pen + slot->bitmap_left;
        // bitmap_top counts upwards from the baseline to the bitmap's first row, while surface
        // rows count downwards, hence the subtraction.
        gy = y + ascent - slot->bitmap_top;
      } else if (turned) {
        // The baseline runs downwards at `ascent` left of the cell's right edge.
        gx = x - ascent + slot->bitmap_left;
        // After the turn the writing direction points down, so the pen adds to y and no ascent is
        // needed here.
        gy = y + pen - slot->bitmap_top;
      } else {
        // These marks sit at the lower left of their cell in horizontal writing; half an em to the
        // right and up brings them to the upper right.
        const int shift = MovesUpInVertical(point) ? font.width : 0;
        // x is the right edge of the column, and a column is font.height wide, so the subtraction
        // finds its left edge.
        gx = x - font.height + slot->bitmap_left + shift;
        gy = y + pen + ascent - slot->bitmap_top - shift;
      }
      BlitMono(target, slot->bitmap, gx, gy);
      pen += advance;
    }
    // The face is cached and shared by later calls, so no transform may stay behind.
    FT_Set_Transform(face, nullptr, nullptr);
  }

 private:
  FT_Face FaceFor(const std::string& sjisName) {
    auto known = faceByName_.find(sjisName);
    if (known != faceByName_.end()) return known->second;
    const FaceFile file = MatchFace(SjisToUtf8(sjisName));
    // Names that lead to the same file and index share one entry. A new entry starts as null and
    // is filled through this reference.
    FT_Face& face = faces_[file.path + "#" + std::to_string(file.index)];
    if (!face && !file.path.empty() && FT_New_Face(library_, file.path.c_str(), file.index, &face))
      face = nullptr;
    // A null face is remembered as well, so a name without a usable font is not matched again on
    // every call.
    faceByName_[sjisName] = face;
    return face;
  }

  FT_Library library_ = nullptr;
  std::map<std::string, FT_Face> faces_;       // by file and index
  std::map<std::string, FT_Face> faceByName_;  // by the name asked for
};

// The family name to show for a face: its Japanese name if it has one, else the first.
std::string DisplayFamily(FcPattern* pattern) {
  std::string first = FcString(pattern, FC_FAMILY);
  // The two properties run in parallel: the n-th language belongs to the n-th family name.
  for (int n = 0;; ++n) {
    const std::string family = FcString(pattern, FC_FAMILY, n);
    if (family.empty()) break;
    if (FcString(pattern, FC_FAMILYLANG, n) == "ja") return family;
  }
  return first;
}

}  // namespace

std::unique_ptr<FontRenderer> CreateSystemFontRenderer() {
  return std::make_unique<SystemFontRenderer>();
}

std::vector<std::string> FixedPitchJapaneseFaces() {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  FcObjectSet* objects =
      FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_SPACING, FC_CHARSET, FC_OUTLINE, nullptr);
  FcFontSet* set = FcFontList(nullptr, pattern, objects);
  // The set orders the names by their Shift-JIS bytes and merges entries of the same family, such
  // as its regular and bold styles.
  std::set<std::string> names;
  for (int i = 0; set && i < set->nfont; ++i) {
    FcPattern* font = set->fonts[i];
    // The defaults stand when a pattern lacks the property, so a font that reports no spacing
    // counts as proportional and is dropped.
    int spacing = FC_PROPORTIONAL;
    FcBool outline = FcFalse;
    FcPatternGetInteger(font, FC_SPACING, 0, &spacing);
    FcPatternGetBool(font, FC_OUTLINE, 0, &outline);
    // Spacing values rise from proportional through dual and mono to character cell, so this test
    // also keeps faces with two widths.
    if (spacing < FC_DUAL || !outline || !HasJapanese(font)) continue;
    const std::string name = DisplayFamily(font);
    if (!name.empty() && name[0] != '@') names.insert(Utf8ToSjis(name));
  }
  if (set) FcFontSetDestroy(set);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return {names.begin(), names.end()};
}
