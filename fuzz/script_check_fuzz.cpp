// Script text as `vesk --check` reads it: the label scan, then the static check over every
// statement. Any text must give findings, never a crash or a read past the buffer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "kernel/engine.h"
#include "kernel/exit.h"
#include "platform/headless/headless_platform.h"
#include "script/labels.h"
#include "script/script_check.h"
#include "script/script_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HeadlessPlatform platform;
  auto engine = std::make_unique<Engine>(platform);
  engine->script.buffer.assign(reinterpret_cast<const char*>(data), size);
  try {
    BuildLabelTable(*engine);
  } catch (const FatalError&) {
    return 0;  // a label table the engine refuses is reported before the check runs
  }
  CheckScript(*engine, [](std::string_view name, bool) {
    return name.size() % 2 == 0 ? std::string() : std::string("file not found");
  });
  return 0;
}
