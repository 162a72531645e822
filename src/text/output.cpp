#include "text/output.h"

#include "shell/engine.h"

void OutputText(Engine& engine, std::string_view line) {
  engine.text.outputLines.emplace_back(line);
}
