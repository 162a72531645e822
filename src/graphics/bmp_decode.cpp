// The file header (14 bytes) and the information header are followed directly by the palette
// and then the pixel rows; the header's pixel-data offset is not consulted, as the engine has
// always read these files.
#include "graphics/bmp_decode.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

namespace {

// Header values as stored in the file. The two run-length kinds go to DecodeRle, the others to
// DecodeRows.
enum Compression : uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

// Little-endian reads at byte offsets of the file. Only Has checks bounds, so a read must lie in a
// range that Has has already confirmed.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool Has(size_t offset, size_t count) const {
    // Subtracts rather than adds: offset + count could wrap for a huge count taken from the file
    // and seem to fit.
    return offset <= bytes_.size() && count <= bytes_.size() - offset;
  }
  // The cast keeps bytes of 0x80 and above from sign-extending where char is signed.
  uint8_t U8(size_t offset) const { return static_cast<uint8_t>(bytes_[offset]); }
  uint16_t U16(size_t offset) const { return U8(offset) | U8(offset + 1) << 8; }
  uint32_t U32(size_t offset) const {
    return U16(offset) | static_cast<uint32_t>(U16(offset + 2)) << 16;
  }
  const uint8_t* At(size_t offset) const {
    return reinterpret_cast<const uint8_t*>(bytes_.data()) + offset;
  }
  size_t Size() const { return bytes_.size(); }

 private:
  std::string_view bytes_;
};

// Filled by ReadHeader, which has by then checked the size limits, the pairing of depth and
// compression, and that the palette lies inside the file. The pixel data is still unchecked:
// DecodeRows and DecodeRle test its extent themselves.
struct Header {
  int width = 0;
  int height = 0;  // always positive
  bool topDown = false;
  int bits = 0;
  uint32_t compression = kRgb;
  size_t paletteOffset = 0;
  // Entries stored in the file. There may be more than the 256 a surface keeps, and pixelOffset
  // skips them all.
  size_t paletteCount = 0;
  uint32_t masks[3] = {};  // red, green, blue of 16- and 32-bit pictures
  size_t pixelOffset = 0;
};

std::optional<Header> ReadHeader(const Reader& in, std::string& failure) {
  auto refuse = [&](std::string why) -> std::optional<Header> {
    failure = std::move(why);
    return std::nullopt;
  };
  // 14 + 40 bytes, which covers the fixed fields read below; the last of them ends at offset 49.
  if (!in.Has(0, 54)) return refuse("shorter than a BMP header");
  if (in.U8(0) != 'B' || in.U8(1) != 'M') return refuse("no BMP signature");
  const uint32_t infoSize = in.U32(14);
  if (infoSize < 40 || !in.Has(14, infoSize))
    return refuse("an information header of " + std::to_string(infoSize) + " bytes");
  Header h;
  const auto width = static_cast<int32_t>(in.U32(18));
  const auto height = static_cast<int32_t>(in.U32(22));
  h.bits = in.U16(28);
  h.compression = in.U32(30);
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  // INT32_MIN has no positive counterpart, so negating it below would overflow.
  if (width <= 0 || height == 0 || height == INT32_MIN) return refuse("a size of " + size);
  h.width = width;
  h.topDown = height < 0;
  h.height = h.topDown ? -height : height;
  // Both sides can pass while the area fails: 32767 x 32767 is about 2^30 pixels against a limit
  // of 2^26. The product is taken in 64 bits.
  if (h.width > kMaxPictureSide || h.height > kMaxPictureSide ||
      int64_t{h.width} * h.height > kMaxPicturePixels)
    return refuse("a size of " + size + " pixels, more than a picture may have");

  const bool paletted = h.bits == 1 || h.bits == 4 || h.bits == 8;
  const bool direct = h.bits == 16 || h.bits == 24 || h.bits == 32;
  if (!paletted && !direct) return refuse(std::to_string(h.bits) + " bits per pixel");
  const bool rle =
      (h.compression == kRle8 && h.bits == 8) || (h.compression == kRle4 && h.bits == 4);
  const bool fields = h.compression == kBitFields && (h.bits == 16 || h.bits == 32);
  if (h.compression != kRgb && !rle && !fields)
    return refuse("compression " + std::to_string(h.compression) + " at " + std::to_string(h.bits) +
                  " bits per pixel");
  if (rle && h.topDown) return refuse("run-length rows stored top-down");

  size_t offset = 14 + infoSize;
  if (fields) {
    // Version 2+ headers hold the masks; a 40-byte header is followed by them.
    const size_t masksAt = infoSize >= 52 ? 54 : offset;
    if (!in.Has(masksAt, 12)) return refuse("the colour masks run past the end of the file");
    for (int i = 0; i < 3; ++i) h.masks[i] = in.U32(masksAt + 4 * i);
    // The masks stand between the header and the palette here, so the palette starts 12 bytes
    // later.
    if (infoSize < 52) offset += 12;
  } else if (h.bits == 16) {
    // Without stored masks, 16 bits hold five per channel with red highest, and the top bit is
    // ignored.
    h.masks[0] = 0x7c00, h.masks[1] = 0x03e0, h.masks[2] = 0x001f;
  } else if (h.bits == 32) {
    h.masks[0] = 0xff0000, h.masks[1] = 0xff00, h.masks[2] = 0xff;
  }
  const uint32_t used = in.U32(46);
  // A stored count of 0 means a full palette for palette pictures, 16 entries at 4 bits. Direct
  // pictures may state a count too; their entries go unused but must be skipped to reach the
  // pixels.
  h.paletteCount = used != 0 ? used : (paletted ? size_t{1} << h.bits : 0);
  h.paletteOffset = offset;
  // The comparison with Size() / 4 comes first so that 4 * paletteCount cannot overflow a 32-bit
  // size_t.
  if (h.paletteCount > in.Size() / 4 || !in.Has(offset, 4 * h.paletteCount))
    return refuse("a palette of " + std::to_string(h.paletteCount) +
                  " colours runs past the end of the file");
  h.pixelOffset = offset + 4 * h.paletteCount;
  return h;
}

