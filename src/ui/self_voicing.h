// Self-voicing: the engine reads aloud what a player would read on the screen. Off by default;
// the `v` key, the menu bar's 読み上げ item and --self-voicing switch it, and the choice is kept
// in the configuration folder ("self-voicing": "on" or "off").
#pragma once

#include <string>
#include <string_view>

struct Engine;

// The text to say for Shift-JIS text as the page records it: ruby as its reading, line breaks
// left out (a space between two lines of half-width words); UTF-8.
std::string SpokenText(std::string_view sjis);
// The text a text sprite's ImageSpec shows (":s/24,24,0;#c0c0ff#ffff80はじめから" shows
// "はじめから"); empty for other pictures.
std::string_view TextSpriteText(std::string_view spec);
// Says the Shift-JIS text (a choice, a button, a menu item) when self-voicing is on.
void SpeakSjis(Engine& engine, std::string_view sjis);
// Says the UTF-8 text (a message box) when self-voicing is on.
void SpeakUtf8(Engine& engine, const std::string& utf8);
// Says the page's text that came since it last said it, as the script wrote it, when
// self-voicing is on.
void SpeakNewPageText(Engine& engine);

// Switches self-voicing and keeps the choice; says which it now is.
void ToggleSelfVoicing(Engine& engine);
void SetSelfVoicing(Engine& engine, bool on);
// The kept choice, read at start-up.
void LoadSelfVoicing(Engine& engine);
