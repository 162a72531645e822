// Integers and NUL-ended texts of the persistent files.
#include "save/field_codec.h"

#include <algorithm>

// The value is made unsigned before the shifts, so negative numbers keep their bit pattern: -2 is
// written as fe ff ff ff.
void AppendInt(std::string& out, int32_t value) {
  const uint32_t bits = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((bits >> (8 * i)) & 0xff);
}

// A NUL inside `text` would end the field early when it is read back.
void AppendText(std::string& out, std::string_view text) {
  out += text;
  out += '\0';
}

int32_t FieldReader::Int() {
  // A value cut short by the end keeps the bytes that are there.
  const std::string_view bytes = Bytes(4);
  // Missing high bytes count as 0: with only 01 02 left the result is 0x0201, or 513.
  uint32_t value = 0;
  for (size_t i = 0; i < bytes.size(); ++i)
    value |= uint32_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
  return static_cast<int32_t>(value);
}

std::string_view FieldReader::Text() {
  const size_t end = content_.find('\0', pos_);
  if (end == std::string_view::npos) {
    short_ = true;
    const std::string_view rest = Rest();
    pos_ = content_.size();
    return rest;
  }
  const std::string_view text = content_.substr(pos_, end - pos_);
  pos_ = end + 1;
  return text;
}

// The count is limited to what remains, so `pos_` never passes the end and `Remaining` cannot wrap
// around.
std::string_view FieldReader::Bytes(size_t count) {
  if (count > Remaining()) short_ = true;
  const std::string_view bytes = content_.substr(pos_, std::min(count, Remaining()));
  pos_ += bytes.size();
  return bytes;
}
