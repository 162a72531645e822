// LoadImageSpec: loads the picture an ImageSpec names into a SpriteSlot, with the load-error
// policy of noloaderror and jpegmode, the ":m" mask and the colour filters.
#pragma once

#include <string_view>

struct Engine;
struct SpriteSlot;

// Loads `specText` (Shift-JIS) into the slot. The same text as the slot already holds only
// rewinds the animation to cell 0. A failure that is not reported leaves the slot without a
// picture.
void LoadImageSpec(Engine& engine, SpriteSlot& slot, std::string_view specText);
