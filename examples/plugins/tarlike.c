/* An unarchiver plug-in (`arc "game.tar|tarlike.dll"`): serves the files of a ustar archive.
 * Names are matched without regard to case, "\" and "/" alike; a file is written under its
 * base name into the folder the engine gives. */
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <vesk/plugin.h>

enum { kBlock = 512, kNameSize = 100, kPositionAt = 8 };

typedef struct Entry {
  char name[kNameSize + 1];
  long size;
} Entry;

/* Reads the header block at `offset`; 0 at the archive's end or on a broken header. */
static int ReadHeader(FILE* file, long offset, Entry* entry) {
  unsigned char block[kBlock];
  if (fseek(file, offset, SEEK_SET) != 0 || fread(block, 1, kBlock, file) != kBlock) return 0;
  if (block[0] == '\0') return 0;
  memcpy(entry->name, block, kNameSize);
  entry->name[kNameSize] = '\0';
  entry->size = 0;
  for (int i = 124; i < 136 && block[i] >= '0' && block[i] <= '7'; ++i)
    entry->size = entry->size * 8 + (block[i] - '0');
  return entry->size >= 0 && entry->size < 0x7fffffffL - offset;
}

static int SameName(const char* a, const char* b) {
  for (;; ++a, ++b) {
    const int x = *a == '\\' ? '/' : tolower((unsigned char)*a);
    const int y = *b == '\\' ? '/' : tolower((unsigned char)*b);
    if (x != y) return 0;
    if (x == '\0') return 1;
  }
}

VESK_EXPORT int32_t GetFileInfo(const char* archive, int32_t start, const char* name,
                                uint32_t flags, void* info) {
  (void)start;
  (void)flags;
  FILE* file = fopen(archive, "rb");
  if (!file) return 1;
  Entry entry;
  int32_t result = 1;
  for (long offset = 0; ReadHeader(file, offset, &entry);
       offset += kBlock + (entry.size + kBlock - 1) / kBlock * kBlock) {
    if (!SameName(entry.name, name)) continue;
    const uint32_t position = (uint32_t)offset + kBlock; /* never 0: the data's position */
    memcpy((char*)info + kPositionAt, &position, sizeof position);
    result = 0;
    break;
  }
  fclose(file);
  return result;
}

VESK_EXPORT int32_t GetFile(const char* archive, int32_t position, const char* destination,
                            uint32_t flags, void* progress, int32_t user_data) {
  (void)flags;
  (void)progress;
  (void)user_data;
  FILE* file = fopen(archive, "rb");
  if (!file) return 1;
  Entry entry;
  int32_t result = 1;
  char* data = NULL;
  if (position < kBlock || !ReadHeader(file, position - kBlock, &entry)) goto done;
  const char* base = entry.name;
  for (const char* p = entry.name; *p; ++p)
    if (*p == '/' || *p == '\\') base = p + 1;
  char path[4096];
  if (snprintf(path, sizeof path, "%s%s", destination, base) >= (int)sizeof path) goto done;
  data = malloc(entry.size > 0 ? (size_t)entry.size : 1);
  if (!data || fread(data, 1, (size_t)entry.size, file) != (size_t)entry.size) goto done;
  FILE* out = fopen(path, "wb");
  if (!out) goto done;
  const int written = fwrite(data, 1, (size_t)entry.size, out) == (size_t)entry.size;
  result = fclose(out) == 0 && written ? 0 : 1;
done:
  free(data);
  fclose(file);
  return result;
}
