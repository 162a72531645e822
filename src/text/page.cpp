#include "text/page.h"

#include "shell/engine.h"

// Until the text window keeps a text position, every page is empty and on its first line.
bool PageIsEmpty(const Engine&) {
  return true;
}

int CurrentTextLine(const Engine&) {
  return 0;
}

// The text window's line count; the text window will give its own.
int TextWindowLineCount(const Engine&) {
  return 0;
}

bool AtFirstColumn(const Engine&) {
  return true;
}

// The text subsystem will move the text position to the next line here.
void NewLine(Engine&) {}

// The text subsystem will commit the page to the backlog and clear the text window here.
void NewPage(Engine&) {}
