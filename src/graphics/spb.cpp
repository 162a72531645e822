#include "graphics/spb.h"

#include <array>
#include <vector>

namespace {

// Bits of the stream, most significant first; one bits past the end.
class BitInput {
 public:
  explicit BitInput(std::string_view data)
      : data_(reinterpret_cast<const uint8_t*>(data.data())), size_(data.size()) {}

  // Makes at least 56 bits available to Take.
  void Refill() {
    while (count_ <= 56) {
      bits_ = bits_ << 8 | (pos_ < size_ ? data_[pos_] : 0xff);
      ++pos_;
      count_ += 8;
    }
  }
  // n (at most 16) of the refilled bits.
  uint32_t Take(int n) {
    count_ -= n;
    return static_cast<uint32_t>(bits_ >> count_) & ((1u << n) - 1);
  }
  uint32_t Read(int n) {
    Refill();
    return Take(n);
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
  uint64_t bits_ = 0;
  int count_ = 0;
};

// The change an n-bit value m (n < 8) makes: odd m adds (m + 1) / 2, even m subtracts m / 2.
constexpr std::array<int8_t, 128> kDifference = [] {
  std::array<int8_t, 128> table{};
  for (int m = 0; m < 128; ++m) table[m] = static_cast<int8_t>(m & 1 ? (m + 1) / 2 : -(m / 2));
  return table;
}();

// One plane's values in scan order: the first value, then whole groups (so the last group's
// values past the picture land in the slack at the end).
void DecodePlaneValues(BitInput& in, std::vector<uint8_t>& values, uint64_t groups) {
  uint8_t c = static_cast<uint8_t>(in.Read(8));
  values[0] = c;
  uint8_t* out = values.data() + 1;
  for (uint64_t g = 0; g < groups; ++g, out += 4) {
    in.Refill();  // a group takes at most 4 + 4 × 8 bits
    const int k = static_cast<int>(in.Take(3));
    const int n = k == 0 ? 0 : k == 7 ? 1 + static_cast<int>(in.Take(1)) : k + 2;
    if (n == 8) {
      for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(in.Take(8));
      c = out[3];
    } else {
      // Without a branch on the parity, which noise in a picture makes unpredictable.
      for (int i = 0; i < 4; ++i) {
        if (n > 0) c = static_cast<uint8_t>(c + kDifference[in.Take(n)]);
        out[i] = c;
      }
    }
  }
}

// Stores the values (scan order: even rows left to right, odd rows right to left) into the
// plane's byte of every pixel.
void StorePlane(const std::vector<uint8_t>& values, Surface& surface, int plane) {
  const size_t width = static_cast<size_t>(surface.width);
  for (int y = 0; y < surface.height; ++y) {
    const uint8_t* from = values.data() + y * width;
    uint8_t* row = surface.Row(y) + plane;
    if (y % 2 == 0) {
      for (size_t x = 0; x < width; ++x) row[3 * x] = from[x];
    } else {
      for (size_t x = 0; x < width; ++x) row[3 * x] = from[width - 1 - x];
    }
  }
}

}  // namespace

std::optional<Surface> SpbDecode(std::string_view stream, std::string* failure) {
  BitInput in(stream);
  const int width = static_cast<int>(in.Read(16));
  const int height = static_cast<int>(in.Read(16));
  if (width == 0 || height == 0) return Surface{};
  const uint64_t pixels = static_cast<uint64_t>(width) * height;
  const uint64_t leastBits = 32 + 3 * (8 + 3 * SpbGroupCount(pixels));
  if (stream.size() * 8 < leastBits) {
    if (failure)
      *failure = std::to_string(stream.size()) + " bytes, too few for the " +
                 std::to_string(width) + "x" + std::to_string(height) + " picture it declares";
    return std::nullopt;
  }
  const uint64_t groups = SpbGroupCount(pixels);
  Surface surface = MakeSurface(width, height, 24);
  std::vector<uint8_t> values(1 + 4 * groups);
  for (int plane = 0; plane < 3; ++plane) {
    DecodePlaneValues(in, values, groups);
    StorePlane(values, surface, plane);
  }
  return surface;
}
