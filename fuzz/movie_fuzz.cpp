// Movie decoder on arbitrary bytes read from memory: it must refuse or decode to the end, never
// crash, hang or read out of bounds; every frame is drawn into a small screen.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/movie_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto decoder =
      MovieDecoder::OpenMemory(std::string(reinterpret_cast<const char*>(data), size), error);
  if (!decoder) return 0;
  Surface screen = MakeSurface(64, 48);
  std::vector<int16_t> samples;
  bool more = true;
  while (more) {
    more = decoder->ReadPacket();
    decoder->TakeAudio(samples);
    samples.clear();
    while (decoder->QueuedFrames() > 0) decoder->DrawFrame(screen, {-8, 4, 80, 40});
  }
  return 0;
}
