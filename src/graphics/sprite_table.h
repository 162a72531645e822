// The layers of the scene: up to 1000 numbered sprites, three standing pictures (left, centre,
// right) and the background, with the settings that place and order them.
#pragma once

#include <array>
#include <string>

#include "graphics/sprite_slot.h"

inline constexpr int kSpriteCount = 1000;

struct Sprite {
  std::string spec;  // the ImageSpec given to lsp/lsph (Shift-JIS); empty = no sprite
  int x = 0, y = 0;  // top-left corner on the screen
  int visible = 0;
  SpriteSlot slot;
};

enum StandingPosition { kLeft = 0, kCentre = 1, kRight = 2 };

struct StandingPicture {
  std::string name;  // the ImageSpec given to ld; empty = none
  SpriteSlot slot;
  int x = 0, y = 0;  // top-left corner, computed when loaded
  int centreX = 0;   // horizontal centre of the position (humanpos)
};

// bgalia: where the background Surface is drawn; x = -1 means placement off.
struct BackgroundPlacement {
  int x = -1, y = 0, width = 0, height = 0;
};

struct SpriteTables {
  std::array<Sprite, kSpriteCount> sprites;
  std::array<StandingPicture, 3> standing;
  int baseline = 0;            // bottom edge of every standing picture (underline)
  int humanz = 499;            // sprites above this number lie behind the standing pictures
  std::string order;           // humanorder: standing-picture drawing order, first character on top
  bool allHidden = false;      // allsphide
  SpriteSlot background;       // screen-sized, transparency mode copy
  std::string backgroundName;  // "#rrggbb", "black", "white" or the ImageSpec given to bg
  BackgroundPlacement placement;
};

struct Engine;

// Sets the standing-picture positions and base line for the screen size and creates the black
// screen-sized background (a new game).
void InitSpriteLayout(Engine& engine);
// Empties every sprite and standing picture, blackens the background (no name, nothing loaded)
// and frees the bars and numbers (a new run).
void ClearSpriteTables(Engine& engine);

// Sprite n; numbers outside the table stop the script instead of reaching it.
Sprite& SpriteNumbered(Engine& engine, int n);

// Marks the screen area sprite n covers (from its corner to its far edge + 1).
void MarkSprite(Engine& engine, int n);
// Marks what changing sprite n disturbs: the whole screen for a plug-in layer ("*" spec), else
// the sprite's own area.
void MarkSpriteChange(Engine& engine, int n);
void MarkStanding(Engine& engine, int position);
// Places a standing picture on its position's centre and the base line.
void PlaceStanding(Engine& engine, int position);
void ClearStanding(Engine& engine, int position);
// A background picture of another size is centred on a black screen-sized one (cut where it is
// larger), so the background is always screen-sized.
void FitBackgroundToScreen(Engine& engine, SpriteSlot& background);
