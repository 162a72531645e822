/*
 * Builds the whole line first, so that a single fwrite carries it.
 */
#include "platform/log_line.h"

#include <cstdio>
#include <string>

void LogLine(std::string_view text) {
  std::string line(text);
  if (line.empty() || line.back() != '\n') line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}
