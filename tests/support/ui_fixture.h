// Pictures and a runner for the button and selection tests: a folder with a two-cell button
// picture (cell 0 red, cell 1 green) and a button image, and scripts run with scripted input.
#pragma once

#include <string>

#include "support/script_runner.h"

// "btn.bmp": 40 x 20, two cells of 20 x 20 (red, green), its top-left pixel white so that the
// top-left-key mode makes that corner transparent. "img.bmp": 40 x 20, left half grey, right
// half blue (normal and highlighted pieces of image buttons).
void WriteButtonPictures(const ScratchDir& dir);
// Runs body after define, in a folder with the button pictures, feeding `input`.
ScriptRun RunUi(const std::string& define, const std::string& body, const std::string& input);