size_t RowBytes(const Header& h) {
  // Rows are padded to a multiple of 4 bytes: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 =
  // 4 words, so 16 bytes.
  return (static_cast<size_t>(h.bits) * h.width + 31) / 32 * 4;
}

// Surface row of file row i (file rows run bottom-up unless the height was negative).
int TargetRow(const Header& h, int fileRow) {
  return h.topDown ? fileRow : h.height - 1 - fileRow;
}

Surface IndexedSurface(const Reader& in, const Header& h) {
  Surface surface = MakeSurface(h.width, h.height, 8);
  // Always 256 entries, as Drawable demands; an index beyond a short file palette then still finds
  // a zeroed entry.
  surface.palette.resize(256);
  for (size_t i = 0; i < h.paletteCount && i < 256; ++i) {
    const uint8_t* entry = in.At(h.paletteOffset + 4 * i);
    surface.palette[i] = {entry[0], entry[1], entry[2], 0};
  }
  return surface;
}

void UnpackIndexedRow(const uint8_t* row, int bits, int width, uint8_t* out) {
  const int perByte = 8 / bits, mask = (1 << bits) - 1;
  for (int x = 0; x < width; ++x) {
    // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by 0.
    const int shift = 8 - bits * (x % perByte + 1);
    out[x] = (row[x / perByte] >> shift) & mask;
  }
}

// A channel given by a bit mask, scaled to 0-255.
uint8_t Channel(uint32_t value, uint32_t mask) {
  // An absent channel reads as 0; going on would shift by 32 and divide by zero.
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const uint32_t top = mask >> shift;
  // With mask 0x7c00, top is 31, so a field of 16 gives 16 * 255 / 31 = 131 and a full field 255.
  // The 64-bit product leaves room for wide masks.
  return static_cast<uint8_t>(static_cast<uint64_t>((value & mask) >> shift) * 255 / top);
}

void ConvertDirectRow(const uint8_t* row, const Header& h, uint8_t* out) {
  if (h.bits == 24) {
    // The file already stores blue, green, red, the surface's own order.
    std::memcpy(out, row, static_cast<size_t>(h.width) * 3);
    return;
  }
  for (int x = 0; x < h.width; ++x) {
    const uint32_t value = h.bits == 16 ? row[2 * x] | row[2 * x + 1] << 8
                                        : row[4 * x] | row[4 * x + 1] << 8 | row[4 * x + 2] << 16 |
                                              static_cast<uint32_t>(row[4 * x + 3]) << 24;
    out[3 * x] = Channel(value, h.masks[2]);
    out[3 * x + 1] = Channel(value, h.masks[1]);
    out[3 * x + 2] = Channel(value, h.masks[0]);
  }
}

