#include "platform/sdl/game_pointer.h"

#include <SDL_image.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "platform/sdl/cursor_hot_spot.h"

namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

std::optional<std::string> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The picture as a colour cursor, or null (with SDL's error set) when it is not a picture.
SDL_Cursor* CursorFromFile(const std::string& path) {
  const std::optional<std::string> bytes = ReadBytes(path);
  if (!bytes) {
    SDL_SetError("cannot read the file");
    return nullptr;
  }
  SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  if (!stream) return nullptr;
  std::unique_ptr<SDL_Surface, SurfaceFree> picture(IMG_Load_RW(stream, 1));
  if (!picture) return nullptr;
  const HotSpot hot = CursorHotSpot(*bytes, picture->w, picture->h);
  return SDL_CreateColorCursor(picture.get(), hot.x, hot.y);
}

}  // namespace

GamePointer::~GamePointer() {
  if (custom_) SDL_FreeCursor(custom_);
}

bool GamePointer::SetImage(const std::string& path) {
  SDL_Cursor* cursor = CursorFromFile(path);
  if (!cursor)
    SDL_Log("mousecursor: %s cannot be the pointer (%s); the arrow stays", path.c_str(),
            SDL_GetError());
  Replace(cursor);
  return cursor != nullptr;
}

void GamePointer::SetArrow() {
  Replace(nullptr);
}

// The new pointer is shown before the old one is freed, so that the pointer does not flicker
// through the arrow.
void GamePointer::Replace(SDL_Cursor* cursor) {
  SDL_Cursor* old = custom_;
  custom_ = cursor;
  Refresh();
  if (old) SDL_FreeCursor(old);
}

void GamePointer::Refresh() {
  if (SDL_GetMouseFocus() != window_) return;
  SDL_Cursor* wanted = custom_ ? custom_ : SDL_GetDefaultCursor();
  if (SDL_GetCursor() != wanted) SDL_SetCursor(wanted);
  if (SDL_ShowCursor(SDL_QUERY) != SDL_ENABLE) SDL_ShowCursor(SDL_ENABLE);
}
