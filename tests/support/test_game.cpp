/*
 * Gives tests a temporary working directory and runs the vesk program as a child process,
 * collecting its exit status, output and memory use. Launch starts the child with a work folder of
 * its own, where its standard output and error go to files; FinishVeskWithin waits for it, reads
 * the files and deletes the folder. A StartedVesk therefore has to be finished exactly once, which
 * the Run functions do within one call.
 */
#include "support/test_game.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace fs = std::filesystem;

ScratchDir::ScratchDir() {
  std::string pattern = (fs::temp_directory_path() / "vesk-test-XXXXXX").string();
  // mkdtemp fills in the X's in place, so it needs a writable buffer.
  path_ = mkdtemp(pattern.data());
  // Saved before the change so that the destructor can go back. Nested scratch folders must be
  // destroyed in reverse order of creation, or the wrong directory is restored.
  previous_ = fs::current_path().string();
  fs::current_path(path_);
}

ScratchDir::~ScratchDir() {
  fs::current_path(previous_);
  std::error_code ignored;
  // The error_code overload does not throw when the removal fails; an exception leaving a
  // destructor would end the test program.
  fs::remove_all(path_, ignored);
}

void ScratchDir::Write(const std::string& name, const std::string& content) const {
  const fs::path path = fs::path(path_) / name;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

// A missing file reads as an empty string, just like an empty one; Exists tells them apart.
std::string ScratchDir::Read(const std::string& name) const {
  std::ifstream file(fs::path(path_) / name, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

bool ScratchDir::Exists(const std::string& name) const {
  return fs::exists(fs::path(path_) / name);
}

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

namespace {

// `wrapper` runs before the program's own path on the command line; `extraEnv` is added to the
// environment.
StartedVesk Launch(const std::vector<std::string>& args, const std::string& runtimeDir,
                   const std::vector<std::string>& wrapper,
                   const std::vector<std::string>& extraEnv) {
  std::string base = (fs::temp_directory_path() / "vesk-run-XXXXXX").string();
  StartedVesk started;
  started.work = mkdtemp(base.data());
  // Without a folder from the caller the work folder serves and is deleted at the end; a caller's
  // folder is left in place, so several programs can share it.
  const std::string runtime = runtimeDir.empty() ? started.work : runtimeDir;
  const std::string outPath = started.work + "/out", errPath = started.work + "/err";

  std::vector<std::string> envStrings;
  for (char** e = environ; *e; ++e) {
    const std::string_view entry(*e);
    // Compares up to and including the '=', so "TMPDIR=/a" replaces TMPDIR but leaves TMPDIR2
    // alone. The entries must contain an '='.
    const bool replaced = std::any_of(extraEnv.begin(), extraEnv.end(), [&](const std::string& x) {
      return entry.starts_with(x.substr(0, x.find('=') + 1));
    });
    if (entry.rfind("XDG_RUNTIME_DIR=", 0) != 0 && entry.rfind("XDG_CONFIG_HOME=", 0) != 0 &&
        !replaced)
      envStrings.emplace_back(*e);
  }
  // The inherited values were dropped above, so the child sees these and not the user's.
  envStrings.push_back("XDG_RUNTIME_DIR=" + runtime);
  envStrings.push_back("XDG_CONFIG_HOME=" + started.work + "/config");
  envStrings.insert(envStrings.end(), extraEnv.begin(), extraEnv.end());
  std::vector<char*> envp;
  // The pointers lead into envStrings, which must not change until posix_spawn has returned; the
  // null ends the list.
  for (auto& s : envStrings) envp.push_back(s.data());
  envp.push_back(nullptr);

  std::vector<std::string> argStrings = wrapper;
  argStrings.push_back(VESK_BINARY);
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& s : argStrings) argv.push_back(s.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  pid_t pid;
  // posix_spawn does not search PATH, so argv[0] has to be a path, the wrapper's when there is
  // one. On failure pid stays -1, and FinishVeskWithin then skips the wait.
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0)
    started.pid = pid;
  posix_spawn_file_actions_destroy(&actions);
  return started;
}

}  // namespace

StartedVesk StartVesk(const std::vector<std::string>& args, const std::string& runtimeDir) {
  return Launch(args, runtimeDir, {}, {});
}

ProgramRun RunVeskWithEnvironment(const std::vector<std::string>& args,
                                  const std::vector<std::string>& extraEnv) {
  return FinishVesk(Launch(args, "", {}, extraEnv));
}

ProgramRun RunVeskWithMemoryLimit(const std::vector<std::string>& args, uint64_t limitBytes,
                                  const std::string& tempDir) {
  // prlimit sets the limit and then becomes the program by exec, so the pid waited for is the
  // program's own.
  return FinishVesk(Launch(args, "", {"/usr/bin/prlimit", "--as=" + std::to_string(limitBytes)},
                           {"TMPDIR=" + tempDir}));
}

ProgramRun FinishVesk(const StartedVesk& started) {
  // The largest duration stands for no bound and selects a blocking wait.
  return FinishVeskWithin(started, std::chrono::milliseconds::max());
}

ProgramRun FinishVeskWithin(const StartedVesk& started, std::chrono::milliseconds bound) {
  ProgramRun run;
  if (started.pid > 0) {
    const bool bounded = bound != std::chrono::milliseconds::max();
    // Adding the largest duration to the current time would overflow, so an unbounded wait adds
    // zero. Its deadline is not consulted, because a blocking wait4 does not return 0.
    const auto deadline = std::chrono::steady_clock::now() + (bounded ? bound : bound.zero());
    int wstatus = 0;
    struct rusage usage {};
    // With WNOHANG wait4 returns 0 while the child still runs, so a bounded wait polls about every
    // 20 ms.
    while (wait4(started.pid, &wstatus, bounded ? WNOHANG : 0, &usage) == 0) {
      if (std::chrono::steady_clock::now() >= deadline) {
        kill(started.pid, SIGKILL);
        // Collects the killed child, so that no zombie stays behind and the status and usage are
        // filled in.
        wait4(started.pid, &wstatus, 0, &usage);
        run.killed = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    run.peakMemoryKb = usage.ru_maxrss;
    // Death by a signal is reported as shells do it: SIGKILL, number 9, gives 137.
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  }
  run.out = ReadFile(started.work + "/out");
  run.err = ReadFile(started.work + "/err");
  std::error_code ignored;
  fs::remove_all(started.work, ignored);
  return run;
}

ProgramRun RunVesk(const std::vector<std::string>& args, const std::string& runtimeDir) {
  return FinishVesk(StartVesk(args, runtimeDir));
}
