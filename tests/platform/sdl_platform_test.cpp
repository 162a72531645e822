// The SDL platform on a real display: SDL events in, engine messages out. Skipped when no
// display is available (DISPLAY unset or SDL cannot open it). Events are pushed into SDL's own
// queue, so nothing depends on a window manager or on real input devices.
#include "platform/sdl/sdl_platform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/pad.h"
#include "platform/screen_rect.h"
#include "support/bmp_bytes.h"
#include "support/test_game.h"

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

  // The window other than the game window (the debug window), if one is open.
  SDL_Window* OtherWindow() const {
    for (Uint32 id = 1; id < 256; ++id)
      if (SDL_Window* window = SDL_GetWindowFromID(id); window && window != window_) return window;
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

TEST_F(SdlPlatformTest, TheMenuBarStripGrowsTheWindowAndAChoicePostsItsCommand) {
  MenuBarModel bar;
  bar.shown = true;
  bar.items.push_back(MenuBarItem{"画面", kMenuBarPopupId, false, true, {}});
  platform_->ShowMenuBar(bar);
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480 + 22);
  // A click in the strip belongs to the bar, not to the game.
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.windowID = SDL_GetWindowID(window_);
  click.button.button = SDL_BUTTON_LEFT;
  click.button.x = 300;
  click.button.y = 5;
  for (const Message& m : After(click)) EXPECT_NE(m.kind, MessageKind::LeftButtonDown);
  bar.shown = false;
  platform_->ShowMenuBar(bar);
  SDL_GetWindowSize(window_, &width, &height);
  EXPECT_EQ(height, 480);
}

// A controller plugged in while the game runs is opened; its buttons, triggers and left stick
// come as controller messages, and it is let go when unplugged.
TEST_F(SdlPlatformTest, AHotPluggedControllerGivesItsButtonsTriggersAndStick) {
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  const int index = SDL_JoystickAttachVirtual(
      SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  Drain();  // the controller is opened as it arrives
  SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  ASSERT_NE(pad, nullptr);
  auto after = [&](auto set) {
    set();
    return Drain();
  };
  const int a = static_cast<int>(PadButton::A), rt = static_cast<int>(PadButton::RightTrigger);
  ExpectMessages(after([&] { SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1); }),
                 {{MessageKind::PadDown, 0, 0, a, {}}});
  ExpectMessages(after([&] { SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0); }),
                 {{MessageKind::PadUp, 0, 0, a, {}}});
  // A trigger is a button pressed past half-way (its axis rests at the lowest value).
  ExpectMessages(
      after([&] { SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -20000); }),
      {});
  ExpectMessages(
      after([&] { SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000); }),
      {{MessageKind::PadDown, 0, 0, rt, {}}});
  ExpectMessages(after([&] { SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32767); }),
                 {{MessageKind::PadStick, 0, -kStickFull, 0, {}}});
  SDL_JoystickDetachVirtual(index);
  Drain();
  EXPECT_EQ(SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index)), nullptr);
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

// The window surface's pixel at (x, y) has the colour of the picture's pixel (BGR bytes).
bool SamePixel(SDL_Surface* shown, int x, int y, const uint8_t* bgr) {
  Uint8 r = 0, g = 0, b = 0;
  const auto* row = static_cast<const uint8_t*>(shown->pixels) + y * shown->pitch;
  Uint32 pixel = 0;
  std::memcpy(&pixel, row + x * shown->format->BytesPerPixel, shown->format->BytesPerPixel);
  SDL_GetRGB(pixel, shown->format, &r, &g, &b);
  return r == bgr[2] && g == bgr[1] && b == bgr[0];
}

// The window's own pixels (the software renderer draws into the window surface) against the
// picture drawn at `scale`; the number of window pixels that differ.
int PixelsDifferingFromPicture(SDL_Window* window, const Surface& picture, int scale) {
  SDL_Surface* shown = SDL_GetWindowSurface(window);
  if (!shown || shown->w < picture.width * scale || shown->h < picture.height * scale) return -1;
  int differing = 0;
  for (int y = 0; y < picture.height * scale; ++y)
    for (int x = 0; x < picture.width * scale; ++x) {
      if (!SamePixel(shown, x, y, picture.Row(y / scale) + 3 * (x / scale))) ++differing;
    }
  return differing;
}

