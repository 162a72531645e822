/*
 * Translates between SDL key codes and virtual-key codes through one table of pairs, built at the
 * first lookup and only read afterwards. A lookup by SDL code stops at the first matching pair,
 * while the reverse walks the whole table, because several SDL keys may share one virtual key. The
 * character lookup is a separate switch that does not use the table.
 */
#include "platform/sdl/key_map.h"

#include <SDL_keycode.h>

#include "platform/message.h"

namespace {

struct KeyPair {
  SDL_Keycode sdl;
  int virtualKey;
};

constexpr int kBackspace = 0x08;
constexpr int kEnd = 0x23;
constexpr int kHome = 0x24;
constexpr int kDelete = 0x2e;
constexpr int kNumpad0 = 0x60;

std::vector<KeyPair> BuildTable() {
  std::vector<KeyPair> table = {
      {SDLK_BACKSPACE, kBackspace}, {SDLK_TAB, key::kTab},           {SDLK_RETURN, key::kEnter},
      {SDLK_KP_ENTER, key::kEnter}, {SDLK_LSHIFT, key::kShift},      {SDLK_RSHIFT, key::kShift},
      {SDLK_LCTRL, key::kControl},  {SDLK_RCTRL, key::kControl},     {SDLK_LALT, key::kAlt},
      {SDLK_RALT, key::kAlt},       {SDLK_ESCAPE, key::kEscape},     {SDLK_SPACE, key::kSpace},
      {SDLK_PAGEUP, key::kPageUp},  {SDLK_PAGEDOWN, key::kPageDown}, {SDLK_END, kEnd},
      {SDLK_HOME, kHome},           {SDLK_LEFT, key::kLeft},         {SDLK_UP, key::kUp},
      {SDLK_RIGHT, key::kRight},    {SDLK_DOWN, key::kDown},         {SDLK_INSERT, key::kInsert},
      {SDLK_DELETE, kDelete},       {SDLK_KP_0, kNumpad0},
  };
  // SDL's letter codes are the lower-case characters and the virtual keys the upper-case ones: i =
  // 2 pairs SDLK_c with 'C'.
  for (int i = 0; i < 26; ++i) table.push_back({SDLK_a + i, 'A' + i});
  for (int i = 0; i < 10; ++i) table.push_back({SDLK_0 + i, '0' + i});
  // SDL numbers the keypad 1 … 9 in order (0 comes after 9).
  for (int i = 0; i < 9; ++i) table.push_back({SDLK_KP_1 + i, kNumpad0 + 1 + i});
  // SDL numbers F1 to F12 in one run, but F13 does not follow F12, so a longer loop would pair
  // wrong keys.
  for (int i = 0; i < 12; ++i) table.push_back({SDLK_F1 + i, key::kF1 + i});
  return table;
}

const std::vector<KeyPair>& Table() {
  static const std::vector<KeyPair> table = BuildTable();
  return table;
}

}  // namespace

int VirtualKeyFromSdl(int32_t sdlKey) {
  for (const KeyPair& pair : Table())
    if (pair.sdl == sdlKey) return pair.virtualKey;
  return 0;
}

std::vector<int32_t> SdlKeysOf(int virtualKey) {
  std::vector<int32_t> keys;
  for (const KeyPair& pair : Table())
    if (pair.virtualKey == virtualKey) keys.push_back(pair.sdl);
  return keys;
}

int KeyCharacter(int virtualKey) {
  switch (virtualKey) {
    case key::kEnter:
      return '\r';
    case key::kEscape:
    case key::kTab:
    case key::kSpace:
    case kBackspace:
      // The virtual-key code of these keys is also their character code, as with Backspace, 0x08
      // in both.
      return virtualKey;
    default:
      return 0;
  }
}
