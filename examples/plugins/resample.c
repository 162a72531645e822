/* A sound converter (`soundpressplgin "resample.dll|rsw"`): the source is a 16-bit PCM WAV
 * file at any rate (mono or stereo); the result is the same sound as a 16-bit PCM WAV file at
 * 22050 Hz, resampled by linear interpolation. A source it cannot read gives no result file. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <vesk/plugin.h>

/* Loads the source whole, walks its RIFF chunks for the format and the samples, interpolates into
   a second buffer and writes that behind a fixed 44-byte header. The sample pointer found by the
   walk points into the loaded buffer, so expand frees that buffer only after the output is
   written. */
enum { kTargetRate = 22050, kMaxBytes = 1 << 28 };

static uint32_t U32(const uint8_t* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | (uint32_t)p[3] << 24;
}

static void PutU32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = (uint8_t)(v >> (8 * i));
}

static uint8_t* ReadFile(const char* path, long* size) {
  FILE* file = fopen(path, "rb");
  if (!file) return NULL;
  uint8_t* bytes = NULL;
  /* True only for a short read. A failed seek, an empty file or one of 256 MiB or more stops the
     chain with bytes still NULL; after a full read the caller owns the buffer. */
  if (fseek(file, 0, SEEK_END) == 0 && (*size = ftell(file)) > 0 && *size < kMaxBytes &&
      fseek(file, 0, SEEK_SET) == 0 && (bytes = malloc((size_t)*size)) &&
      fread(bytes, 1, (size_t)*size, file) != (size_t)*size) {
    free(bytes);
    bytes = NULL;
  }
  fclose(file);
  return bytes;
}

static void WriteWav(const char* path, const int16_t* samples, uint32_t frames, int channels) {
  uint8_t header[44] = "RIFF\0\0\0\0WAVEfmt ";
  const uint32_t data_size = frames * (uint32_t)channels * 2;
  /* The RIFF size leaves out its own first 8 bytes: 100 stereo frames are 400 data bytes, so 436
     is stored. */
  PutU32(header + 4, 36 + data_size);
  PutU32(header + 16, 16);
  header[20] = 1; /* PCM */
  header[22] = (uint8_t)channels;
  PutU32(header + 24, kTargetRate);
  PutU32(header + 28, kTargetRate * (uint32_t)channels * 2);
  header[32] = (uint8_t)(channels * 2);
  header[34] = 16;
  memcpy(header + 36, "data", 4);
  PutU32(header + 40, data_size);
  FILE* out = fopen(path, "wb");
  if (!out) return;
  fwrite(header, 1, sizeof header, out);
  fwrite(samples, 2, frames * (uint32_t)channels, out);
  fclose(out);
}

VESK_EXPORT int32_t expand(const char* source, const char* destination) {
  long size = 0;
  uint8_t* bytes = ReadFile(source, &size);
  if (!bytes) return 1;
  int channels = 0;
  uint32_t rate = 0;
  const uint8_t* data = NULL;
  uint32_t data_size = 0;
  if (size >= 12 && memcmp(bytes, "RIFF", 4) == 0 && memcmp(bytes + 8, "WAVE", 4) == 0) {
    for (long at = 12; at + 8 <= size;) {
      const uint32_t length = U32(bytes + at + 4);
      /* Compared with the bytes left, not added to the offset, so a huge length cannot overflow;
         the walk stops but keeps what it already found. */
      if (length > (uint32_t)(size - at - 8)) break;
      const uint8_t* body = bytes + at + 8;
      /* Only format tag 1 with 16 bits is taken; otherwise channels stays 0 and the check after
         the walk refuses the file. */
      if (memcmp(bytes + at, "fmt ", 4) == 0 && length >= 16 && body[0] == 1 && body[1] == 0 &&
          body[14] == 16 && body[15] == 0) {
        channels = body[2];
        rate = U32(body + 4);
      } else if (memcmp(bytes + at, "data", 4) == 0) {
        data = body;
        data_size = length;
      }
      /* Chunk bodies are padded to even length: a 5-byte body advances 14 bytes. */
      at += 8 + length + (length & 1);
    }
  }
  int32_t result = 1;
  if (data && (channels == 1 || channels == 2) && rate >= 1000 && rate <= 192000) {
    const uint32_t in_frames = data_size / (2u * (uint32_t)channels);
    const uint32_t out_frames = (uint32_t)((uint64_t)in_frames * kTargetRate / rate);
    int16_t* out = malloc((size_t)out_frames * (size_t)channels * 2 + 2);
    if (out) {
      for (uint32_t i = 0; i < out_frames; ++i) {
        /* At 11025 Hz, output frame 3 gives 98304, which is source frame 1 and fraction 32768, or
           1.5 frames. */
        const uint64_t position = (uint64_t)i * rate * 65536 / kTargetRate; /* 16.16 frames */
        const uint32_t frame = (uint32_t)(position >> 16), fraction = position & 0xffff;
        /* The last source frame is its own neighbour, so nothing is read past the data. */
        const uint32_t next = frame + 1 < in_frames ? frame + 1 : frame;
        for (int c = 0; c < channels; ++c) {
          int16_t a, b;
          memcpy(&a, data + 2 * ((size_t)frame * channels + c), 2);
          memcpy(&b, data + 2 * ((size_t)next * channels + c), 2);
          out[(size_t)i * channels + c] = (int16_t)(a + ((b - a) * (int32_t)fraction >> 16));
        }
      }
      WriteWav(destination, out, out_frames, channels);
      free(out);
      result = 0;
    }
  }
  free(bytes);
  return result;
}
