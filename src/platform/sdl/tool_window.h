// A separate window whose whole area is drawn with Dear ImGui: the debug window and the
// text-entry dialog.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>

#include "platform/sdl/imgui_layer.h"

class ToolWindow {
 public:
  // Nothing when the window cannot be made. `title` is UTF-8.
  static std::unique_ptr<ToolWindow> Open(const char* title, int width, int height, Uint32 flags);
  ~ToolWindow();
  ToolWindow(const ToolWindow&) = delete;
  ToolWindow& operator=(const ToolWindow&) = delete;

  SDL_Window* Window() const { return window_; }
  Uint32 Id() const { return SDL_GetWindowID(window_); }
  void HandleEvent(const SDL_Event& event) { layer_->HandleEvent(event); }
  // Draws one frame; `contents` makes the ImGui calls, inside one borderless ImGui window that
  // fills the SDL window.
  void Draw(const std::function<void()>& contents);

 private:
  ToolWindow(SDL_Window* window, SDL_Renderer* renderer);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::unique_ptr<ImGuiLayer> layer_;
};
