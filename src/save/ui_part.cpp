// The ui subsystem's part of a save: the right-click switch and the button picture. Neither is
// kept by the ui subsystem yet, so a save records their defaults and loading keeps the current
// state.
#include "save/save_image.h"
#include "save/save_parts.h"

void WriteUiPart(const Engine&, SaveImage& image) {
  image.rightClickSwitch = 1;
  image.buttonImage.clear();
}

void ReadUiPart(Engine&, const SaveImage&) {}
