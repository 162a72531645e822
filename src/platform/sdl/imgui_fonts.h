// The one font atlas of every Dear ImGui interface (dialogs, message boxes, the debug window,
// later the menu bar): IPA Gothic found through fontconfig, with the Japanese glyph ranges.
#pragma once

#include <string>

struct ImFontAtlas;

// The file of the interface face: IPA Gothic, else the best Japanese face fontconfig knows;
// empty when there is none.
std::string InterfaceFontFile();

// Built on first use; ImGui's own font when no Japanese face is installed.
ImFontAtlas& SharedFontAtlas();
