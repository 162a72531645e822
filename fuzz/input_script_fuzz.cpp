// The --input file of scripted player input: a malformed line is an InputScriptError, nothing
// else; every parsed event can be fed and answered.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>

#include "platform/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  try {
    InputFeeder feeder(ParseInputScript(content));
    std::deque<Message> queue;
    for (uint32_t now = 0; now < 2000 && !feeder.Finished(); now += 10) {
      (void)feeder.TakeSliderMove();
      (void)feeder.TakeChoice();
      (void)feeder.TakeTypedText();
      (void)feeder.TakeAnswer();
      feeder.ReleaseKeys(now, queue);
      feeder.Feed(now, true, queue);
      queue.clear();
    }
  } catch (const InputScriptError&) {
  }
  return 0;
}
