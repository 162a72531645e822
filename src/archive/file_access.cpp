#include "archive/file_access.h"

#include "platform/files.h"
#include "shell/engine.h"

std::optional<std::string> ReadDataFile(Engine&, std::string_view sjisName) {
  return ReadWholeFile(sjisName);
}
