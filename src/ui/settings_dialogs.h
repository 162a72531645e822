// The settings dialogs the menu opens: volume, text speed, auto speed and the CD drive.
#pragma once

struct Engine;

// Runs the dialog of the menu command (DWAVEVOLUME, TEXTSPEED, AUTOSPEED, CDDRIVE).
void RunSettingsDialog(Engine& engine, int menuId);
