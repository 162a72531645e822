/*
 * Converts text through iconv, lowers and raises ASCII letters byte by byte, and tests whether
 * bytes decode as Japanese UTF-8. The two conversion functions share the Converter class, each
 * with its own instance per thread because an iconv handle carries state between calls.
 */
#include "platform/encoding.h"

#include <iconv.h>

namespace {

// One converter per direction and thread, opened on first use.
class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
  ~Converter() {
    if (handle_ != reinterpret_cast<iconv_t>(-1)) iconv_close(handle_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  std::string Convert(std::string_view input) {
    std::string output;
    // If iconv_open failed, the text comes back unconverted.
    if (handle_ == reinterpret_cast<iconv_t>(-1)) return std::string(input);
    // Null arguments put the handle back in its initial state, so nothing left from an earlier
    // text affects this one.
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    char buffer[1024];
    while (inLeft > 0) {
      char* out = buffer;
      size_t outLeft = sizeof buffer;
      size_t result = iconv(handle_, &in, &inLeft, &out, &outLeft);
      output.append(buffer, out - buffer);
      // E2BIG only means the 1024-byte buffer is full: its content is already appended, and the
      // loop goes on with the input that is left.
      if (result == static_cast<size_t>(-1) && errno != E2BIG) {
        // An invalid or truncated sequence: replace one byte and go on.
        output += '?';
        ++in;
        --inLeft;
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
      }
    }
    return output;
  }

 private:
  iconv_t handle_;
};

}  // namespace

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

std::string AsciiUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

std::string SjisToUtf8(std::string_view sjis) {
  thread_local Converter converter("UTF-8", "CP932");
  return converter.Convert(sjis);
}

std::string Utf8ToSjis(std::string_view utf8) {
  thread_local Converter converter("CP932", "UTF-8");
  return converter.Convert(utf8);
}

bool LooksLikeUtf8Japanese(std::string_view text) {
  bool japanese = false;
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<uint8_t>(text[i]);
    // Length 0 marks bytes that cannot start a character: continuation bytes, 0xc0 and 0xc1, and
    // 0xf5 upwards.
    const int length = byte < 0x80                   ? 1
                       : byte >= 0xc2 && byte < 0xe0 ? 2
                       : byte >= 0xe0 && byte < 0xf0 ? 3
                       : byte >= 0xf0 && byte < 0xf5 ? 4
                                                     : 0;
    if (length == 0 || i + length > text.size()) return false;
    // The mask keeps the lead byte's payload bits. For e3 81 82 it is 0x0f, giving 3, then 0xc1,
    // then 0x3042, which lies in the first range below.
    uint32_t code = length == 1 ? byte : byte & (0x7f >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<uint8_t>(text[i + k]);
      if ((next & 0xc0) != 0x80) return false;
      code = code << 6 | (next & 0x3f);
    }
    // The scan goes on after a hit, since a later invalid byte must still give false. Plain ASCII
    // ends as false.
    japanese = japanese || (code >= 0x3000 && code < 0xa000) || (code >= 0xff00 && code < 0xfff0);
    i += length;
  }
  return japanese;
}
