// Sound files on arbitrary bytes: the WAV scan, the channel decode (own PCM reader, else
// libsndfile for other codecs and OGG) and the streaming decode must refuse or decode, never
// read out of bounds or hang.
#include <cstddef>
#include <cstdint>
#include <string>

#include "sound/sound_file.h"
#include "sound/wav_scan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (auto layout = ScanWav(bytes); layout && layout->data.size() > bytes.size()) __builtin_trap();
  for (bool ogg : {false, true}) {
    SoundFile file{bytes, ogg ? "ogg" : "wav", ogg};
    if (SoundPcm pcm = DecodeChannelSound(file); pcm && pcm->size() % 2 != 0) __builtin_trap();
  }
  if (auto source = OpenSoundSource(bytes, true)) {
    float block[2 * 512];
    for (int i = 0; i < 8 && source->Pull(block, 512) == 512; ++i) {
    }
  }
  return 0;
}
