#include "graphics/spb.h"

namespace {

// Bits of the stream, most significant first; one bits past the end.
class BitInput {
 public:
  explicit BitInput(std::string_view data)
      : data_(reinterpret_cast<const uint8_t*>(data.data())), size_(data.size()) {}

  uint32_t Read(int n) {
    while (count_ < n) {
      bits_ = bits_ << 8 | (pos_ < size_ ? data_[pos_] : 0xff);
      ++pos_;
      count_ += 8;
    }
    count_ -= n;
    return static_cast<uint32_t>(bits_ >> count_) & ((1u << n) - 1);
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
  uint64_t bits_ = 0;
  int count_ = 0;
};

int GroupWidth(BitInput& in) {
  const int k = static_cast<int>(in.Read(3));
  if (k == 0) return 0;
  if (k == 7) return 1 + static_cast<int>(in.Read(1));
  return k + 2;
}

void DecodePlane(BitInput& in, Surface& surface, int plane) {
  SpbScan scan{surface.width, surface.height};
  uint8_t c = static_cast<uint8_t>(in.Read(8));
  surface.Row(0)[plane] = c;
  scan.Next();
  do {
    const int n = GroupWidth(in);
    for (int i = 0; i < 4; ++i) {
      if (n == 8) {
        c = static_cast<uint8_t>(in.Read(8));
      } else if (n > 0) {
        const uint32_t m = in.Read(n);
        c = static_cast<uint8_t>(m & 1 ? c + (m + 1) / 2 : c - m / 2);
      }
      if (scan.Done()) continue;
      surface.Row(scan.y)[3 * scan.x + plane] = c;
      scan.Next();
    }
  } while (!scan.Done());
}

}  // namespace

std::optional<Surface> SpbDecode(std::string_view stream) {
  BitInput in(stream);
  const int width = static_cast<int>(in.Read(16));
  const int height = static_cast<int>(in.Read(16));
  if (width == 0 || height == 0) return Surface{};
  const uint64_t pixels = static_cast<uint64_t>(width) * height;
  const uint64_t leastBits = 32 + 3 * (8 + 3 * SpbGroupCount(pixels));
  if (stream.size() * 8 < leastBits) return std::nullopt;
  Surface surface = MakeSurface(width, height, 24);
  for (int plane = 0; plane < 3; ++plane) DecodePlane(in, surface, plane);
  return surface;
}
