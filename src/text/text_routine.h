// The text routine (`textgosub`): typing stops at "@" and "\" and the script's routine decides
// what the wait does, then returns to the rest of the text.
#pragma once

struct Engine;

// A text routine is set.
bool TextRoutineSet(const Engine& engine);
// Calls the text routine in place of the wait at "@" (`pageEnd` false) or "\": records the
// pending text action and the `ispage` value, moves the script cursor to `resumeAt` (where the
// part of the line not yet typed begins, read again after the routine's return), pushes the
// cursor and jumps to the routine.
void CallTextRoutine(Engine& engine, bool pageEnd, int resumeAt);
