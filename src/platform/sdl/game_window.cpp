/*
 * Shows the game's picture in an SDL window, with a menu bar strip, a mode label and ImGui boxes
 * drawn around or over it. Present compares each picture with the last one, uploads the changed
 * rectangle to a texture, and then either copies just that part to the window or repaints
 * everything through Paint. Paint also records what the menu did and whether the picture lies
 * uncovered, which decides if the next Present may take the short way. Pointer conversion uses the
 * same placement rules as drawing, so the strip's height has to enter both.
 */
#include "platform/sdl/game_window.h"

#include <imgui.h>

#include "platform/sdl/frame_copy.h"
#include "platform/sdl/menu_bar_strip.h"
#include "platform/sdl/window_icon.h"
#include "platform/sdl/window_renderer.h"

// On failure `error` holds SDL's message and nothing is left open. The window starts hidden, so
// Show must be called before anything is seen.
std::unique_ptr<GameWindow> GameWindow::Create(int screenWidth, int screenHeight,
                                               std::string& error) {
  SDL_Window* window =
      SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screenWidth,
                       screenHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  if (!window) {
    error = SDL_GetError();
    return nullptr;
  }
  SetProgramIcon(window);
  SDL_Renderer* renderer = CreateWindowRenderer(window);
  if (!renderer) {
    error = SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  return std::unique_ptr<GameWindow>(new GameWindow(window, renderer, screenWidth, screenHeight));
}

GameWindow::GameWindow(SDL_Window* window, SDL_Renderer* renderer, int screenWidth,
                       int screenHeight)
    : window_(window),
      renderer_(renderer),
      keepsPixels_(DrawsIntoWindowSurface(renderer)),
      screenWidth_(screenWidth),
      screenHeight_(screenHeight) {}

GameWindow::~GameWindow() {
  // The overlay was made from the window and the renderer, and the texture belongs to the
  // renderer, so they go before what they depend on.
  overlay_.reset();
  if (texture_) SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

void GameWindow::ResizeScreen(int width, int height) {
  screenWidth_ = width;
  screenHeight_ = height;
  // The new size is kept but not applied here; SetFullScreen(false) fits the window to it later.
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) return;
  FitWindowToScreen();
}

void GameWindow::FitWindowToScreen() {
  SDL_SetWindowSize(window_, screenWidth_, screenHeight_ + StripHeight());
  Centre();
}

bool GameWindow::MenuBarVisible() const {
  if (!menuBar_.shown) return false;
  if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN)) return true;
  return pointerAtTop_ || menuCaptures_;
}

// Height taken away from the picture. It is 0 in full screen, where the bar lies over the picture
// instead of above it.
int GameWindow::StripHeight() const {
  if (!menuBar_.shown || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN)) return 0;
  return kMenuStripHeight;
}

void GameWindow::SetMenuBar(const MenuBarModel& model) {
  const int before = StripHeight();
  menuBar_ = model;
  // Refitting only on a change of height keeps a size the user gave the window when just the
  // menu's contents change.
  if (StripHeight() != before) FitWindowToScreen();
  Repaint();
}

void GameWindow::SetScreenScaling(ScreenScaling scaling) {
  if (scaling == scaling_) return;
  scaling_ = scaling;
  Repaint();
}

void GameWindow::SetModeLabel(const std::string& utf8) {
  if (utf8 == modeLabel_) return;
  modeLabel_ = utf8;
  Repaint();
}

void GameWindow::OpenMenuBar() {
  if (!menuBar_.shown || menuCaptures_) return;
  altOpens_ = true;
  pointerAtTop_ = true;
  // The first frame hands altOpens_ to the bar, and the second draws what ImGui laid out in it.
  Repaint();
  Repaint();
}

