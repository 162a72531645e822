// The plug-in kinds that only convert data: image plug-ins (`GetPicture`) for picture
// extensions the engine does not read itself, and sound converters (`expand`) for sound
// extensions its channels do not play.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/surface.h"

struct Engine;

// The picture the library's GetPicture reads from the file, or nothing when the library lacks
// GetPicture, reports a failure or hands back blocks that do not hold a picture.
std::optional<Surface> LoadPictureWithPlugin(Engine& engine, std::string_view library,
                                             std::string_view fileName);

// The picture an image plug-in handed back: the information block (40-byte header and
// palette) and the pixel rows; nothing when they do not hold a picture.
std::optional<Surface> PictureFromPluginBlocks(std::string_view info, std::string_view pixels);

// Runs the library's `expand` from the sound file `source` to the file `destination` (on-disk
// paths); false when the library lacks `expand`. Its result is not used: the caller looks at
// what was written.
bool ExpandSound(Engine& engine, std::string_view library, const std::string& source,
                 const std::string& destination);

// The sound's bytes (a file with the extension, lower case) converted by the library into PCM
// WAV bytes, through two files in the engine temporary directory that are deleted afterwards;
// nothing when there is no temporary directory, the library lacks `expand` or wrote nothing.
std::optional<std::string> ConvertSoundBytes(Engine& engine, std::string_view library,
                                             std::string_view extension, std::string_view bytes);
