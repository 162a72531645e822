// PNG files of surfaces (screenshots).
#pragma once

#include <optional>
#include <string>

#include "platform/surface.h"

// Writes a 24-bit surface as an RGB PNG file at an on-disk path; false on failure.
bool WritePng(const std::string& path, const Surface& surface);
// Reads a PNG file into a 24-bit surface (alpha dropped); nothing when it is not a PNG.
std::optional<Surface> ReadPng(const std::string& path);
