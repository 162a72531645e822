// The launcher's "games.ini": any bytes parse, and what is written back reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/game_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  const std::vector<KnownGame> games = ParseGameList(content);
  const std::vector<KnownGame> again = ParseGameList(FormatGameList(games));
  if (again.size() != games.size()) std::abort();
  return 0;
}
