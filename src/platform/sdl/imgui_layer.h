// Dear ImGui drawn into one SDL window through its SDL renderer, with a Japanese UI font. Each
// layer has its own ImGui context; all share one font atlas, built on first use. Used by the
// debug window and the text-entry dialog, and meant for any other in-window interface.
#pragma once

#include <SDL.h>

struct ImGuiContext;

class ImGuiLayer {
 public:
  ImGuiLayer(SDL_Window* window, SDL_Renderer* renderer);
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  // Passes an input event of the layer's window to ImGui; events of other windows are left.
  void HandleEvent(const SDL_Event& event);
  // Between BeginFrame and EndFrame the caller issues ImGui calls; EndFrame draws them into the
  // renderer (the caller clears before and presents after).
  void BeginFrame();
  void EndFrame();

 private:
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  ImGuiContext* context_;
  SDL_Texture* fontTexture_ = nullptr;
};
