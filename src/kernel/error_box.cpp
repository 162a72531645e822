#include "kernel/error_box.h"

#include <cstdio>
#include <iostream>

#include "kernel/engine.h"
#include "kernel/exit.h"

std::string ErrorBoxText(const Engine& engine, std::string_view message) {
  return std::string(message) + engine.kernel.hooks.errorPlace(engine);
}

[[noreturn]] void ErrorBox(Engine& engine, std::string_view caption, std::string_view message) {
  // A new copy of the engine may start while the box is open.
  if (engine.kernel.instanceLock) engine.kernel.instanceLock->Release();
  for (const EngineStep step : engine.kernel.hooks.beforeFatalErrorBox) step(engine);
  // The layer plug-ins are finalised by the destroy handling every way out passes through.
  const std::string text = ErrorBoxText(engine, message);
  std::cerr << caption << ": " << text << std::endl;
  engine.platform.ShowMessageBox(std::string(caption), text, MessageBoxStyle::Ok,
                                 MessageBoxIcon::Error);
  for (const EngineStep step : engine.kernel.hooks.afterFatalErrorBox) step(engine);
  throw FatalError{std::string(caption), text};
}
