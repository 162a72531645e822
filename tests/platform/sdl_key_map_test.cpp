// The SDL realisation's key table; SDL's key code constants are used as they are.
#include "platform/sdl/key_map.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "platform/message.h"

namespace {

// Checks three lookups that meet at the virtual key code: from an SDL key to its code, from a code
// back to the SDL keys that give it, and from a code to a character. The first is many to one,
// since left and right modifiers share a code, so the second has to return a list. The tests share
// no state and need no window.
struct KeyCase {
  SDL_Keycode sdl;
  // Zero means the SDL key has no code, as for F13 and Caps Lock.
  int virtualKey;
};

TEST(SdlKeyMap, GivesTheVirtualKeyCodesScriptsSee) {
  const KeyCase cases[] = {
      {SDLK_a, 0x41},
      {SDLK_n, 0x4e},
      {SDLK_z, 0x5a},
      {SDLK_0, 0x30},
      {SDLK_9, 0x39},
      {SDLK_RETURN, key::kEnter},
      {SDLK_KP_ENTER, key::kEnter},
      {SDLK_ESCAPE, key::kEscape},
      {SDLK_SPACE, key::kSpace},
      {SDLK_TAB, key::kTab},
      {SDLK_BACKSPACE, 0x08},
      {SDLK_LEFT, key::kLeft},
      {SDLK_UP, key::kUp},
      {SDLK_RIGHT, key::kRight},
      {SDLK_DOWN, key::kDown},
      {SDLK_PAGEUP, key::kPageUp},
      {SDLK_PAGEDOWN, key::kPageDown},
      {SDLK_F1, key::kF1},
      {SDLK_F10, key::kF10},
      {SDLK_F12, 0x7b},
      {SDLK_LCTRL, key::kControl},
      {SDLK_RCTRL, key::kControl},
      {SDLK_LALT, key::kAlt},
      {SDLK_RALT, key::kAlt},
      {SDLK_LSHIFT, key::kShift},
      {SDLK_RSHIFT, key::kShift},
      {SDLK_KP_0, 0x60},
      {SDLK_KP_1, 0x61},
      {SDLK_KP_9, 0x69},
      {SDLK_F13, 0},
      {SDLK_CAPSLOCK, 0},
  };
  for (const KeyCase& c : cases)
    EXPECT_EQ(VirtualKeyFromSdl(c.sdl), c.virtualKey) << "SDL key " << c.sdl;
}

TEST(SdlKeyMap, ModifiersAreHeldThroughEitherKey) {
  const std::vector<int32_t> control = SdlKeysOf(key::kControl);
  // Vector equality also checks order: left before right here, the main Enter before the keypad
  // one below.
  EXPECT_EQ(control, (std::vector<int32_t>{SDLK_LCTRL, SDLK_RCTRL}));
  EXPECT_EQ(SdlKeysOf(key::kEnter), (std::vector<int32_t>{SDLK_RETURN, SDLK_KP_ENTER}));
  EXPECT_EQ(SdlKeysOf('Q'), (std::vector<int32_t>{SDLK_q}));
  // A code with no SDL key gives an empty list.
  EXPECT_TRUE(SdlKeysOf(0xff).empty());
}

TEST(SdlKeyMap, ControlKeysGiveTheirCharacters) {
  EXPECT_EQ(KeyCharacter(key::kEnter), '\r');
  EXPECT_EQ(KeyCharacter(key::kEscape), 27);
  EXPECT_EQ(KeyCharacter(key::kTab), '\t');
  EXPECT_EQ(KeyCharacter(key::kSpace), ' ');
  EXPECT_EQ(KeyCharacter(0x08), '\b');
  // Letters come through text input instead, so that they are not reported twice.
  EXPECT_EQ(KeyCharacter('A'), 0);
  // Zero stands for no character.
  EXPECT_EQ(KeyCharacter(key::kF1), 0);
}

}  // namespace
