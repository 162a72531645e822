// The main window. Its client area shows the game screen: the last presented picture, held in
// a streaming texture and scaled to the window by the placement rules of window_geometry.h.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/platform.h"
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
  void Present(const Surface& display);
  // Draws the last picture again (after exposure or a size change). An `overlay` makes Dear
  // ImGui calls drawn over the picture (a message box).
  void Repaint(const std::function<void()>& overlay = {});
  // Passes an input event of this window to the overlay's ImGui.
  void HandleOverlayEvent(const SDL_Event& event);
  bool SetFullScreen(bool on);
  // A window position (as in mouse events) as a game pixel.
  PointerPosition ToScreen(int x, int y) const;
  // A game pixel as a window position (the inverse of ToScreen).
  PointerPosition ToWindow(int x, int y) const;

 private:
  GameWindow(SDL_Window* window, SDL_Renderer* renderer, int screenWidth, int screenHeight);
  void Centre();
  // Where the shown picture lies in the window (in window units), and the picture's size.
  struct Layout {
    ScreenPlacement placement;
    int shownWidth, shownHeight;
  };
  Layout CurrentLayout() const;

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  ImGuiLayer& Overlay();

  SDL_Texture* texture_ = nullptr;
  std::unique_ptr<ImGuiLayer> overlay_;  // made on first use
  int textureWidth_ = 0, textureHeight_ = 0;
  int screenWidth_, screenHeight_;
};
