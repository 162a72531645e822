/*
 * Holds the scancodes of used-up presses: Take adds them, and Note or a Taken call with the key up
 * drops them.
 */
#include "platform/sdl/taken_keys.h"

#include <algorithm>

void TakenKeys::Take(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN) return;
  const SDL_Scancode key = event.key.keysym.scancode;
  // Key repeats are SDL_KEYDOWN events too, so a key already listed is not added again.
  if (std::ranges::find(keys_, key) == keys_.end()) keys_.push_back(key);
}

void TakenKeys::Note(const SDL_Event& event) {
  if (event.type == SDL_KEYUP) std::erase(keys_, event.key.keysym.scancode);
}

bool TakenKeys::Taken(SDL_Scancode key, bool held) {
  const auto it = std::ranges::find(keys_, key);
  if (it == keys_.end()) return false;
  if (held) return true;
  keys_.erase(it);
  return false;
}
