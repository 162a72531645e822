// The two ways out of the engine. Both unwind to the top, which then runs the window's destroy
// handling (the one orderly shut-down) and ends the process with the status.
#pragma once

#include <string>

// A normal end: `end`, a confirmed close, the --timeout limit.
struct ProcessExit {
  int status = 0;
};

// A fatal error reported by ErrorBox; the message already holds the location and excerpt.
struct FatalError {
  std::string caption;  // UTF-8
  std::string text;     // UTF-8
};

inline constexpr int kExitFatalError = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitTimeout = 124;
