// The command line: vesk [OPTIONS] [GAME_DIR].
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

struct CommandLine {
  bool headless = false;
  bool check = false;          // --check: report the script's static faults instead of playing
  bool allowPrograms = false;  // --allow-programs: winexec and shell start programs unasked
  std::string inputFile;
  std::string screenshotFile;
  std::string audioLogFile;
  std::string audioOutFile;
  std::string speechLogFile;
  bool selfVoicing = false;  // --self-voicing: switch self-voicing on (and keep it on)
  std::optional<uint32_t> timeoutMs;
  std::optional<int64_t> pictureMemoryMb;  // --picture-memory: the budget of decoded pictures
  std::optional<int64_t>
      clockStart;  // --clock: the headless wall clock's start (seconds since 1970)
  std::optional<uint32_t> seedOffset;  // --seed: added to the headless random generator's seeds
  std::string gameDir;
  bool help = false;
  bool version = false;
};

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

CommandLine ParseCommandLine(int argc, const char* const* argv);
std::string UsageText();

inline constexpr uint32_t kHeadlessDefaultTimeoutMs = 600000;
