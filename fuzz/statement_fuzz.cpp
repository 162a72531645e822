// Whole statements through the executor: one line of script (commands separated by ":", text)
// runs in a fresh game over the headless platform. Any line must end in its result, a reported
// error (FatalError) or the end of the game, never in a crash.
//
// The game runs in a private scratch folder. Lines that name folders ("/", "\") or start
// programs and libraries are skipped, so that what a line writes or removes stays there.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "app/lifetime.h"
#include "kernel/engine.h"
#include "kernel/exit.h"
#include "platform/headless/headless_platform.h"
#include "script/executor.h"

namespace {

constexpr std::string_view kUnsafeWords[] = {"winexec", "shell", "exec_dll", "dll"};

bool Playable(std::string_view line) {
  if (line.find_first_of("/\\") != std::string_view::npos) return false;
  std::string lower(line);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::none_of(std::begin(kUnsafeWords), std::end(kUnsafeWords),
                      [&](std::string_view word) { return lower.find(word) != std::string::npos; });
}

}  // namespace

namespace {

char scratch[] = "/tmp/vesk-statement-fuzz-XXXXXX";

void RemoveScratch() {
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!mkdtemp(scratch) || chdir(scratch) != 0) std::abort();
  std::atexit(RemoveScratch);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view line(reinterpret_cast<const char*>(data), size);
  line = line.substr(0, line.find_first_of("\r\n"));
  if (line.find('\0') != std::string_view::npos || !Playable(line)) return -1;
  std::ofstream("0.txt", std::ios::binary | std::ios::trunc) << "*define\ngame\n*start\n"
                                                             << line << "\nend\n";
  HeadlessPlatform platform;
  const auto owner = std::make_unique<Engine>(platform);
  Engine& engine = *owner;
  engine.shell.timeoutMs = 2000;  // a line that loops ends by the time limit, as with --timeout
  try {
    GameInit(engine);
    RestartFromStart(engine);
    Execute(engine, false);
  } catch (const FatalError&) {
  } catch (const ProcessExit&) {
  }
  return 0;
}
