#include "platform/sdl/imgui_fonts.h"

#include <fontconfig/fontconfig.h>
#include <imgui.h>

namespace {

constexpr float kFontPixels = 16.0f;

// ImGui's Japanese ranges (kana, the common kanji, full-width forms) and the symbols of
// Shift-JIS that games write in their texts: punctuation such as "…" and "※", arrows,
// mathematical signs, box drawing, shapes such as "○" and "▼", "★" and "♪".
const ImWchar* InterfaceGlyphRanges(ImFontAtlas& atlas) {
  static ImVector<ImWchar> ranges;
  if (ranges.empty()) {
    static const ImWchar kSymbols[] = {0x2000, 0x206F, 0x2100, 0x22FF, 0x2500, 0x26FF, 0};
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(atlas.GetGlyphRangesJapanese());
    builder.AddRanges(kSymbols);
    builder.BuildRanges(&ranges);
  }
  return ranges.Data;
}

}  // namespace

std::string InterfaceFontFile() {
  if (!FcInit()) return {};
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("IPAGothic:lang=ja"));
  if (!pattern) return {};
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return {};
  std::string file;
  FcChar8* value = nullptr;
  FcCharSet* chars = nullptr;
  // A face without kana would draw the Japanese as boxes: ImGui's own font is no worse.
  if (FcPatternGetString(match, FC_FILE, 0, &value) == FcResultMatch &&
      FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch &&
      FcCharSetHasChar(chars, 0x3042))  // "あ"
    file = reinterpret_cast<const char*>(value);
  FcPatternDestroy(match);
  return file;
}

ImFontAtlas& SharedFontAtlas() {
  static ImFontAtlas atlas;
  if (atlas.Fonts.empty()) {
    const std::string file = InterfaceFontFile();
    ImFont* font = nullptr;
    if (!file.empty())
      font =
          atlas.AddFontFromFileTTF(file.c_str(), kFontPixels, nullptr, InterfaceGlyphRanges(atlas));
    if (!font) atlas.AddFontDefault();
    atlas.Build();
  }
  return atlas;
}