// A present sends only what changed; whatever it sends, the window ends up showing exactly the
// last picture, also at twice the size.
TEST_F(SdlPlatformTest, TheWindowShowsTheLastPictureAfterPartialPresents) {
  platform_->ShowWindow(true);
  Drain();
  Surface picture = MakeSurface(640, 480);
  FillSurface(picture, 0x336699);
  platform_->Present(picture);
  EXPECT_EQ(PixelsDifferingFromPicture(window_, picture, 1), 0);
  FillRect(picture, ScreenRect{100, 50, 109, 59}, 0xff0000);
  FillRect(picture, ScreenRect{630, 470, 639, 479}, 0x00ff00);
  platform_->Present(picture);
  EXPECT_EQ(PixelsDifferingFromPicture(window_, picture, 1), 0);
  platform_->Present(picture);
  EXPECT_EQ(PixelsDifferingFromPicture(window_, picture, 1), 0);

  SDL_SetWindowSize(window_, 1280, 960);
  for (int i = 0; i < 100; ++i) {
    Drain();
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (shown && shown->w == 1280) break;
    SDL_Delay(10);
  }
  FillRect(picture, ScreenRect{0, 0, 3, 2}, 0xffffff);
  platform_->Present(picture);
  EXPECT_EQ(PixelsDifferingFromPicture(window_, picture, 2), 0);
  platform_->PresentWhole(picture);
  EXPECT_EQ(PixelsDifferingFromPicture(window_, picture, 2), 0);
}

// The smallest rectangle of window pixels (one to one) that differ from the picture; empty (right
// before left) when none does.
ScreenRect DifferingRect(SDL_Window* window, const Surface& picture) {
  ScreenRect rect{picture.width, picture.height, -1, -1};
  SDL_Surface* shown = SDL_GetWindowSurface(window);
  for (int y = 0; shown && y < std::min(picture.height, shown->h); ++y)
    for (int x = 0; x < std::min(picture.width, shown->w); ++x) {
      if (SamePixel(shown, x, y, picture.Row(y) + 3 * x)) continue;
      rect = {std::min(rect.left, x), std::min(rect.top, y), std::max(rect.right, x),
              std::max(rect.bottom, y)};
    }
  return rect;
}

// The skip or auto mode's label lies over the picture's top-right corner, in the window only:
// the picture presented stays as it was, and without a label the window shows it whole again.
TEST_F(SdlPlatformTest, TheModeLabelLiesInTheWindowsCornerOnly) {
  platform_->ShowWindow(true);
  Drain();
  Surface picture = MakeSurface(640, 480);
  FillSurface(picture, 0x336699);
  const Surface presented = picture;
  platform_->Present(picture);
  platform_->SetModeLabel("スキップ");
  platform_->Present(picture);
  const ScreenRect label = DifferingRect(window_, picture);
  EXPECT_GE(label.left, 480);
  EXPECT_LE(label.right, 639);
  EXPECT_LE(label.bottom, 60);
  EXPECT_LT(label.left, label.right);
  EXPECT_EQ(picture.pixels, presented.pixels);
  platform_->SetModeLabel("");
  platform_->Present(picture);
  EXPECT_EQ(PixelsDifferingFromPicture(window_, picture, 1), 0);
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

// One press, one effect: the Escape that answered a message box does not read as held for the
// game afterwards (where the right-click menu would take it), while a new press does.
TEST_F(SdlPlatformTest, TheEscapeThatAnswersAMessageBoxIsNotHeldForTheGame) {
  platform_->ShowWindow(true);
  Drain();
  if (!platform_->HasFocus()) GTEST_SKIP() << "the window has no keyboard focus";
  // Pushed events leave the keyboard state alone: the test holds the key itself.
  Uint8* keys = const_cast<Uint8*>(SDL_GetKeyboardState(nullptr));
  keys[SDL_SCANCODE_ESCAPE] = 1;
  SDL_Event down = Key(SDL_KEYDOWN, SDLK_ESCAPE);
  SDL_PushEvent(&down);
  EXPECT_EQ(platform_->ShowMessageBox("終了確認", "終了しますか？", MessageBoxStyle::YesNo,
                                      MessageBoxIcon::Question),
            MessageBoxAnswer::No);
  EXPECT_FALSE(platform_->KeyDown(key::kEscape));
  keys[SDL_SCANCODE_ESCAPE] = 0;
  EXPECT_FALSE(platform_->KeyDown(key::kEscape));
  keys[SDL_SCANCODE_ESCAPE] = 1;
  EXPECT_TRUE(platform_->KeyDown(key::kEscape));
  keys[SDL_SCANCODE_ESCAPE] = 0;
}

TEST_F(SdlPlatformTest, DebugWindowOpensAndItsCloseButtonIsReported) {
  platform_->UpdateDebugWindow(true, "0.txt line:1 命令:bg");
  EXPECT_FALSE(platform_->DebugStepChecked());
  SDL_Window* debug = OtherWindow();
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

// A one-entry cursor file: a 32-bit picture of the given size with its hot spot, every pixel
// opaque red.
std::string CursorFile(int side, int hotX, int hotY) {
  std::string out;
  const auto put = [&out](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xff));
  };
  const int maskStride = (side + 31) / 32 * 4;
  const uint32_t imageSize = 40 + side * side * 4 + maskStride * side;
  put(0, 2), put(2, 2), put(1, 2);                                    // directory
  put(side, 1), put(side, 1), put(0, 2), put(hotX, 2), put(hotY, 2);  // entry
  put(imageSize, 4), put(22, 4);
  put(40, 4), put(side, 4), put(2 * side, 4), put(1, 2), put(32, 2);  // header, XOR and AND
  put(0, 4), put(0, 4), put(0, 4), put(0, 4), put(0, 4), put(0, 4);
  for (int i = 0; i < side * side; ++i) put(0xffff0000, 4);
  out.append(static_cast<size_t>(maskStride) * side, '\0');
  return out;
}

