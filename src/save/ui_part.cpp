// The ui subsystem's part of a save: the name of the button picture. The button table itself
// is not saved; loading reloads the picture by its name.
#include "save/save_image.h"
#include "save/save_parts.h"
#include "shell/engine.h"
#include "ui/buttons.h"

void WriteUiPart(const Engine& engine, SaveImage& image) {
  image.rightClickSwitch = 1;
  image.buttonImage = engine.ui.saved.buttonImageName;
}

void ReadUiPart(Engine& engine, const SaveImage& image) {
  SetButtonImage(engine, image.buttonImage);
}
