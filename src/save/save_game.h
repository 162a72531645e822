// Saving the page-start snapshot to a numbered slot and loading a slot back.
#pragma once

#include <optional>
#include <string_view>

struct Engine;

// Writes the snapshot (with its tail, and the `savegame2` comment when given) to
// "save%d.dat", and the screen copy "save%d.ss" when the background is one. The ReturnRegister
// is 0 when written, else 1 (the previous file is then left whole and the player is told).
bool SaveGame(Engine& engine, int slot, std::optional<std::string_view> comment = std::nullopt);
// Restores the game saved in the slot and resumes the script at the saved page; nothing
// happens without the file. A damaged file is reported as "セーブデータが壊れています。"
// before anything is changed.
void LoadGame(Engine& engine, int slot);
// At a fatal error with `errorsave`: the game is saved in slot 999.
void ErrorSave(Engine& engine);
