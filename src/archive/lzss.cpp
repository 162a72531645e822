#include "archive/lzss.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr size_t kWindow = 256;
// Copies write whole 8-byte words, up to 24 bytes.
constexpr size_t kSlack = 24;
constexpr size_t kChunk = 1 << 20;

// For each distance below 8: a word with a 1 in every byte whose offset is a multiple of the
// distance (multiplying the distance's bytes by it repeats them over the word), and the largest
// such multiple up to 8.
constexpr uint64_t kSpread[8] = {0,
                                 0x0101010101010101,
                                 0x0001000100010001,
                                 0x0001000001000001,
                                 0x0000000100000001,
                                 0x0000010000000001,
                                 0x0001000000000001,
                                 0x0100000000000001};
constexpr size_t kRepeatPeriod[8] = {0, 8, 8, 6, 8, 5, 6, 7};

// What window position `position` holds before anything is written there.
uint8_t InitialWindowByte(size_t position) {
  return (position & 255) < 239 ? ' ' : 0;
}

void CopyWord(uint8_t* to, const uint8_t* from) {
  std::memcpy(to, from, 8);
}

// A copy from fewer than 8 bytes back repeats the `distance` bytes before `to`. One word of that
// repeat, stored at every multiple of `distance` up to 8 bytes apart, writes what the
// byte-by-byte copy would. (Words are little-endian: the first byte is the lowest.)
void CopyRepeat(uint8_t* to, const uint8_t* from, size_t distance, size_t length) {
  uint64_t word;
  std::memcpy(&word, from, 8);
  const uint64_t pattern = (word & ((uint64_t{1} << (8 * distance)) - 1)) * kSpread[distance];
  const size_t period = kRepeatPeriod[distance];
  for (size_t k = 0; k < length; k += period) std::memcpy(to + k, &pattern, 8);
}

}  // namespace

LzssDecoder::LzssDecoder(size_t expectedOutput, bool keepWindow)
    : base_(keepWindow ? kWindow : 0), size_(base_) {
  out_.resize(base_ + std::max<size_t>(expectedOutput, 4096) + kSlack);
  if (!keepWindow) return;
  // Window position q sits at out_[(q - 239) mod 256]: positions 239-255 (never read by a valid
  // stream before they are written) come first as zeros, then positions 0-238 as spaces.
  std::memset(out_.data(), 0, kWindow - 239);
  std::memset(out_.data() + kWindow - 239, ' ', 239);
}

void LzssDecoder::Grow() {
  out_.resize(out_.size() * 2);
}

void LzssDecoder::Feed(std::span<const uint8_t> input, uint64_t limit) {
  const uint8_t* in = input.data();
  const uint8_t* const end = in + input.size();
  uint64_t bits = bits_;
  int count = bitCount_;
  size_t n = size_;
  uint8_t write = writePos_;
  uint64_t decoded = decoded_;
  // Kept in locals: stores through `out` could otherwise alias the string's own fields.
  uint8_t* out = reinterpret_cast<uint8_t*>(out_.data());
  size_t capacity = out_.size();
  for (;;) {
    if (count < 13) {
      if (end - in >= 8) {
        // Whole bytes from one unaligned big-endian load: 6 or 7 of them, as fit.
        const int take = std::min((64 - count) / 8, 7);
        uint64_t next;
        std::memcpy(&next, in, 8);
        next = __builtin_bswap64(next);
        bits = bits << (8 * take) | next >> (64 - 8 * take);
        in += take;
        count += 8 * take;
      } else {
        while (count <= 56 && in != end) {
          bits = bits << 8 | *in++;
          count += 8;
        }
      }
    }
    if (count < 9 || decoded >= limit) break;
    if (n + kSlack > capacity) {
      Grow();
      out = reinterpret_cast<uint8_t*>(out_.data());
      capacity = out_.size();
    }
    if (bits >> (count - 1) & 1) {
      const uint8_t literal = static_cast<uint8_t>(bits >> (count - 9));
      count -= 9;
      out[n++] = literal;
      ++write;
      ++decoded;
      continue;
    }
    if (count < 13) break;
    const uint8_t position = static_cast<uint8_t>(bits >> (count - 9));
    const size_t length = (bits >> (count - 13) & 15) + 2;
    count -= 13;
    // Distance back to the latest output byte stored at `position`: 1 to 256.
    const size_t distance = static_cast<uint8_t>(write - position - 1) + size_t{1};
    const uint8_t* from = out + n - distance;
    uint8_t* const to = out + n;
    if (distance > n) {
      // Only without a kept window: the copy starts in the initial window.
      for (size_t k = 0; k < length; ++k)
        to[k] = k + n < distance ? InitialWindowByte(position + k) : to[k - distance];
    } else if (distance >= 8) {
      // Each word lies wholly before its destination, and later words read what earlier ones
      // wrote, as the byte-by-byte copy would.
      CopyWord(to, from);
      CopyWord(to + 8, from + 8);
      CopyWord(to + 16, from + 16);
    } else {
      CopyRepeat(to, from, distance, length);
    }
    n += length;
    write = static_cast<uint8_t>(write + length);
    decoded += length;
  }
  if (decoded > limit) {
    n -= decoded - limit;
    decoded = limit;
  }
  // Whatever input is left over here could not complete a token (or the limit was reached).
  bits_ = bits;
  bitCount_ = count;
  size_ = n;
  writePos_ = write;
  decoded_ = decoded;
}

std::string_view LzssDecoder::Pending() const {
  return std::string_view(out_).substr(base_, size_ - base_);
}

void LzssDecoder::Take() {
  std::memmove(out_.data(), out_.data() + size_ - kWindow, kWindow);
  size_ = kWindow;
}

std::string LzssDecoder::TakeAll() && {
  out_.resize(size_);
  return std::move(out_);
}

uint64_t LzssMaxOutput(uint64_t packedLength) {
  // The most output per input bit comes from copies: 17 bytes for every 13 bits.
  return packedLength * 8 / 13 * 17 + 8;
}

std::string LzssDecode(std::string_view packed, uint64_t limit, size_t expectedSize) {
  // A length from the entry's header is only a hint: it never sizes the buffer beyond what
  // the packed bytes can produce.
  const uint64_t guess = std::min<uint64_t>(
      expectedSize ? expectedSize : packed.size() * uint64_t{4}, LzssMaxOutput(packed.size()));
  LzssDecoder decoder(static_cast<size_t>(std::min(limit, guess)), false);
  decoder.Feed({reinterpret_cast<const uint8_t*>(packed.data()), packed.size()}, limit);
  return std::move(decoder).TakeAll();
}

bool LzssDecodeToFile(std::FILE* in, uint64_t packedLength, std::FILE* out) {
  LzssDecoder decoder;
  std::vector<uint8_t> buffer(kChunk);
  while (packedLength > 0) {
    const size_t want = static_cast<size_t>(std::min<uint64_t>(packedLength, kChunk));
    const size_t got = std::fread(buffer.data(), 1, want, in);
    if (got == 0) break;
    packedLength -= got;
    decoder.Feed({buffer.data(), got});
    const std::string_view pending = decoder.Pending();
    if (std::fwrite(pending.data(), 1, pending.size(), out) != pending.size()) return false;
    decoder.Take();
  }
  return true;
}
