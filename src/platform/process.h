// Starting other programs, never through a shell: `winexec` runs a command line split into an
// argument vector, `shell` hands a target to the desktop's default handler (xdg-open). Programs
// started by `winexec` can post numbers back to the engine through the notify socket, whose
// path they find in the environment variable VESK_NOTIFY (tools/vesk-notify posts one).
#pragma once

#include <optional>
#include <string>
#include <vector>

inline constexpr const char* kNotifyEnvironmentVariable = "VESK_NOTIFY";

// Splits a command line the way Windows programs split theirs: blanks separate arguments,
// double quotes group (2n backslashes before a quote give n and the quote groups; 2n+1 give n
// and a literal quote), other backslashes are literal.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

// Starts argv[0] (looked up on PATH unless it names a path) with the arguments and the extra
// environment entries ("NAME=value"); does not wait. The process id, or nothing when it could
// not be started.
std::optional<int> StartProgram(const std::vector<std::string>& argv,
                                const std::vector<std::string>& extraEnvironment = {});
// True once the program started with that id has ended (its exit status is collected).
bool ProgramHasEnded(int pid);
// Opens the target (a file, folder or URL) with the desktop's default handler.
bool OpenWithDefaultHandler(const std::string& target);

// A datagram socket in the user's runtime directory that receives decimal numbers.
class NotifySocket {
 public:
  NotifySocket() = default;
  ~NotifySocket();
  NotifySocket(const NotifySocket&) = delete;
  NotifySocket& operator=(const NotifySocket&) = delete;

  // Creates the socket once; false when it cannot be created.
  bool Open();
  const std::string& Path() const { return path_; }
  // The next number posted, waiting up to `timeoutMs` milliseconds for one.
  std::optional<int> Receive(int timeoutMs);

 private:
  int fd_ = -1;
  std::string path_;
};
