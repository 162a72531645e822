// Calls into plug-in code. While a plug-in entry runs, the host exports act on the engine that
// called it; an exception raised inside an export (a fatal error, the window closing) must not
// unwind through the plug-in's C frames, so it is held until the entry returns and rethrown
// then.
#pragma once

#include <exception>
#include <type_traits>
#include <utility>

struct Engine;

// The engine the exports act on: null outside every plug-in call and once an exception is
// held, so that the exports then do nothing.
Engine* HostEngine();
// Keeps the exception for the entry that is running.
void HoldForEntry(std::exception_ptr error);

// Makes `engine` the engine of the exports for its lifetime; Finish rethrows what was held.
class HostScope {
 public:
  explicit HostScope(Engine& engine);
  ~HostScope();
  HostScope(const HostScope&) = delete;
  HostScope& operator=(const HostScope&) = delete;
  void Finish();

 private:
  Engine* previous_;
  std::exception_ptr previousHeld_;
};

// Calls a plug-in entry with the engine as host and returns its result.
template <typename Entry, typename... Args>
auto CallPlugin(Engine& engine, Entry entry, Args&&... args) {
  HostScope scope(engine);
  if constexpr (std::is_void_v<decltype(entry(std::forward<Args>(args)...))>) {
    entry(std::forward<Args>(args)...);
    scope.Finish();
  } else {
    auto result = entry(std::forward<Args>(args)...);
    scope.Finish();
    return result;
  }
}
