// Key presses that a part of the window used up (the menu bar, a message box): until the key
// is let go it does not read as held for the game, so that one press has one effect (the
// Escape that closes a menu does not also open the right-click menu).
#pragma once

#include <SDL.h>

#include <vector>

class TakenKeys {
 public:
  // The press of the key event (if it is one) was used up.
  void Take(const SDL_Event& event);
  // A release frees its key.
  void Note(const SDL_Event& event);
  // Whether the key, held now, belongs to a used-up press; a key no longer held is freed.
  bool Taken(SDL_Scancode key, bool held);

 private:
  std::vector<SDL_Scancode> keys_;
};
