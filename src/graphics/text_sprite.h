// Text sprites (":s" tags): the text drawn into the slot's picture, one cell per colour.
#pragma once

struct Engine;
struct SpriteSlot;
struct TextSpriteSpec;

// Draws the text sprite's cells into the slot's Surface (once text sprites are rendered).
void RenderTextSprite(Engine& engine, SpriteSlot& slot, const TextSpriteSpec& spec);
