#include "text/text_layer.h"

// The text window will lay its picture or colour and the TextLayer over the area here.
void DrawTextWindow(Engine&, Surface&, ScreenRect) {}

// The text window will hide itself here with the window effect.
void HideTextWindow(Engine&) {}

// The text window's `erasetextwindow` setting will be read here.
bool TextWindowStaysForStandingPictures(const Engine&) {
  return false;
}
