// The two field kinds of every persistent file: 32-bit little-endian integers and texts ended
// by one NUL byte. The reader never reads past its content: past the end it gives 0 (or the
// bytes that are left) and the empty text and remembers that the content was short, so strict
// readers (saves) reject it and lenient ones (settings, global variables) keep the defaults.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

void AppendInt(std::string& out, int32_t value);
void AppendText(std::string& out, std::string_view text);

class FieldReader {
 public:
  explicit FieldReader(std::string_view content) : content_(content) {}
  int32_t Int();
  // The bytes up to the next NUL; without one, the rest (and the content counts as short).
  std::string_view Text();
  // The next `count` bytes, or fewer at the end (short).
  std::string_view Bytes(size_t count);
  size_t Remaining() const { return content_.size() - pos_; }
  std::string_view Rest() const { return content_.substr(pos_); }
  // A read went past the end.
  bool Short() const { return short_; }

 private:
  std::string_view content_;
  size_t pos_ = 0;
  bool short_ = false;
};
