// CD audio.
#pragma once

#include <string>

struct Engine;

// The CD drive chosen in the drive dialog (Shift-JIS).
std::string SelectedCdDrive(const Engine& engine);
