/*
 * Gives an SDL window a renderer and an ImGui layer of its own. Draw runs one full frame: it
 * begins the layer's frame, lets the caller fill a borderless ImGui window, then clears, ends the
 * frame and presents.
 */
#include "platform/sdl/tool_window.h"

#include <imgui.h>

#include "platform/sdl/window_icon.h"
#include "platform/sdl/window_renderer.h"

std::unique_ptr<ToolWindow> ToolWindow::Open(const char* title, int width, int height,
                                             Uint32 flags) {
  SDL_Window* window =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window) return nullptr;
  SetProgramIcon(window);
  SDL_Renderer* renderer = CreateWindowRenderer(window);
  // No ToolWindow owns the SDL window yet, so it is destroyed here.
  if (!renderer) {
    SDL_DestroyWindow(window);
    return nullptr;
  }
  return std::unique_ptr<ToolWindow>(new ToolWindow(window, renderer));
}

ToolWindow::ToolWindow(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window),
      renderer_(renderer),
      layer_(std::make_unique<ImGuiLayer>(window, renderer)) {}

ToolWindow::~ToolWindow() {
  // The layer was built on the renderer and window, so it must go before them.
  layer_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

void ToolWindow::Draw(const std::function<void()>& contents) {
  layer_->BeginFrame();
  const ImGuiViewport* viewport = ImGui::GetMainViewport();
  // Set on every frame, so the contents follow a change of the window's size.
  ImGui::SetNextWindowPos(viewport->Pos);
  ImGui::SetNextWindowSize(viewport->Size);
  ImGui::Begin("##whole", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus);
  contents();
  ImGui::End();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  layer_->EndFrame();
  SDL_RenderPresent(renderer_);
}
