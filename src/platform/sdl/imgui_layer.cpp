#include "platform/sdl/imgui_layer.h"

#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "platform/sdl/event_window.h"
#include "platform/sdl/imgui_fonts.h"

namespace {

SDL_Texture* CreateFontTexture(SDL_Renderer* renderer) {
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  SharedFontAtlas().GetTexDataAsRGBA32(&pixels, &width, &height);
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, pixels, width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

// Draws ImGui's triangle lists with SDL_RenderGeometryRaw, each command clipped to its rectangle.
// The font atlas is the only texture the interface uses.
void RenderDrawData(SDL_Renderer* renderer, SDL_Texture* fontTexture, const ImDrawData& data) {
  const ImVec2 scale = data.FramebufferScale;
  for (int list = 0; list < data.CmdListsCount; ++list) {
    const ImDrawList& commands = *data.CmdLists[list];
    const ImDrawVert* vertices = commands.VtxBuffer.Data;
    for (const ImDrawCmd& command : commands.CmdBuffer) {
      if (command.UserCallback) continue;
      const SDL_Rect clip{static_cast<int>((command.ClipRect.x - data.DisplayPos.x) * scale.x),
                          static_cast<int>((command.ClipRect.y - data.DisplayPos.y) * scale.y),
                          static_cast<int>((command.ClipRect.z - command.ClipRect.x) * scale.x),
                          static_cast<int>((command.ClipRect.w - command.ClipRect.y) * scale.y)};
      if (clip.w <= 0 || clip.h <= 0) continue;
      SDL_RenderSetClipRect(renderer, &clip);
      const ImDrawVert* first = vertices + command.VtxOffset;
      const char* base = reinterpret_cast<const char*>(first);
      SDL_RenderGeometryRaw(
          renderer, fontTexture, reinterpret_cast<const float*>(base + offsetof(ImDrawVert, pos)),
          sizeof(ImDrawVert), reinterpret_cast<const SDL_Color*>(base + offsetof(ImDrawVert, col)),
          sizeof(ImDrawVert), reinterpret_cast<const float*>(base + offsetof(ImDrawVert, uv)),
          sizeof(ImDrawVert), commands.VtxBuffer.Size - static_cast<int>(command.VtxOffset),
          commands.IdxBuffer.Data + command.IdxOffset, static_cast<int>(command.ElemCount),
          sizeof(ImDrawIdx));
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace

ImGuiLayer::ImGuiLayer(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer), context_(ImGui::CreateContext(&SharedFontAtlas())) {
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing is written into the game folder
  io.LogFilename = nullptr;
  io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;  // Alt opens a menu bar, arrows move
  ImGui_ImplSDL2_InitForSDLRenderer(window_);
  fontTexture_ = CreateFontTexture(renderer_);
}

ImGuiLayer::~ImGuiLayer() {
  ImGui::SetCurrentContext(context_);
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext(context_);
  if (fontTexture_) SDL_DestroyTexture(fontTexture_);
}

void ImGuiLayer::HandleEvent(const SDL_Event& event) {
  if (EventWindowId(event) != SDL_GetWindowID(window_)) return;
  ImGui::SetCurrentContext(context_);
  ImGui_ImplSDL2_ProcessEvent(&event);
}

void ImGuiLayer::BeginFrame() {
  ImGui::SetCurrentContext(context_);
  // SDL has one pointer for all windows: ImGui shapes it only while it lies over this window,
  // and leaves the other windows' pointers alone.
  ImGuiIO& io = ImGui::GetIO();
  if (SDL_GetMouseFocus() == window_)
    io.ConfigFlags &= ~ImGuiConfigFlags_NoMouseCursorChange;
  else
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
  ImGui_ImplSDL2_NewFrame();
  // The backend reads the pointer from the global mouse state, which X servers fed by synthetic
  // input (remote desktops, automation, Xvfb) leave standing at the last click: menus then never
  // follow the pointer. The window's own pointer position is always current.
  if (SDL_GetMouseFocus() == window_) {
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    io.MousePos = ImVec2(static_cast<float>(x), static_cast<float>(y));
  }
  ImGui::NewFrame();
}

void ImGuiLayer::EndFrame() {
  ImGui::SetCurrentContext(context_);
  ImGui::Render();
  RenderDrawData(renderer_, fontTexture_, *ImGui::GetDrawData());
}
