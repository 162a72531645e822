// The message box drawn over the game window on a real display (skipped without one): Enter
// chooses the first button and Escape the cancelling one, whatever the style. Key events are
// pushed into SDL's queue, so no window manager or keyboard is needed.
#include "platform/sdl/sdl_message_box.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct KeyCase {
  const char* name;
  MessageBoxStyle style;
  SDL_Scancode key;
  MessageBoxAnswer answer;
};

const KeyCase kKeyCases[] = {
    {"EnterIsYes", MessageBoxStyle::YesNo, SDL_SCANCODE_RETURN, MessageBoxAnswer::Yes},
    {"EscapeIsNo", MessageBoxStyle::YesNo, SDL_SCANCODE_ESCAPE, MessageBoxAnswer::No},
    {"EnterIsOk", MessageBoxStyle::OkCancel, SDL_SCANCODE_RETURN, MessageBoxAnswer::Ok},
    {"EscapeIsCancel", MessageBoxStyle::OkCancel, SDL_SCANCODE_ESCAPE, MessageBoxAnswer::Cancel},
    {"EscapeOnAnOkBoxIsOk", MessageBoxStyle::Ok, SDL_SCANCODE_ESCAPE, MessageBoxAnswer::Ok},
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

  void PushKey(SDL_Scancode key) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event event{};
      event.type = type;
      event.key.windowID = window_->Id();
      event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      event.key.keysym.scancode = key;
      event.key.keysym.sym = SDL_GetKeyFromScancode(key);
      SDL_PushEvent(&event);
    }
  }

  std::unique_ptr<GameWindow> window_;
};

TEST_P(SdlMessageBoxTest, KeyChoosesItsButton) {
  const KeyCase& c = GetParam();
  auto other = [](const SDL_Event&) {};
  PushKey(c.key);
  EXPECT_EQ(ShowSdlMessageBox(window_.get(), "確認", "終了しますか？", c.style,
                              MessageBoxIcon::Question, other),
            c.answer);
}

INSTANTIATE_TEST_SUITE_P(Cases, SdlMessageBoxTest, testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
