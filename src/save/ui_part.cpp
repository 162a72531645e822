// The ui subsystem's part of a save: the right-click switch of `rmode` and the name of the
// button picture. The button table itself is not saved; loading reloads the picture by its
// name.
#include "kernel/engine.h"
#include "save/save_image.h"
#include "save/save_parts.h"
#include "ui/buttons.h"

void WriteUiPart(const Engine& engine, SaveImage& image) {
  image.rightClickSwitch = engine.ui.run.rightClickOn ? 1 : 0;
  image.buttonImage = engine.ui.saved.buttonImageName;
}

void ReadUiPart(Engine& engine, const SaveImage& image) {
  engine.ui.run.rightClickOn = image.rightClickSwitch != 0;
  SetButtonImage(engine, image.buttonImage);
}
