#include "graphics/text_sprite.h"

// Will create the slot's Surface and draw each colour's cell beside its mask.
void RenderTextSprite(Engine&, SpriteSlot&, const TextSpriteSpec&) {}
