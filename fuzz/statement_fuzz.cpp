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
#include <iostream>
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

// The scratch folder, in memory when the machine offers it: lines that save write with fsync.
std::string scratch;

void RemoveScratch() {
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
}

// What earlier lines wrote into the game folder goes, so that each line starts on the same files.
void ClearGameFolder() {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(".", ignored))
    if (entry.path().filename() != "0.txt") std::filesystem::remove_all(entry.path(), ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const bool memory = access("/dev/shm", W_OK) == 0;
  std::string pattern =
      memory ? "/dev/shm/vesk-statement-fuzz-XXXXXX" : "/tmp/vesk-statement-fuzz-XXXXXX";
  if (!mkdtemp(pattern.data()) || chdir(pattern.c_str()) != 0) std::abort();
  scratch = pattern;
  std::atexit(RemoveScratch);
  std::cerr.rdbuf(nullptr);  // ErrorBox echoes every report to stderr
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view line(reinterpret_cast<const char*>(data), size);
  line = line.substr(0, line.find_first_of("\r\n"));
  if (line.find('\0') != std::string_view::npos || !Playable(line)) return -1;
  ClearGameFolder();
  std::ofstream("0.txt", std::ios::binary | std::ios::trunc) << "*define\ngame\n*start\n"
                                                             << line << "\nend\n";
  // One engine for the process, as a player's engine lives through full resets: each line runs
  // in a new game lifetime (GameInit) and run (RestartFromStart) over a platform started afresh
  // (its clock, messages and boxes), while the process's parts (the screen's buffers, caches)
  // stay. Building all of it anew for every line would cost a hundred times more.
  static HeadlessPlatform platform;
  static Engine engine(platform);
  platform = HeadlessPlatform();
  engine.kernel.requests = LifetimeRequests{};
  engine.kernel.timeoutMs = 500;  // a line that loops ends by the time limit, as with --timeout
  try {
    GameInit(engine);
    RestartFromStart(engine);
    Execute(engine, false);
  } catch (const FatalError&) {
  } catch (const ProcessExit&) {
  }
  return 0;
}
