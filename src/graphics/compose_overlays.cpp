#include "graphics/compose_overlays.h"

// The bar and number commands' pictures will be drawn here.
void ComposeBarsAndNumbers(Engine&, const ScreenRect&) {}
