// The page: the typing position, the window rectangle on the screen, and the operations that
// move to a new line, clear the page and hide the window.
#pragma once

#include "platform/screen_rect.h"

struct Engine;

struct CellPoint {
  int x = 0, y = 0;
};

// Top-left pixel of a text cell (vertical writing: lines run right to left).
CellPoint CellPosition(const Engine& engine, int column, int line);
// The window rectangle with each edge moved into the screen.
ScreenRect ClampedWindowRect(const Engine& engine);
// Gives the TextLayer and CoverageMap the screen's size (cleared) when they do not have it.
void EnsureTextLayer(Engine& engine);

// The page holds no text yet: the typing position is column 0 of line 0.
bool PageIsEmpty(const Engine& engine);
// The typing position's line and the window's lines value.
int CurrentTextLine(const Engine& engine);
int TextWindowLineCount(const Engine& engine);

// The typing position is in column 0.
bool AtFirstColumn(const Engine& engine);
// Column 0 of the next line; reaching the lines value is an error.
void NewLine(Engine& engine);
// The line break of a line that is full: the same, but the text the script wrote goes on.
void WrapLine(Engine& engine);
// Commits the page to the backlog and clears it (the page end of the text routine).
void NewPage(Engine& engine);
// Empties the page (position, pixels, face) and redraws the window when it is shown.
void ClearPage(Engine& engine);
// ClearPage without clearing the page-skip flag (`textclear`).
void ClearPageKeepingSkip(Engine& engine);
// Removes the window from the screen with the window effect, unless `erasetextwindow` is 0.
void HideTextWindow(Engine& engine);
// Draws the window (and its text) and shows it with the window effect, when it is not shown.
void ShowTextWindow(Engine& engine);
