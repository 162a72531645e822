// The fuzz targets' own driver, for builds without libFuzzer (GCC, the sanitizer build of CI).
// It runs the empty input and every corpus input once, then mutations of them drawn with a fixed
// seed, until a number of runs or of seconds is reached. It takes libFuzzer's flags for these
// (-runs, -max_total_time, -seed, -max_len, -timeout, -rss_limit_mb, -artifact_prefix) and prints
// libFuzzer's final statistics, so one script drives either build. Arguments that are files are
// run once each and nothing else, to replay a crash. A crash, a time-out or too much memory
// leaves the input in an artifact file and ends the run with a failure.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));
// Present when a sanitizer runtime is linked in: runs the callback before a sanitizer ends the
// process on a fault.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

struct Options {
  long runs = -1;  // -1: no bound
  long maxSeconds = 0;
  uint64_t seed = 1;
  size_t maxLength = 4096;
  unsigned timeoutSeconds = 1200;
  long rssLimitMb = 2048;
  std::string artifactPrefix = "./";
  std::vector<std::string> directories;
  std::vector<std::string> files;
};

// What the fault handlers write out: the input being run and where it goes.
const std::string* currentInput = nullptr;
std::string crashPath, timeoutPath;

void WriteArtifact(const std::string& path, const char* what) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd >= 0 && currentInput) {
    (void)!write(fd, currentInput->data(), currentInput->size());
    close(fd);
  }
  const char* const parts[] = {"==fuzz driver== ", what, "; input written to ", path.c_str(), "\n"};
  for (const char* part : parts) (void)!write(STDERR_FILENO, part, std::strlen(part));
}

void OnDeath() {
  WriteArtifact(crashPath, "deadly fault");
}

void OnFatalSignal(int signal) {
  WriteArtifact(crashPath, "fatal signal");
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void OnTimeout(int) {
  WriteArtifact(timeoutPath, "time-out");
  _exit(70);
}

void InstallFaultHandlers() {
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(OnDeath);
  // Signals a sanitizer already handles are left to it: it reports them and then calls OnDeath.
  for (int signal : {SIGABRT, SIGILL, SIGFPE, SIGBUS, SIGSEGV}) {
    struct sigaction old {};
    if (sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_DFL)
      std::signal(signal, OnFatalSignal);
  }
  std::signal(SIGALRM, OnTimeout);
}

bool ReadFlag(std::string_view argument, Options& options) {
  const size_t equals = argument.find('=');
  if (argument.size() < 2 || argument[0] != '-' || equals == std::string_view::npos) return false;
  const std::string name(argument.substr(1, equals - 1));
  const std::string value(argument.substr(equals + 1));
  const auto number = [&] { return std::strtoll(value.c_str(), nullptr, 10); };
  if (name == "runs")
    options.runs = number();
  else if (name == "max_total_time")
    options.maxSeconds = number();
  else if (name == "seed")
    options.seed = static_cast<uint64_t>(number());
  else if (name == "max_len")
    options.maxLength = static_cast<size_t>(std::max(1ll, number()));
  else if (name == "timeout")
    options.timeoutSeconds = static_cast<unsigned>(std::max(1ll, number()));
  else if (name == "rss_limit_mb")
    options.rssLimitMb = number();
  else if (name == "artifact_prefix")
    options.artifactPrefix = value;
  else
    std::fprintf(stderr, "==fuzz driver== flag not used by this driver: %s\n",
                 std::string(argument).c_str());
  return true;
}

Options ReadOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (ReadFlag(argument, options)) continue;
    std::error_code error;
    if (std::filesystem::is_directory(argument, error))
      options.directories.push_back(argument);
    else
      options.files.push_back(argument);
  }
  return options;
}

std::string ReadWholeFile(const std::filesystem::path& path, size_t maxLength) {
  std::ifstream in(path, std::ios::binary);
  std::string content(maxLength, '\0');
  in.read(content.data(), static_cast<std::streamsize>(maxLength));
  content.resize(static_cast<size_t>(in.gcount()));
  return content;
}

// The inputs of the corpus folders, in the order of their paths, so a run repeats exactly.
std::vector<std::string> LoadCorpus(const Options& options) {
  std::vector<std::filesystem::path> paths;
  for (const std::string& directory : options.directories)
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory))
      if (entry.is_regular_file()) paths.push_back(entry.path());
  std::sort(paths.begin(), paths.end());
  std::vector<std::string> corpus;
  for (const auto& path : paths) corpus.push_back(ReadWholeFile(path, options.maxLength));
  return corpus;
}

long PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

class Runner {
 public:
  explicit Runner(const Options& options) : options_(options) {}

  // Runs one input; false when it took more memory than allowed.
  bool Run(const std::string& input) {
    currentInput = &input;
    alarm(options_.timeoutSeconds);
    (void)LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    ++runs_;
    if (options_.rssLimitMb > 0 && PeakRssMb() > options_.rssLimitMb) {
      WriteArtifact(options_.artifactPrefix + "oom", "memory limit passed");
      return false;
    }
    return true;
  }

  bool Done() const {
    if (options_.runs >= 0 && runs_ >= options_.runs) return true;
    return options_.maxSeconds > 0 && Seconds() >= static_cast<double>(options_.maxSeconds);
  }

  double Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

  long Runs() const { return runs_; }

 private:
  const Options& options_;
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  long runs_ = 0;
};

void PrintStatistics(const Runner& runner) {
  const double seconds = runner.Seconds();
  // On stdio, not std::cerr: targets silence std::cerr to keep the engine's reports out.
  std::fprintf(stderr,
               "Done %ld runs in %ld second(s)\n"
               "stat::number_of_executed_units: %ld\n"
               "stat::average_exec_per_sec: %ld\n"
               "stat::peak_rss_mb: %ld\n",
               runner.Runs(), static_cast<long>(seconds), runner.Runs(),
               static_cast<long>(seconds > 0 ? runner.Runs() / seconds : 0), PeakRssMb());
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ReadOptions(argc, argv);
  crashPath = options.artifactPrefix + "crash";
  timeoutPath = options.artifactPrefix + "timeout";
  InstallFaultHandlers();
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  Runner runner(options);

  if (!options.files.empty() && options.directories.empty()) {
    for (const std::string& file : options.files) {
      std::fprintf(stderr, "Running: %s\n", file.c_str());
      if (!runner.Run(ReadWholeFile(file, options.maxLength))) return 1;
    }
    PrintStatistics(runner);
    return 0;
  }

  std::vector<std::string> corpus = LoadCorpus(options);
  for (const std::string& file : options.files)
    corpus.push_back(ReadWholeFile(file, options.maxLength));
  std::fprintf(stderr, "Seed: %llu; corpus: %zu inputs\n",
               static_cast<unsigned long long>(options.seed), corpus.size());
  if (!runner.Run(std::string())) return 1;
  for (const std::string& input : corpus)
    if (!runner.Run(input)) return 1;
  Mutator mutator(options.seed);
  while (!runner.Done()) {
    std::string base = corpus.empty() ? std::string() : corpus[mutator.Below(corpus.size())];
    if (!runner.Run(mutator.Mutate(std::move(base), corpus, options.maxLength))) return 1;
  }
  alarm(0);
  PrintStatistics(runner);
  return 0;
}
