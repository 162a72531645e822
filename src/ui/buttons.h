// The button table: adding buttons, the kinds a slot encodes, hit-testing the pointer, and the
// highlight of the button under the pointer, which the compositor draws for image buttons.
#pragma once

#include <optional>
#include <string>

#include "platform/platform.h"
#include "platform/screen_rect.h"
#include "ui/ui_state.h"

struct Engine;

// The button picture by its name: loaded as an ImageSpec, or freed for the empty name.
void SetButtonImage(Engine& engine, const std::string& name);
// The button picture and its name freed and the table emptied.
void ClearButtons(Engine& engine);

// Appends a button; a full table is an error.
void AddButton(Engine& engine, ButtonSlot slot);
// A slot for the rectangle and source fields (x2, y2 filled in). The source fields give the
// kind as the script's numbers do: source x < 0 a text button for custom choice -sourceX - 1;
// source y in -999..-1 a sprite button for sprite -sourceY - 1, <= -1000 an extended sprite
// button for sprite -sourceY - 1000; otherwise the piece of the button image at the source.
ButtonSlot MakeButton(int number, int x, int y, int width, int height, int sourceX, int sourceY);

// The slot the pointer is over: the last one in table order above the mask value whose
// rectangle holds the point (and, with `transbtn`, whose sprite is not transparent there).
int ButtonAt(Engine& engine, int x, int y);
// Where the keyboard puts the pointer for a slot: its top-left, or for a sprite button its first
// non-transparent pixel.
std::optional<PointerPosition> ButtonPointerTarget(Engine& engine, int index);

// Moves the highlight to slot `index` (-1: none), redrawing both buttons.
void SetHighlight(Engine& engine, int index);
// Forgets the highlight without redrawing (the wait has ended).
void DropHighlight(Engine& engine);

// Puts every sprite and extended button on cell 0, visible, applies the default extended spec
// and shows what changed.
void ResetButtonSprites(Engine& engine);
// Draws every text button's item in the colour.
void DrawTextButtons(Engine& engine, uint32_t colour);
bool HasTextButtons(const Engine& engine);

// The compositor's layer for button highlights: the highlighted image button's piece of the
// button image, drawn over `area` of the scene.
void DrawButtonHighlight(Engine& engine, Surface& scene, const ScreenRect& area);
