// The multiplication table, built at compile time so it exists before anything draws.
#include "graphics/blend.h"

namespace {

constexpr MulTable BuildMulTable() {
  MulTable table{};
  for (int a = 0; a < 256; ++a)
    for (int b = 0; b < 256; ++b) table.values[a][b] = static_cast<uint8_t>(a * b / 255);
  return table;
}

}  // namespace

constinit const MulTable kMulTable = BuildMulTable();
