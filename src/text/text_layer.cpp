#include "text/text_layer.h"

// The text window will lay its picture or colour and the TextLayer over the area here.
void ComposeTextWindow(Engine&, Surface&, const ScreenRect&) {}
