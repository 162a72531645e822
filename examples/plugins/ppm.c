/* An image plug-in (`imgplugin`-style entry "ppm.dll|ppm"): reads binary PPM pictures (P6,
 * maximum value 255) into a 24-bit bitmap: the 40-byte information header and the pixel rows,
 * bottom-up, each padded to 4 bytes. Anything else is refused with a non-zero result. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <vesk/plugin.h>

enum { kMaxSide = 16384 };

/* The next decimal number of the header, skipping white space and comments; -1 if none. */
static long ReadHeaderNumber(FILE* file) {
  int c = fgetc(file);
  for (;;) {
    if (c == '#') {
      while (c != '\n' && c != EOF) c = fgetc(file);
    } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      c = fgetc(file);
    } else {
      break;
    }
  }
  long value = 0;
  int digits = 0;
  while (c >= '0' && c <= '9' && digits < 9) {
    value = value * 10 + (c - '0');
    ++digits;
    c = fgetc(file);
  }
  /* Exactly one white-space byte ends the number (and, after the maximum, the header). */
  return digits > 0 && (c == ' ' || c == '\t' || c == '\r' || c == '\n') ? value : -1;
}

static void PutU32(uint8_t* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = (uint8_t)(value >> (8 * i));
}

VESK_EXPORT int32_t GetPicture(const char* path, int32_t length, uint32_t flags, VeskBlock* info,
                               VeskBlock* pixels, void* progress, int32_t user_data) {
  (void)length;
  (void)flags;
  (void)progress;
  (void)user_data;
  FILE* file = fopen(path, "rb");
  if (!file) return 1;
  int32_t result = 1;
  uint8_t* header = NULL;
  uint8_t* rows = NULL;
  if (fgetc(file) != 'P' || fgetc(file) != '6') goto done;
  const long width = ReadHeaderNumber(file), height = ReadHeaderNumber(file);
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide ||
      ReadHeaderNumber(file) != 255)
    goto done;
  const size_t stride = ((size_t)width * 3 + 3) & ~(size_t)3;
  header = calloc(1, 40);
  rows = calloc(stride, (size_t)height);
  if (!header || !rows) goto done;
  for (long y = 0; y < height; ++y) {
    uint8_t* row = rows + (size_t)(height - 1 - y) * stride;
    if (fread(row, 3, (size_t)width, file) != (size_t)width) goto done;
    for (long x = 0; x < width; ++x) { /* RGB on file, BGR in the bitmap */
      const uint8_t red = row[3 * x];
      row[3 * x] = row[3 * x + 2];
      row[3 * x + 2] = red;
    }
  }
  PutU32(header, 40);
  PutU32(header + 4, (uint32_t)width);
  PutU32(header + 8, (uint32_t)height);
  header[12] = 1;  /* planes */
  header[14] = 24; /* bits per pixel */
  PutU32(header + 20, (uint32_t)(stride * (size_t)height));
  info->bytes = header;
  info->size = 40;
  pixels->bytes = rows;
  pixels->size = (int32_t)(stride * (size_t)height);
  header = rows = NULL;
  result = 0;
done:
  free(header);
  free(rows);
  fclose(file);
  return result;
}