bool GameWindow::MenuBarTakes(const SDL_Event& event) {
  if (!menuBar_.shown) return false;
  if (event.type == SDL_MOUSEMOTION) pointerAtTop_ = event.motion.y < kMenuStripHeight;
  // Alt pressed and let go alone opens the bar; Escape or a second Alt leaves it.
  if (event.type == SDL_KEYDOWN)
    altAlone_ = event.key.keysym.sym == SDLK_LALT || event.key.keysym.sym == SDLK_RALT;
  if (event.type == SDL_KEYUP && altAlone_ && !menuCaptures_) {
    altAlone_ = false;
    altOpens_ = true;
    pointerAtTop_ = true;  // in full screen the strip slides in for the keyboard too
  }
  if (!MenuBarVisible()) return false;
  // In a menu, Enter chooses as Space does.
  SDL_Event passed = event;
  const bool key = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP;
  if (key && menuCaptures_ && event.key.keysym.sym == SDLK_RETURN) {
    passed.key.keysym.sym = SDLK_SPACE;
    passed.key.keysym.scancode = SDL_SCANCODE_SPACE;
  }
  Overlay().HandleEvent(passed);
  // Repaint updates menuCaptures_. The old value is kept so that the event that closes a menu,
  // such as Escape, is still taken and does not reach the game.
  const bool wasCapturing = menuCaptures_;
  Repaint();
  // While a menu is open, or in the frame that opens or closes one, ImGui lays out a change in
  // one frame and draws it in the next (a menu opened by hovering its neighbour, say); nothing
  // else may come to draw it.
  if (menuCaptures_ || wasCapturing) Repaint();
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL: {
      // For a wheel event this is no pointer position, so the test below leaves it out; the wheel
      // is taken only around an open menu.
      const int y = event.type == SDL_MOUSEMOTION ? event.motion.y : event.button.y;
      return wasCapturing || menuCaptures_ ||
             (event.type != SDL_MOUSEWHEEL && y < kMenuStripHeight);
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
      return wasCapturing || menuCaptures_;
    default:
      return false;
  }
}

void GameWindow::Show() {
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  // Without an overlay yet, the picture is painted alone first; the Repaint that follows creates
  // the ImGui layer and adds the bar.
  if (!overlay_ && MenuBarVisible()) Paint({}, false);
  Repaint();
}

// Takes a new picture; one that is empty or not 24-bit is ignored. `whole` forces a full repaint
// even if nothing changed.
void GameWindow::Present(const Surface& display, bool whole) {
  if (display.Empty() || display.bitsPerPixel != 24) return;
  if (!texture_ || textureWidth_ != display.width || textureHeight_ != display.height) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                 display.width, display.height);
    textureWidth_ = texture_ ? display.width : 0;
    textureHeight_ = texture_ ? display.height : 0;
    frame_ = FrameCopy{};  // the new texture takes the whole picture
  }
  if (!texture_) return Repaint();
  const std::optional<ScreenRect> changed = frame_.Take(display);
  if (changed) {
    const SDL_Rect rect{changed->left, changed->top, changed->Width(), changed->Height()};
    // The source starts at the rectangle's first pixel and the pitch is in bytes. For a change at
    // (10, 2) in a picture 640 wide, that is pixel 2 * 640 + 10 = 1290 and a pitch of 2560.
    SDL_UpdateTexture(texture_, &rect, frame_.Pixels() + rect.y * frame_.Width() + rect.x,
                      frame_.Width() * 4);
  }
  // The texture is already up to date at this point, so a window shown later paints the latest
  // picture.
  if (Hidden()) return;
  if (!whole && showsPicture_ && (!changed || PaintChanged(*changed))) return;
  Repaint();
}

// Draws only the changed part over what the window already shows. False means that this was not
// possible or failed, and the caller must repaint everything.
bool GameWindow::PaintChanged(const ScreenRect& changed) {
  // The rest of the window is not redrawn, so its pixels must survive from the last paint.
  if (!keepsPixels_) return false;
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  if (width != paintedWidth_ || height != paintedHeight_) return false;
  // A picture scaled by a fraction is filtered across the rectangle's edges.
  const ScreenPlacement placement = PicturePlacement();
  if (!placement.wholeMultiple) return false;
  // With 640 pixels shown 1280 wide the scale is 2, so a change at (10, 20) of 30 x 40 lands at
  // (20, 40) from the picture's corner and covers 60 x 80.
  const int scale = placement.width / textureWidth_;
  const SDL_Rect from{changed.left, changed.top, changed.Width(), changed.Height()};
  SDL_Rect to{placement.x + from.x * scale, placement.y + from.y * scale, from.w * scale,
              from.h * scale};
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  // SDL may hold draw commands back; the flush puts them into the window surface before its
  // rectangle is shown.
  if (SDL_RenderCopy(renderer_, texture_, &from, &to) != 0 || SDL_RenderFlush(renderer_) != 0)
    return false;
  return SDL_UpdateWindowSurfaceRects(window_, &to, 1) == 0;
}

ImGuiLayer& GameWindow::Overlay() {
  if (!overlay_) overlay_ = std::make_unique<ImGuiLayer>(window_, renderer_);
  return *overlay_;
}

void GameWindow::HandleOverlayEvent(const SDL_Event& event) {
  Overlay().HandleEvent(event);
}

void GameWindow::Repaint(const std::function<void()>& overlay) {
  Paint(overlay, true);
}

ScreenPlacement GameWindow::PicturePlacement() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const int strip = StripHeight();
  // The picture is placed in the area below the strip, then moved down by the strip's height.
  ScreenPlacement placement =
      PlaceScreen(width, height - strip, textureWidth_, textureHeight_, scaling_);
  placement.y += strip;
  return placement;
}

