#include "ui/self_voicing.h"

#include "kernel/engine.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/os.h"
#include "text/text_state.h"
#include "ui/ui_state.h"

namespace {

std::string SettingFile() {
  return ConfigDirectory() + "/self-voicing";
}

// The lead byte of a two-byte Shift-JIS character.
bool LeadByte(unsigned char c) {
  return (c >= 0x81 && c <= 0x9f) || (c >= 0xe0 && c <= 0xfc);
}

// A printable half-width character other than the space.
bool HalfWidthLetter(char c) {
  return c > ' ' && c < 0x7f;
}

// The UTF-8 bytes at `at` (a character): a full-width letter, digit or sign (U+FF01-U+FF5E) and
// the ideographic space are said as the half-width character they stand for, written back into
// `out`; true when the character was one.
bool HalfWidthOf(std::string_view utf8, size_t at, char& out) {
  if (at + 3 > utf8.size()) return false;
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(utf8[at + i]); };
  if (byte(0) == 0xe3 && byte(1) == 0x80 && byte(2) == 0x80) {
    out = ' ';
    return true;
  }
  if (byte(0) != 0xef) return false;
  const int code = (byte(1) & 0x3f) << 6 | (byte(2) & 0x3f);  // U+F000 and up, less U+F000
  if (code < 0xf01 || code > 0xf5e) return false;
  out = static_cast<char>(code - 0xf01 + '!');
  return true;
}

// Letters typed full-width said half-width; a line end between two half-width words stands for
// the space the wrapping took, other line ends are left out.
std::string HalfWidthWords(std::string_view utf8) {
  std::string said;
  for (size_t i = 0; i < utf8.size();) {
    char half = 0;
    if (HalfWidthOf(utf8, i, half)) {
      said.push_back(half);
      i += 3;
    } else if (utf8[i] == '\n') {
      char next = i + 1 < utf8.size() ? utf8[i + 1] : 0;
      HalfWidthOf(utf8, i + 1, next);
      if (HalfWidthLetter(said.empty() ? 0 : said.back()) && HalfWidthLetter(next))
        said.push_back(' ');
      ++i;
    } else {
      said.push_back(utf8[i]);
      ++i;
    }
  }
  return said;
}

}  // namespace

std::string SpokenText(std::string_view sjis) {
  std::string said;
  for (size_t i = 0; i < sjis.size();) {
    const unsigned char c = static_cast<unsigned char>(sjis[i]);
    if (LeadByte(c) && i + 1 < sjis.size()) {
      said.append(sjis.substr(i, 2));
      i += 2;
    } else if (c == '(') {
      // "(base/reading)": the reading is what is said.
      const size_t slash = sjis.find('/', i);
      const size_t close = slash == std::string_view::npos ? slash : sjis.find(')', slash);
      if (close == std::string_view::npos) {
        ++i;
        continue;
      }
      said.append(sjis.substr(slash + 1, close - slash - 1));
      i = close + 1;
    } else {
      if (c != '\r') said.push_back(static_cast<char>(c));
      ++i;
    }
  }
  return HalfWidthWords(SjisToUtf8(said));
}

std::string_view TextSpriteText(std::string_view spec) {
  if (!spec.starts_with(":s")) return {};
  const size_t semicolon = spec.find(';');
  if (semicolon == std::string_view::npos) return {};
  std::string_view text = spec.substr(semicolon + 1);
  while (text.size() >= 7 && text[0] == '#') text.remove_prefix(7);  // the colours
  return text;
}

void SpeakUtf8(Engine& engine, const std::string& utf8) {
  if (engine.ui.voicing.on && !utf8.empty()) engine.platform.Speak(utf8);
}

void SpeakSjis(Engine& engine, std::string_view sjis) {
  SpeakUtf8(engine, SpokenText(sjis));
}

void SpeakNewPageText(Engine& engine) {
  std::string& unsaid = engine.text.page.unsaid;
  SpeakSjis(engine, unsaid);
  unsaid.clear();
}

void SetSelfVoicing(Engine& engine, bool on) {
  engine.ui.voicing.on = on;
  engine.platform.SpeakInterface(on);
  engine.text.page.unsaid.clear();
  MakeDirectories(ConfigDirectory());
  WriteFileAtomically(SettingFile(), on ? "on\n" : "off\n");
}

void ToggleSelfVoicing(Engine& engine) {
  const bool on = !engine.ui.voicing.on;
  if (!on) SpeakUtf8(engine, "読み上げ オフ");
  SetSelfVoicing(engine, on);
  SpeakUtf8(engine, "読み上げ オン");
}

void LoadSelfVoicing(Engine& engine) {
  const std::optional<std::string> kept = ReadWholeFile(SettingFile());
  engine.ui.voicing.on = kept && kept->starts_with("on");
  engine.platform.SpeakInterface(engine.ui.voicing.on);
}
