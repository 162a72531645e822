/*
 * Starts programs without waiting for them and reads numbers posted to a Unix datagram socket.
 * StartProgram puts each new process id in one list shared by the functions here, and it and
 * ProgramHasEnded poll that list with waitpid, dropping an id once its status is collected. The
 * list has no lock, so these calls must not overlap on different threads. NotifySocket receives
 * nothing until Open has succeeded.
 */
#include "platform/process.h"

#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/os.h"

extern char** environ;

namespace {

// Programs started here that have not been seen to end.
std::vector<pid_t>& StartedPrograms() {
  static std::vector<pid_t> started;
  return started;
}

// Collects the exit status of started programs that have ended, so none is left a zombie
// while the engine runs.
void ReapFinishedPrograms() {
  std::vector<pid_t>& started = StartedPrograms();
  // waitpid gives 0 while the program still runs; its id (ended) or -1 (nothing left to collect)
  // both drop the entry.
  std::erase_if(started, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

std::vector<std::string> SplitCommandLine(const std::string& commandLine) {
  std::vector<std::string> args;
  std::string current;
  bool inArgument = false, quoted = false;
  for (size_t i = 0; i < commandLine.size(); ++i) {
    const char c = commandLine[i];
    if ((c == ' ' || c == '\t') && !quoted) {
      if (inArgument) args.push_back(std::move(current));
      current.clear();
      inArgument = false;
      continue;
    }
    // Set apart from the text itself, so that "" yields an empty argument instead of none.
    inArgument = true;
    if (c == '\\') {
      size_t count = 0;
      while (i + count < commandLine.size() && commandLine[i + count] == '\\') ++count;
      i += count - 1;
      // Three backslashes before a quote add one backslash and a literal quote, which is skipped
      // here. After an even run the quote stays for the next turn of the loop, which opens or
      // closes the group.
      if (i + 1 < commandLine.size() && commandLine[i + 1] == '"') {
        current.append(count / 2, '\\');
        if (count % 2 == 1) {
          current += '"';
          ++i;
        }
      } else {
        current.append(count, '\\');
      }
    } else if (c == '"') {
      if (quoted && i + 1 < commandLine.size() && commandLine[i + 1] == '"') {
        current += '"';  // "" inside quotes is one literal quote
        ++i;
      } else {
        quoted = !quoted;
      }
    } else {
      current += c;
    }
  }
  if (inArgument) args.push_back(std::move(current));
  return args;
}

std::optional<int> StartProgram(const std::vector<std::string>& argv,
                                const std::vector<std::string>& extraEnvironment) {
  if (argv.empty() || argv[0].empty()) return std::nullopt;
  ReapFinishedPrograms();
  std::vector<std::string> envStrings;
  for (char** e = environ; *e; ++e) envStrings.emplace_back(*e);
  envStrings.insert(envStrings.end(), extraEnvironment.begin(), extraEnvironment.end());
  std::vector<char*> envp;
  // argv and envp point into these strings, so neither vector of strings may change before the
  // spawn.
  for (std::string& entry : envStrings) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::vector<std::string> args = argv;
  std::vector<char*> argp;
  for (std::string& arg : args) argp.push_back(arg.data());
  argp.push_back(nullptr);
  pid_t pid;
  if (posix_spawnp(&pid, argp[0], nullptr, nullptr, argp.data(), envp.data()) != 0)
    return std::nullopt;
  StartedPrograms().push_back(pid);
  return pid;
}

bool ProgramHasEnded(int pid) {
  std::vector<pid_t>& started = StartedPrograms();
  // An id that was never started here also counts as ended.
  if (std::find(started.begin(), started.end(), pid) == started.end()) return true;  // reaped
  if (waitpid(pid, nullptr, WNOHANG) == 0) return false;
  std::erase(started, pid);
  return true;
}

bool OpenWithDefaultHandler(const std::string& target) {
  return StartProgram({"xdg-open", target}).has_value();
}

NotifySocket::~NotifySocket() {
  if (fd_ < 0) return;
  close(fd_);
  unlink(path_.c_str());
}

bool NotifySocket::Open() {
  if (fd_ >= 0) return true;
  const std::string dir = RuntimeDirectory();
  if (dir.empty()) return false;
  const std::string path = dir + "/vesk-notify-" + std::to_string(getpid()) + ".sock";
  sockaddr_un address{};
  // The path's terminating zero must fit too, hence >= and the size() + 1 bytes copied below.
  if (path.size() >= sizeof(address.sun_path)) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // A file left under this name, say by an earlier process with the same id, would make bind fail.
  unlink(path.c_str());
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    close(fd);
    return false;
  }
  fd_ = fd;
  path_ = path;
  return true;
}

std::optional<int> NotifySocket::Receive(int timeoutMs) {
  if (fd_ < 0) return std::nullopt;
  pollfd waiting{fd_, POLLIN, 0};
  // A timeout and a failed poll both give nothing.
  if (poll(&waiting, 1, timeoutMs) <= 0) return std::nullopt;
  char text[32];
  const ssize_t length = recv(fd_, text, sizeof(text) - 1, 0);
  if (length <= 0) return std::nullopt;
  text[length] = '\0';
  char* end = nullptr;
  const long number = std::strtol(text, &end, 10);
  // Text after the digits is ignored: "12x" gives 12, while "x" gives nothing.
  if (end == text) return std::nullopt;
  return static_cast<int>(number);
}
