// The message box drawn over the game window on a real display (skipped without one): Enter and
// space press the focused button (the first at the start), Tab and the arrows move the focus,
// and Escape chooses the cancelling one, whatever the style. Key events are
// pushed into SDL's queue, so no window manager or keyboard is needed.
#include "platform/sdl/sdl_message_box.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

struct KeyPress {
  SDL_Scancode key;
  Uint16 mod = KMOD_NONE;
};

struct KeyCase {
  const char* name;
  MessageBoxStyle style;
  std::vector<KeyPress> keys;
  MessageBoxAnswer answer;
};

const KeyCase kKeyCases[] = {
    {"EnterIsYes", MessageBoxStyle::YesNo, {{SDL_SCANCODE_RETURN}}, MessageBoxAnswer::Yes},
    {"EscapeIsNo", MessageBoxStyle::YesNo, {{SDL_SCANCODE_ESCAPE}}, MessageBoxAnswer::No},
    {"EnterIsOk", MessageBoxStyle::OkCancel, {{SDL_SCANCODE_RETURN}}, MessageBoxAnswer::Ok},
    {"EscapeIsCancel",
     MessageBoxStyle::OkCancel,
     {{SDL_SCANCODE_ESCAPE}},
     MessageBoxAnswer::Cancel},
    {"EscapeOnAnOkBoxIsOk", MessageBoxStyle::Ok, {{SDL_SCANCODE_ESCAPE}}, MessageBoxAnswer::Ok},
    // Enter and space press the focused button; Tab and the arrows move the focus.
    {"RightThenEnterIsNo",
     MessageBoxStyle::YesNo,
     {{SDL_SCANCODE_RIGHT}, {SDL_SCANCODE_RETURN}},
     MessageBoxAnswer::No},
    {"TabThenEnterIsNo",
     MessageBoxStyle::YesNo,
     {{SDL_SCANCODE_TAB}, {SDL_SCANCODE_RETURN}},
     MessageBoxAnswer::No},
    {"TabTwiceComesBackToYes",
     MessageBoxStyle::YesNo,
     {{SDL_SCANCODE_TAB}, {SDL_SCANCODE_TAB}, {SDL_SCANCODE_RETURN}},
     MessageBoxAnswer::Yes},
    {"ShiftTabGoesBackRound",
     MessageBoxStyle::OkCancel,
     {{SDL_SCANCODE_TAB, KMOD_LSHIFT}, {SDL_SCANCODE_RETURN}},
     MessageBoxAnswer::Cancel},
    {"RightThenLeftThenSpaceIsYes",
     MessageBoxStyle::YesNo,
     {{SDL_SCANCODE_RIGHT}, {SDL_SCANCODE_LEFT}, {SDL_SCANCODE_SPACE}},
     MessageBoxAnswer::Yes},
    {"SpacePressesTheFocusedCancel",
     MessageBoxStyle::OkCancel,
     {{SDL_SCANCODE_DOWN}, {SDL_SCANCODE_SPACE}},
     MessageBoxAnswer::Cancel},
    {"EscapeCancelsWhereverTheFocusIs",
     MessageBoxStyle::YesNo,
     {{SDL_SCANCODE_TAB}, {SDL_SCANCODE_TAB}, {SDL_SCANCODE_ESCAPE}},
     MessageBoxAnswer::No},
};

class SdlMessageBoxTest : public testing::TestWithParam<KeyCase> {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    std::string error;
    window_ = GameWindow::Create(320, 240, error);
    if (!window_) GTEST_SKIP() << error;
  }
  void TearDown() override {
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void PushKey(KeyPress press) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event event{};
      event.type = type;
      event.key.windowID = window_->Id();
      event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      event.key.keysym.scancode = press.key;
      event.key.keysym.sym = SDL_GetKeyFromScancode(press.key);
      event.key.keysym.mod = press.mod;
      SDL_PushEvent(&event);
    }
  }

  std::unique_ptr<GameWindow> window_;
};

TEST_P(SdlMessageBoxTest, KeyChoosesItsButton) {
  const KeyCase& c = GetParam();
  auto other = [](const SDL_Event&) {};
  for (const KeyPress& press : c.keys) PushKey(press);
  EXPECT_EQ(ShowSdlMessageBox(window_.get(), "終了確認", "終了しますか？", c.style,
                              MessageBoxIcon::Question, other, other),
            c.answer);
}

INSTANTIATE_TEST_SUITE_P(Cases, SdlMessageBoxTest, testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
