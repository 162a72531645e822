// gloval.sav as read at game start: any bytes give variables, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kernel/engine.h"
#include "platform/headless/headless_platform.h"
#include "save/persistent.h"
#include "script/script_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HeadlessPlatform platform;
  auto engine = std::make_unique<Engine>(platform);
  engine->script.globalBoundary = size > 0 ? data[0] * 16 : 200;
  ReadGlobalVariablesFile(*engine, std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
