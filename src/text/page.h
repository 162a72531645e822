// Where the text position stands on the page, for the executor.
#pragma once

struct Engine;

// The page holds no text yet: the text position is in the first column of the first line.
bool PageIsEmpty(const Engine& engine);
// The text position's line number and the text window's line count.
int CurrentTextLine(const Engine& engine);
int TextWindowLineCount(const Engine& engine);

bool AtFirstColumn(const Engine& engine);
// Starts a new line of text.
void NewLine(Engine& engine);
// Starts a new page: the text position to the first column of the first line, the page
// committed to the backlog and cleared.
void NewPage(Engine& engine);
