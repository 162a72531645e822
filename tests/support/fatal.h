// Expecting an ErrorBox: runs the code and returns the caption and the message (the box text
// before the script location), or fails the test when no error was reported.
#pragma once

#include <functional>
#include <string>

struct ReportedError {
  std::string caption;
  std::string message;
};

ReportedError ExpectErrorBox(const std::function<void()>& code);
