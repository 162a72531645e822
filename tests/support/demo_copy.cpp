/*
 * Copies three named files into the scratch folder; a missing one throws.
 */
#include "support/demo_copy.h"

#include <filesystem>

DemoCopy::DemoCopy() {
  for (const char* file : {"0.txt", "arc.vpk", "snow.so"})
    std::filesystem::copy_file(std::string(VESK_DEMO_GAME) + "/" + file,
                               scratch.Path() + "/" + file);
}