std::optional<Surface> DecodeRows(const Reader& in, const Header& h, std::string& failure) {
  const size_t rowBytes = RowBytes(h);
  const size_t needed = rowBytes * h.height;
  // Some writers leave out the padding of the last row; nothing more may be missing.
  const size_t lastRowData = (static_cast<size_t>(h.bits) * h.width + 7) / 8;
  // For a 5-pixel row at 24 bits, 15 of the 16 bytes suffice in the last row. The converters read
  // no padding, so this check covers their reads.
  if (!in.Has(h.pixelOffset, needed - (rowBytes - lastRowData))) {
    failure = "the pixel rows end after " +
              std::to_string(in.Size() - std::min(in.Size(), h.pixelOffset)) + " of " +
              std::to_string(needed) + " bytes";
    return std::nullopt;
  }
  const bool paletted = h.bits <= 8;
  Surface surface = paletted ? IndexedSurface(in, h) : MakeSurface(h.width, h.height);
  for (int i = 0; i < h.height; ++i) {
    const uint8_t* row = in.At(h.pixelOffset + rowBytes * i);
    uint8_t* out = surface.Row(TargetRow(h, i));
    if (paletted)
      UnpackIndexedRow(row, h.bits, h.width, out);
    else
      ConvertDirectRow(row, h, out);
  }
  return surface;
}

// RLE8 / RLE4: runs and absolute blocks of indices, with end-of-line, end-of-picture and delta
// escapes. Pixels a run would put outside the picture are dropped; pixels never written stay 0.
std::optional<Surface> DecodeRle(const Reader& in, const Header& h) {
  Surface surface = IndexedSurface(in, h);
  const bool four = h.bits == 4;
  int x = 0, y = 0;  // y counts file rows, bottom first
  auto put = [&](uint8_t index) {
    // Only x needs a test: the loop checks y before each command, and y never changes while pixels
    // are being put.
    if (x >= h.width) return;
    surface.Row(TargetRow(h, y))[x] = index;
    ++x;
  };
  size_t at = h.pixelOffset;
  // Data that ends early keeps the pixels drawn so far instead of failing the picture.
  while (in.Has(at, 2) && y < h.height) {
    const int count = in.U8(at), value = in.U8(at + 1);
    at += 2;
    if (count > 0) {
      // RLE4 runs alternate two indices, high half first: count 5 with value 0x12 gives 1, 2, 1,
      // 2, 1.
      for (int i = 0; i < count; ++i)
        put(four ? static_cast<uint8_t>(i % 2 == 0 ? value >> 4 : value & 15)
                 : static_cast<uint8_t>(value));
      continue;
    }
    if (value == 0) {
      x = 0, ++y;
    } else if (value == 1) {
      break;
    } else if (value == 2) {
      if (!in.Has(at, 2)) break;
      // x is held at the width, where put drops pixels until the next line; y may pass the height,
      // which ends the loop.
      x = std::min(x + in.U8(at), h.width);
      y += in.U8(at + 1);
      at += 2;
    } else {
      // Here value counts pixels, not bytes: 5 pixels take 3 bytes in RLE4 and 5 in RLE8, followed
      // by one byte of padding in both cases.
      const size_t bytes = four ? (value + 1) / 2 : value;
      if (!in.Has(at, bytes)) break;
      for (int i = 0; i < value; ++i) {
        const uint8_t packed = in.U8(at + (four ? i / 2 : i));
        put(four ? static_cast<uint8_t>(i % 2 == 0 ? packed >> 4 : packed & 15) : packed);
      }
      at += (bytes + 1) & ~size_t{1};  // absolute blocks end on a 16-bit boundary
    }
  }
  return surface;
}

}  // namespace

std::optional<Surface> DecodeBmp(std::string_view bytes, std::string* failure) {
  const Reader in(bytes);
  std::string why;
  const std::optional<Header> header = ReadHeader(in, why);
  std::optional<Surface> surface;
  if (header && (header->compression == kRle8 || header->compression == kRle4))
    surface = DecodeRle(in, *header);
  else if (header)
    surface = DecodeRows(in, *header, why);
  // DecodeRle returns a picture for any header it is given, so a reason comes from ReadHeader or
  // DecodeRows. On success the caller's string is left untouched.
  if (!surface && failure) *failure = std::move(why);
  return surface;
}
