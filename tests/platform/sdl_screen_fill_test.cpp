// Full screen on a 1280x800 display: a 640x480 game is scaled smoothly to the display's height
// (one to one would leave most of the screen black), centred between black bars; by whole steps
// on the player's choice it stays one to one. Runs on a virtual screen of that size (its own
// test entry starts one); on displays of other sizes it is skipped.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/sdl/sdl_platform.h"
#include "platform/surface.h"

namespace {

constexpr int kDisplayWidth = 1280, kDisplayHeight = 800;

class SdlScreenFill : public testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    std::string error;
    platform_ = CreateSdlPlatform(error);
    if (!platform_) GTEST_SKIP() << error;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w != kDisplayWidth ||
        mode.h != kDisplayHeight)
      GTEST_SKIP() << "the display is not 1280x800";
    platform_->CreateWindow(640, 480);
    platform_->ShowWindow(true);
    Surface picture = MakeSurface(640, 480);
    FillSurface(picture, 0xffffff);
    platform_->Present(picture);
    ASSERT_TRUE(platform_->SetFullScreen(true));
    for (int i = 0; i < 50 && WindowHeight() != kDisplayHeight; ++i) {
      SDL_Delay(20);
      Drain();
    }
    ASSERT_EQ(WindowHeight(), kDisplayHeight);
    Drain();
  }

  static SDL_Window* GameWindow() {
    for (Uint32 id = 1; id < 256; ++id)
      if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    return nullptr;
  }

  static int WindowHeight() {
    int width = 0, height = 0;
    SDL_GetWindowSize(GameWindow(), &width, &height);
    return height;
  }

  void Drain() {
    Message message;
    while (platform_->TakeMessage(message)) {
    }
  }

  // The game pixel a pointer at the window position reads as.
  PointerPosition GamePixelAt(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(GameWindow());
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
    Message message;
    std::optional<PointerPosition> at;
    while (platform_->TakeMessage(message))
      if (message.kind == MessageKind::MouseMove) at = PointerPosition{message.x, message.y};
    EXPECT_TRUE(at.has_value());
    return at.value_or(PointerPosition{});
  }

  std::unique_ptr<Platform> platform_;
};

TEST_F(SdlScreenFill, FullScreenFillsTheHeightOfTheDisplay) {
  // The picture spans the whole height, 1066 pixels wide from x = 107.
  EXPECT_EQ(GamePixelAt(640, 0).y, 0);
  EXPECT_EQ(GamePixelAt(640, 799).y, 479);
  EXPECT_EQ(GamePixelAt(107, 400).x, 0);
  EXPECT_EQ(GamePixelAt(106, 400).x, -1);
  EXPECT_EQ(GamePixelAt(1172, 400).x, 639);
  EXPECT_EQ(GamePixelAt(1173, 400).x, 640);
}

TEST_F(SdlScreenFill, WholeStepsKeepTheGameOneToOne) {
  platform_->SetScreenScaling(ScreenScaling::WholeSteps);
  EXPECT_EQ(GamePixelAt(320, 160).y, 0);
  EXPECT_EQ(GamePixelAt(320, 159).y, -1);
  EXPECT_EQ(GamePixelAt(959, 639).x, 639);
  EXPECT_EQ(GamePixelAt(959, 639).y, 479);
}

}  // namespace
