// The engine the host exports act on and the exception held while a plug-in entry runs.
#include "plugin/host_call.h"

namespace {

Engine* currentEngine = nullptr;
std::exception_ptr held;

}  // namespace

Engine* HostEngine() {
  return held ? nullptr : currentEngine;
}

void HoldForEntry(std::exception_ptr error) {
  held = std::move(error);
}

HostScope::HostScope(Engine& engine) : previous_(currentEngine), previousHeld_(held) {
  currentEngine = &engine;
  held = nullptr;
}

HostScope::~HostScope() {
  currentEngine = previous_;
  held = previousHeld_;
}

void HostScope::Finish() {
  if (std::exception_ptr error = std::exchange(held, nullptr)) std::rethrow_exception(error);
}
