// The mapping between the Engine and a SaveImage, one pair per subsystem: Write…Part copies the
// subsystem's saved state into the image, Read…Part puts it back (pictures and sounds are
// reloaded by RestoreScene and the sound restart afterwards).
#pragma once

struct Engine;
struct SaveImage;
struct SaveLayout;

void WriteScriptPart(const Engine& engine, SaveImage& image);
void ReadScriptPart(Engine& engine, const SaveImage& image);
void WriteTextPart(const Engine& engine, SaveImage& image);
void ReadTextPart(Engine& engine, const SaveImage& image);
void WriteGraphicsPart(const Engine& engine, SaveImage& image);
// The screen copy of a "*bgcpy" background is read from the slot's "save%d.ss".
void ReadGraphicsPart(Engine& engine, const SaveImage& image, int slot);
void WriteSoundPart(const Engine& engine, SaveImage& image);
void ReadSoundPart(Engine& engine, const SaveImage& image);
void WriteUiPart(const Engine& engine, SaveImage& image);
void ReadUiPart(Engine& engine, const SaveImage& image);

// What this game's saves must agree with (locals, arrays, script length).
SaveLayout CurrentSaveLayout(const Engine& engine);
// The resume position of fields 83-84 for a script position, and back; nothing when the script
// has no such line or statement.
void ResumePositionOf(const Engine& engine, int cursor, SaveImage& image);
bool CursorOfResumePosition(const Engine& engine, const SaveImage& image, int& cursor);
