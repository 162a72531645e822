// The mouse pointer over the game window: the standard arrow or a picture the game chose.
// SDL has one pointer for all windows of the process, and the ImGui tool windows shape it
// while it lies over them, so the game window's pointer is put back whenever the pointer is
// over the game window again.
#pragma once

#include <SDL.h>

#include <string>

class GamePointer {
 public:
  explicit GamePointer(SDL_Window* gameWindow) : window_(gameWindow) {}
  ~GamePointer();
  GamePointer(const GamePointer&) = delete;
  GamePointer& operator=(const GamePointer&) = delete;

  // A cursor or picture file at an on-disk path (hot spot from a cursor file, else the top-left
  // pixel). When the file cannot be made a pointer, the arrow is used and false returned.
  bool SetImage(const std::string& path);
  void SetArrow();
  // Shows the game window's pointer if the pointer lies over the game window.
  void Refresh();

 private:
  void Replace(SDL_Cursor* cursor);

  SDL_Window* window_;
  SDL_Cursor* custom_ = nullptr;
};
