// The colour filters of an ImageSpec's "<...>" block, applied to the first cell after loading.
#pragma once

struct ColourFilter;
struct Engine;
struct SpriteSlot;

// Brightness first, then the red, green and blue multipliers, over the first cell's visible
// area on every row. Multipliers on a palette picture are reported through ErrorBox.
void ApplyColourFilter(Engine& engine, SpriteSlot& slot, const ColourFilter& filter);
