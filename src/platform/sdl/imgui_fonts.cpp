#include "platform/sdl/imgui_fonts.h"

#include <fontconfig/fontconfig.h>
#include <imgui.h>

namespace {

constexpr float kFontPixels = 16.0f;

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
      font = atlas.AddFontFromFileTTF(file.c_str(), kFontPixels, nullptr,
                                      atlas.GetGlyphRangesJapanese());
    if (!font) atlas.AddFontDefault();
    atlas.Build();
  }
  return atlas;
}
