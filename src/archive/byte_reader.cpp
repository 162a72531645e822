/*
 * Serves memory and files through one view, with pos_ as the next unread byte. U8 and Name call
 * Refill before they read, so a field may straddle two chunks.
 */
#include "archive/byte_reader.h"

namespace {

constexpr size_t kChunk = 64 * 1024;

}  // namespace

bool ByteReader::Refill() {
  if (pos_ < view_.size()) return true;
  if (!file_) return false;
  buffer_.resize(kChunk);
  const size_t n = std::fread(buffer_.data(), 1, kChunk, file_);
  buffer_.resize(n);
  // Set after the resize, since resizing buffer_ can invalidate views of it.
  view_ = buffer_;
  pos_ = 0;
  return n > 0;
}

bool ByteReader::U8(uint8_t& value) {
  if (!Refill()) return false;
  value = static_cast<uint8_t>(view_[pos_++]);
  return true;
}

bool ByteReader::U16(uint16_t& value) {
  uint8_t hi, lo;
  if (!U8(hi) || !U8(lo)) return false;
  value = static_cast<uint16_t>(hi << 8 | lo);
  return true;
}

bool ByteReader::U32(uint32_t& value) {
  uint16_t hi, lo;
  if (!U16(hi) || !U16(lo)) return false;
  value = static_cast<uint32_t>(hi) << 16 | lo;
  return true;
}

bool ByteReader::Name(std::string& name, size_t maxLength) {
  name.clear();
  while (Refill()) {
    const std::string_view rest = view_.substr(pos_);
    const size_t nul = rest.find('\0');
    const size_t take = nul == std::string_view::npos ? rest.size() : nul;
    // The sum is tested, so a name split between chunks is measured whole: 200 bytes and then 56
    // exceed 255.
    if (name.size() + take > maxLength) return false;
    name.append(rest.substr(0, take));
    pos_ += take;
    if (nul != std::string_view::npos) {
      ++pos_;
      return true;
    }
  }
  return false;
}
