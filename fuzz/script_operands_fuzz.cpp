// Script text as the interpreter core reads it: the label scan, then expressions, string
// operands and labels read from the start of the text. Malformed text must end in a reported
// error (FatalError), never in a crash or a read past the buffer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "kernel/engine.h"
#include "kernel/exit.h"
#include "platform/headless/headless_platform.h"
#include "script/labels.h"
#include "script/lexer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HeadlessPlatform platform;
  auto engine = std::make_unique<Engine>(platform);
  engine->script.buffer.assign(reinterpret_cast<const char*>(data), size);
  const auto attempt = [&](auto read) {
    engine->script.cursor = 0;
    try {
      read();
    } catch (const FatalError&) {
    }
  };
  attempt([&] { BuildLabelTable(*engine); });
  attempt([&] { ReadNumber(*engine); });
  std::string text;
  attempt([&] { ReadString(*engine, text); });
  attempt([&] { ReadLabel(*engine, text); });
  return 0;
}
