// Test helpers: a scratch game folder made the working directory, an engine over the headless
// platform, and running the vesk program itself.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "kernel/engine.h"
#include "platform/headless/headless_platform.h"

// A fresh temporary folder that is the working directory while the object lives.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& Path() const { return path_; }
  // Writes a file (bytes as given) relative to the folder, creating subfolders.
  void Write(const std::string& name, const std::string& content) const;
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;

 private:
  std::string path_;
  std::string previous_;
};

// An engine over a quiet headless platform.
struct TestEngine {
  HeadlessPlatform platform;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(platform);
};

struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
  // The program's peak resident memory, as `/usr/bin/time -v` reports it.
  long peakMemoryKb = 0;
  // It did not end in the time given and was killed.
  bool killed = false;
};

// Runs the vesk program with the arguments; XDG_RUNTIME_DIR points at a private folder unless
// `runtimeDir` names one, XDG_CONFIG_HOME always does (the user's game list stays untouched).
ProgramRun RunVesk(const std::vector<std::string>& args, const std::string& runtimeDir = "");

// The program with `extraEnv` ("NAME=value") added to its environment.
ProgramRun RunVeskWithEnvironment(const std::vector<std::string>& args,
                                  const std::vector<std::string>& extraEnv);

// The program under an address-space limit (`prlimit --as`), with TMPDIR set to `tempDir`, for
// tests of what it does when memory runs out.
ProgramRun RunVeskWithMemoryLimit(const std::vector<std::string>& args, uint64_t limitBytes,
                                  const std::string& tempDir);

// The same in two steps, for tests that act on the running program (signals).
struct StartedVesk {
  int pid = -1;
  std::string work;  // where its output is collected
};
StartedVesk StartVesk(const std::vector<std::string>& args, const std::string& runtimeDir = "");
// Waits for the program to end.
ProgramRun FinishVesk(const StartedVesk& started);
// Waits at most `bound` of real time, then kills the program.
ProgramRun FinishVeskWithin(const StartedVesk& started, std::chrono::milliseconds bound);
