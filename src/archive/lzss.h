// LZSS, compression type 2 of archive entries: a bit stream (most significant bit first) of
// tokens over a 256-byte window that starts as 239 spaces with the write position at 239.
// Token 1 + 8 bits: a literal byte. Token 0 + 8 bits p + 4 bits L: copy L + 2 bytes from window
// position p onwards, one at a time, so a copy may read what it has just written. Decoding ends
// when the input is used up; a token cut short by the end is dropped.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

// Decoder state; the input may arrive in pieces of any size.
class LzssDecoder {
 public:
  // `expectedOutput` sizes the first output buffer; it grows as needed. Without `keepWindow`
  // every decoded byte stays in the buffer (no Take), so copies need no separate window.
  explicit LzssDecoder(size_t expectedOutput = 0, bool keepWindow = true);

  // Decodes every token completed by `input`; a token's leftover bits wait for the next piece.
  // Stops early once `limit` bytes have been decoded in all.
  void Feed(std::span<const uint8_t> input, uint64_t limit = UINT64_MAX);
  // Bytes decoded since the last Take.
  std::string_view Pending() const;
  // Forgets the pending bytes (the window is kept).
  void Take();
  // Every decoded byte, for a decoder made without `keepWindow`.
  std::string TakeAll() &&;
  uint64_t Decoded() const { return decoded_; }

 private:
  void Grow();

  // With a kept window: its last 256 bytes, then the pending bytes, then slack for whole-word
  // copies. Without: the decoded bytes, then the slack.
  std::string out_;
  size_t base_;        // where the pending bytes start in out_
  size_t size_;        // used bytes of out_
  uint64_t bits_ = 0;  // unread input bits, the lowest `bitCount_` of them
  int bitCount_ = 0;
  uint8_t writePos_ = 239;
  uint64_t decoded_ = 0;
};

// The most bytes `packedLength` bytes of input can decode to.
uint64_t LzssMaxOutput(uint64_t packedLength);

// The memory form: the decoded bytes of a whole packed stream, at most `limit` of them.
// `expectedSize` (the entry's unpacked length, when known) only sizes the buffer, and never
// beyond what the input can produce.
std::string LzssDecode(std::string_view packed, uint64_t limit = UINT64_MAX,
                       size_t expectedSize = 0);

// The file form: decodes at most `packedLength` bytes read from `in` (fewer when the file ends
// first) and appends every decoded byte to `out`. False when writing failed.
bool LzssDecodeToFile(std::FILE* in, uint64_t packedLength, std::FILE* out);
