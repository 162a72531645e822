// The main window. Its client area shows the game screen: the last presented picture, held in
// a streaming texture and scaled to the window by the placement rules of window_geometry.h.
// A present sends only what changed: nothing when the picture is the same, the changed
// rectangle when the window keeps its pixels (the software renderer) and nothing else covers
// the picture, the whole window otherwise.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/menu_bar.h"
#include "platform/platform.h"
#include "platform/screen_rect.h"
#include "platform/sdl/frame_copy.h"
#include "platform/sdl/imgui_layer.h"
#include "platform/sdl/window_geometry.h"
#include "platform/surface.h"

class GameWindow {
 public:
  // A hidden window, centred, with a client area of the screen size; nothing (with `error`
  // set) when SDL cannot make it.
  static std::unique_ptr<GameWindow> Create(int screenWidth, int screenHeight, std::string& error);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  SDL_Window* Window() const { return window_; }
  Uint32 Id() const { return SDL_GetWindowID(window_); }

  // A new screen size: the window takes it as its client size (unless full screen) and is
  // centred again.
  void ResizeScreen(int width, int height);
  // Shows the window with its picture at once. The menu bar's interface (fonts, glyph atlas)
  // is set up after that first frame, the strip blank until then.
  void Show();
  // `whole` draws the whole window even where it already shows the picture.
  void Present(const Surface& display, bool whole = false);
  // Draws the last picture again (after exposure or a size change). An `overlay` makes Dear
  // ImGui calls drawn over the picture (a message box).
  void Repaint(const std::function<void()>& overlay = {});
  // Passes an input event of this window to the overlay's ImGui.
  void HandleOverlayEvent(const SDL_Event& event);
  bool SetFullScreen(bool on);
  void SetScreenScaling(ScreenScaling scaling);
  // The label in the window's top-right corner, over the picture (empty for none).
  void SetModeLabel(const std::string& utf8);
  // The menu bar: in a window a strip above the picture (the window grows by its height), in
  // full screen drawn over the picture while the pointer is at the top edge or a menu is open.
  void SetMenuBar(const MenuBarModel& model);
  // Passes a game-window event to the menu bar; true when the bar takes it (the game does not
  // see it). The bar is drawn again.
  bool MenuBarTakes(const SDL_Event& event);
  // Moves the keyboard into the bar's first menu, as Alt pressed alone does.
  void OpenMenuBar();
  // A menu is open or the keyboard is in the bar.
  bool MenuBarCaptures() const { return menuCaptures_; }
  // The item the player chose in the menu bar since the last call.
  std::optional<int> TakeMenuChoice() { return std::exchange(menuChoice_, std::nullopt); }
  // The caption of the menu-bar item that came under the focus since the last call, if any.
  std::optional<std::string> TakeMenuFocusChange() {
    return std::exchange(focusChange_, std::nullopt);
  }
  // A window position (as in mouse events) as a game pixel.
  PointerPosition ToScreen(int x, int y) const;
  // A game pixel as a window position (the inverse of ToScreen).
  PointerPosition ToWindow(int x, int y) const;

 private:
  GameWindow(SDL_Window* window, SDL_Renderer* renderer, int screenWidth, int screenHeight);
  void Centre();
  void FitWindowToScreen();
  // The strip's height above the picture: none without a bar or in full screen.
  int StripHeight() const;
  bool MenuBarVisible() const;
  // Where the shown picture lies in the window (in window units), and the picture's size.
  struct Layout {
    ScreenPlacement placement;
    int shownWidth, shownHeight;
  };
  Layout CurrentLayout() const;
  // The picture's placement in a window of the renderer's output size.
  ScreenPlacement PicturePlacement() const;
  // Draws the whole window; the menu bar's interface only when `interface` is set.
  void Paint(const std::function<void()>& overlay, bool interface);
  // Sends the changed rectangle of the picture alone; false when the window must be drawn whole.
  bool PaintChanged(const ScreenRect& changed);
  bool Hidden() const { return !(SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN); }

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  ImGuiLayer& Overlay();

  SDL_Texture* texture_ = nullptr;
  std::unique_ptr<ImGuiLayer> overlay_;  // made on first use
  int textureWidth_ = 0, textureHeight_ = 0;
  FrameCopy frame_;         // what the texture holds
  const bool keepsPixels_;  // the renderer draws into the window surface
  // The window shows the picture and the strip as last drawn whole, and nothing over the
  // picture: a present may send the changed rectangle alone, or nothing.
  bool showsPicture_ = false;
  int paintedWidth_ = 0, paintedHeight_ = 0;  // the window's size when last drawn whole
  int screenWidth_, screenHeight_;
  ScreenScaling scaling_ = ScreenScaling::Automatic;
  std::string modeLabel_;
  MenuBarModel menuBar_;
  std::optional<int> menuChoice_;
  std::string focusedCaption_;
  std::optional<std::string> focusChange_;
  bool menuCaptures_ = false;  // a popup is open or the keyboard is in the bar
  bool pointerAtTop_ = false;
  bool altAlone_ = false;  // Alt is down and no other key came since
  bool altOpens_ = false;  // the next frame moves the keyboard into the bar
};