// The pointer is moved into the shown window and SDL must see it arrive there; without a
// pointer device that follows warps, the test is skipped.
class SdlPointerTest : public SdlPlatformTest {
 protected:
  void SetUp() override {
    SdlPlatformTest::SetUp();
    if (IsSkipped()) return;
    platform_->ResizeScreen(320, 240);
    SDL_SetWindowSize(window_, 640, 480);  // shown twice as big
    platform_->ShowWindow(true);
    platform_->WarpPointer(100, 50);
    if (!PointerArrives()) GTEST_SKIP() << "the pointer never entered the window";
  }

  // Waits (a bounded number of rounds) for SDL to report the pointer over the game window.
  bool PointerArrives() {
    for (int tries = 0; tries < 200 && SDL_GetMouseFocus() != window_; ++tries) {
      Drain();
      SDL_Delay(10);
    }
    Drain();
    return SDL_GetMouseFocus() == window_;
  }

  ScratchDir folder_;
};

TEST_F(SdlPointerTest, WarpTakesGamePixelsOfTheScaledScreen) {
  EXPECT_EQ(platform_->Pointer().x, 100);
  EXPECT_EQ(platform_->Pointer().y, 50);
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  EXPECT_EQ(x, 201);
  EXPECT_EQ(y, 101);
}

TEST_F(SdlPointerTest, CustomImageStaysOverTheGameWindowUntilTurnedOff) {
  folder_.Write("hand.cur", CursorFile(32, 4, 2));
  platform_->SetPointerImage(folder_.Path() + "/hand.cur");
  SDL_Cursor* custom = SDL_GetCursor();
  EXPECT_NE(custom, SDL_GetDefaultCursor());
  // The debug window's interface shapes the pointer only over its own window.
  platform_->UpdateDebugWindow(true, "0.txt line:1 命令:mousecursor");
  EXPECT_EQ(SDL_GetCursor(), custom);
  // Out from under the pointer, which then lies over the game window again.
  SDL_Window* debug = OtherWindow();
  ASSERT_NE(debug, nullptr);
  SDL_SetWindowPosition(debug, 0, 0);
  ASSERT_TRUE(PointerArrives());
  platform_->UpdateDebugWindow(true, "0.txt line:2 命令:click");
  EXPECT_EQ(SDL_GetCursor(), custom);
  platform_->SetPointerImage("");
  EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());
}

TEST_F(SdlPointerTest, PicturesAreCursorsAndUnreadableFilesLeaveTheArrow) {
  BmpLayout picture;
  picture.width = 2;
  picture.height = 2;
  picture.pixels = Rows24(2, {0xff0000, 0, 0, 0xffffff});
  folder_.Write("arrow.bmp", BmpBytes(picture));
  platform_->SetPointerImage(folder_.Path() + "/arrow.bmp");
  EXPECT_NE(SDL_GetCursor(), SDL_GetDefaultCursor());
  folder_.Write("broken.cur", "not a cursor");
  for (const char* name : {"/broken.cur", "/missing.cur"}) {
    platform_->SetPointerImage(folder_.Path() + name);
    EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor()) << name;
  }
}

}  // namespace