namespace {

constexpr float kLabelMargin = 8, kLabelPadding = 4;

// The mode label: light text on a dark box, in the picture's top-right corner.
void DrawModeLabel(const std::string& text, const ScreenPlacement& picture) {
  ImDrawList* draw = ImGui::GetForegroundDrawList();
  const ImVec2 size = ImGui::CalcTextSize(text.c_str());
  const float right = static_cast<float>(picture.x + picture.width) - kLabelMargin;
  const float top = static_cast<float>(picture.y) + kLabelMargin;
  // The box grows leftwards from the margin. With the picture's right edge at 640 and text 50
  // wide, it spans 574 to 632.
  const ImVec2 corner{right - size.x - 2 * kLabelPadding, top};
  draw->AddRectFilled(corner, {right, top + size.y + 2 * kLabelPadding}, IM_COL32(0, 0, 0, 200), 4);
  draw->AddText({corner.x + kLabelPadding, corner.y + kLabelPadding}, IM_COL32(255, 255, 160, 255),
                text.c_str());
}

}  // namespace

// Draws a full frame: picture, then label, bar and `overlay`. With `interface` false the label and
// bar are left out.
void GameWindow::Paint(const std::function<void()>& overlay, bool interface) {
  // A hidden window shows nothing; it is drawn whole when shown.
  showsPicture_ = false;
  if (Hidden()) return;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (texture_) {
    const ScreenPlacement placement = PicturePlacement();
    SDL_SetTextureScaleMode(texture_,
                            placement.wholeMultiple ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    const SDL_Rect target{placement.x, placement.y, placement.width, placement.height};
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  }
  const bool bar = interface && MenuBarVisible();
  // Over the picture lie a box, the bar in full screen and the bar's open menus (also in the
  // frame that opens or closes one).
  const bool label = interface && !modeLabel_.empty();
  bool covered = overlay || label;
  if (overlay || bar || label) {
    Overlay().BeginFrame();
    if (label) DrawModeLabel(modeLabel_, PicturePlacement());
    if (bar) {
      const bool wasCapturing = menuCaptures_;
      // The request to open is used up by this one frame; left set, it would ask for the bar again
      // in later frames.
      MenuBarFrame frame = DrawMenuBarStrip(menuBar_, std::exchange(altOpens_, false));
      if (frame.chosen) menuChoice_ = frame.chosen;
      if (frame.focusedCaption != focusedCaption_) {
        // Losing the focus empties focusedCaption_ but leaves focusChange_ as it was, so only a
        // newly focused caption is reported.
        focusedCaption_ = std::move(frame.focusedCaption);
        if (!focusedCaption_.empty()) focusChange_ = focusedCaption_;
      }
      const ImGuiIO& io = ImGui::GetIO();
      menuCaptures_ = ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId) || io.NavActive;
      // A strip height of 0 while the bar is drawn means full screen, where the bar hides part of
      // the picture.
      covered |= wasCapturing || menuCaptures_ || StripHeight() == 0;
    }
    if (overlay) overlay();
    Overlay().EndFrame();
  }
  SDL_RenderPresent(renderer_);
  // PaintChanged compares against this size and refuses its short way once the window has been
  // resized.
  SDL_GetWindowSize(window_, &paintedWidth_, &paintedHeight_);
  showsPicture_ = !covered;
}

bool GameWindow::SetFullScreen(bool on) {
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return false;
  // Screen size or menu bar changes made during full screen did not resize the window, so they are
  // applied now.
  if (!on) FitWindowToScreen();
  return true;
}

GameWindow::Layout GameWindow::CurrentLayout() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  // Before the first picture there is no texture, and the screen size stands in for it.
  const int shownWidth = texture_ ? textureWidth_ : screenWidth_;
  const int shownHeight = texture_ ? textureHeight_ : screenHeight_;
  const int strip = StripHeight();
  // Unlike PicturePlacement, this measures the window rather than the renderer's output, as
  // ToScreen and ToWindow work in window coordinates.
  ScreenPlacement placement = PlaceScreen(width, height - strip, shownWidth, shownHeight, scaling_);
  placement.y += strip;
  return {placement, shownWidth, shownHeight};
}

PointerPosition GameWindow::ToScreen(int x, int y) const {
  const Layout layout = CurrentLayout();
  return WindowToScreen(x, y, layout.placement, layout.shownWidth, layout.shownHeight);
}

PointerPosition GameWindow::ToWindow(int x, int y) const {
  const Layout layout = CurrentLayout();
  return ScreenToWindow(x, y, layout.placement, layout.shownWidth, layout.shownHeight);
}

void GameWindow::Centre() {
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}
