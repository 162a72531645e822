/*
 * Turns a thrown FatalError into its caption and its text up to the first blank line.
 */
#include "support/fatal.h"

#include <gtest/gtest.h>

#include "kernel/exit.h"

ReportedError ExpectErrorBox(const std::function<void()>& code) {
  try {
    code();
  } catch (const FatalError& error) {
    return {error.caption, error.text.substr(0, error.text.find("\n\n"))};
  }
  ADD_FAILURE() << "no error was reported";
  return {};
}
