// A long test game made at test time: three script files, pictures in "bg\" and "ch\", sound
// effects in "se\", voices in "voice\" and music in "bgm\", and an input that plays it to its
// end. It walks sprites, image buttons, choices, loops, subroutines, a text routine, a
// right-click routine and effects, with pages and waits inside each of them.
#pragma once

#include <string>

#include "support/whole_play.h"

// The script files and the assets, by their names in the game folder.
GameFiles LongGameFiles();
// The input (the --input format) that plays the game from the title to its end.
std::string LongGameInput();
