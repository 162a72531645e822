// envdata, kidoku.dat and the name logs as read at start-up: any bytes give settings, a read
// history and log entries, never a crash; a log read back writes what it read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "kernel/engine.h"
#include "platform/headless/headless_platform.h"
#include "save/persistent.h"
#include "script/script_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  HeadlessPlatform platform;
  auto engine = std::make_unique<Engine>(platform);
  ApplyEnvironmentFile(*engine, bytes);
  SaveDirectoryOfEnvironment(bytes);

  std::vector<uint8_t> history(size > 0 ? data[0] : 0);
  ReadHistoryFile(history, bytes);

  NameLog log;
  if (ReadNameLogFile(log, bytes)) {
    NameLog again;
    if (!ReadNameLogFile(again, NameLogFile(log)) || again.entries != log.entries) std::abort();
  }
  return 0;
}
