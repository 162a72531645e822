/*
 * The handler only sets a flag, which the engine polls through StopSignalled.
 */
#include "platform/stop_signals.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>

namespace {

volatile std::sig_atomic_t stopSignal = 0;

void OnStopSignal(int signal) {
  // SIGTERM as the second signal exits with 128 + 15 = 143; _exit runs no destructors or atexit
  // handlers, which a signal handler must not.
  if (stopSignal) _exit(128 + signal);
  stopSignal = signal;
}

}  // namespace

void InstallStopSignals() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, nullptr);
}

bool StopSignalled() {
  return stopSignal != 0;
}
