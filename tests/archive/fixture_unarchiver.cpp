// A tiny unarchiver plug-in for the tests: it serves one entry, "plug\data.txt" (any letter
// case), from any archive, writing "from <archive>" as the file "data.txt".
#include <strings.h>
#include "vesk/plugin.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

extern "C" {

int32_t GetFileInfo(const char* archive, int32_t start, const char* name, uint32_t flags,
                    void* info) {
  if (!archive || start != 0 || flags != 128 || strcasecmp(name, "plug\\data.txt") != 0) return 1;
  const uint32_t position = 77;
  std::memcpy(static_cast<char*>(info) + 8, &position, sizeof position);
  return 0;
}

int32_t GetFile(const char* archive, int32_t position, const char* destination, uint32_t flags,
                void* progress, int32_t userData) {
  if (position != 77 || flags != 0 || progress || userData != 0) return 1;
  std::FILE* out = std::fopen((std::string(destination) + "data.txt").c_str(), "wb");
  if (!out) return 1;
  std::fprintf(out, "from %s", archive);
  std::fclose(out);
  return 0;
}
}
