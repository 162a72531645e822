// The SDL platform on a real display: SDL events in, engine messages out. Skipped when no
// display is available (DISPLAY unset or SDL cannot open it). Events are pushed into SDL's own
// queue, so nothing depends on a window manager or on real input devices.
#include "platform/sdl/sdl_platform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

class SdlPlatformTest : public testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    std::string error;
    platform_ = CreateSdlPlatform(error);
    if (!platform_) GTEST_SKIP() << error;
    platform_->CreateWindow(640, 480);
    window_ = FindGameWindow();
    ASSERT_NE(window_, nullptr);
    Drain();
  }

  // The game window is the only window of the process.
  static SDL_Window* FindGameWindow() {
    for (Uint32 id = 1; id < 256; ++id)
      if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    return nullptr;
  }

  std::vector<Message> Drain() {
    std::vector<Message> messages;
    Message message;
    while (platform_->TakeMessage(message)) messages.push_back(message);
    return messages;
  }

  std::vector<Message> After(SDL_Event event) {
    SDL_PushEvent(&event);
    return Drain();
  }

  SDL_Event Key(Uint32 type, SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = type;
    event.key.windowID = SDL_GetWindowID(window_);
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    event.key.keysym.mod = mod;
    return event;
  }

  SDL_Event Text(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = SDL_GetWindowID(window_);
    std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    return event;
  }

  SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.windowID = SDL_GetWindowID(window_);
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
  }

  std::unique_ptr<Platform> platform_;
  SDL_Window* window_ = nullptr;
};

void ExpectMessages(const std::vector<Message>& got, const std::vector<Message>& expected) {
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].kind, expected[i].kind) << i;
    EXPECT_EQ(got[i].x, expected[i].x) << i;
    EXPECT_EQ(got[i].y, expected[i].y) << i;
    EXPECT_EQ(got[i].param, expected[i].param) << i;
  }
}

TEST_F(SdlPlatformTest, WindowTakesTheScreenSize) {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
  platform_->ResizeScreen(800, 600);
  SDL_GetWindowSize(window_, &width, &height);
  EXPECT_EQ(width, 800);
  EXPECT_EQ(height, 600);
}

TEST_F(SdlPlatformTest, KeysGiveVirtualKeysAndOneCharacterEach) {
  ExpectMessages(After(Key(SDL_KEYDOWN, SDLK_RETURN)), {{MessageKind::KeyDown, 0, 0, 0x0d, {}},
                                                        {MessageKind::Character, 0, 0, '\r', {}}});
  ExpectMessages(After(Key(SDL_KEYUP, SDLK_RETURN)), {{MessageKind::KeyUp, 0, 0, 0x0d, {}}});
  // Alt+Enter is the full-screen switch only, not a click.
  ExpectMessages(After(Key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT)),
                 {{MessageKind::KeyDown, 0, 0, 0x0d, {}}});
  ExpectMessages(After(Key(SDL_KEYDOWN, SDLK_ESCAPE)),
                 {{MessageKind::KeyDown, 0, 0, 0x1b, {}}, {MessageKind::Character, 0, 0, 27, {}}});
  // Letters: the key, then the character from text input.
  ExpectMessages(After(Key(SDL_KEYDOWN, SDLK_n)), {{MessageKind::KeyDown, 0, 0, 'N', {}}});
  ExpectMessages(After(Text("n")), {{MessageKind::Character, 0, 0, 'n', {}}});
  // Space comes with its key, so its text is not reported a second time; non-ASCII text is not
  // a single-byte character.
  ExpectMessages(After(Text(" ")), {});
  ExpectMessages(After(Text("あ")), {});
  // Keys the engine has no code for give nothing.
  ExpectMessages(After(Key(SDL_KEYDOWN, SDLK_CAPSLOCK)), {});
}

TEST_F(SdlPlatformTest, PointerPositionsAreGamePixelsOfTheScaledScreen) {
  platform_->ResizeScreen(320, 240);
  SDL_SetWindowSize(window_, 640, 480);  // the player made the window twice as big
  Drain();
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.windowID = SDL_GetWindowID(window_);
  move.motion.x = 100;
  move.motion.y = 51;
  ExpectMessages(After(move), {{MessageKind::MouseMove, 50, 25, 0, {}}});
  ExpectMessages(After(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 639, 479)),
                 {{MessageKind::LeftButtonDown, 319, 239, 0, {}}});
  ExpectMessages(After(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 0, 0)),
                 {{MessageKind::RightButtonUp, 0, 0, 0, {}}});
  ExpectMessages(After(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 0, 0)), {});

  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.windowID = SDL_GetWindowID(window_);
  wheel.wheel.y = -2;  // two notches toward the user
  ExpectMessages(After(wheel), {{MessageKind::Wheel, 0, 0, -240, {}}});
}

TEST_F(SdlPlatformTest, ClosingTheWindowOrQuittingAsksToClose) {
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.windowID = SDL_GetWindowID(window_);
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  ExpectMessages(After(close), {{MessageKind::Close, 0, 0, 0, {}}});
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ExpectMessages(After(quit), {{MessageKind::Close, 0, 0, 0, {}}});
}

TEST_F(SdlPlatformTest, RestoringAfterMinimiseIsReported) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = SDL_GetWindowID(window_);
  event.window.event = SDL_WINDOWEVENT_RESTORED;
  // Restored from maximised, not from minimised: nothing to report.
  ExpectMessages(After(event), {});
  event.window.event = SDL_WINDOWEVENT_MINIMIZED;
  After(event);
  event.window.event = SDL_WINDOWEVENT_RESTORED;
  ExpectMessages(After(event), {{MessageKind::Restored, 0, 0, 0, {}}});
}

TEST_F(SdlPlatformTest, ScriptedInputAnswersWithoutShowingAnything) {
  platform_->SetInput(
      InputFeeder(ParseInputScript("answer no\ntype 名前\nanswer cancel\nmove 12 34\n")));
  EXPECT_EQ(platform_->ShowMessageBox("終了確認", "終了しますか？", MessageBoxStyle::YesNo,
                                      MessageBoxIcon::Question),
            MessageBoxAnswer::No);
  EXPECT_EQ(platform_->AskText("文字列入力", "名前は？", ""), "名前");
  EXPECT_EQ(platform_->ShowMessageBox("確認", "よろしいですか？", MessageBoxStyle::OkCancel,
                                      MessageBoxIcon::None),
            MessageBoxAnswer::Cancel);
  PlayerWait wait(*platform_);
  ExpectMessages(Drain(), {{MessageKind::MouseMove, 12, 34, 0, {}}});
  EXPECT_EQ(platform_->Pointer().x, 12);
  EXPECT_EQ(platform_->Pointer().y, 34);
}

TEST_F(SdlPlatformTest, DebugWindowOpensAndItsCloseButtonIsReported) {
  platform_->UpdateDebugWindow(true, "0.txt line:1 命令:bg");
  EXPECT_FALSE(platform_->DebugStepChecked());
  SDL_Window* debug = nullptr;
  for (Uint32 id = 1; id < 256 && !debug; ++id)
    if (SDL_Window* window = SDL_GetWindowFromID(id); window && window != window_) debug = window;
  ASSERT_NE(debug, nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(debug), "デバッグウィンドウ");
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.windowID = SDL_GetWindowID(debug);
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  ExpectMessages(After(close), {{MessageKind::DebugClosed, 0, 0, 0, {}}});
  platform_->UpdateDebugWindow(false, "");
  EXPECT_EQ(SDL_GetWindowFromID(close.window.windowID), nullptr);
}

}  // namespace
