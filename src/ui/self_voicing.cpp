/*
 * Turns Shift-JIS text into plain UTF-8 sentences and passes them to the platform's speech while
 * voicing is on. Page text collects in page.unsaid until SpeakNewPageText says and empties it. The
 * on/off state lives in engine.ui.voicing and is mirrored in a small setting file that is read
 * back by LoadSelfVoicing.
 */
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

}  // namespace

// Walks the bytes once and converts at the end. "one\r\ntwo" becomes "one two": at the \r the next
// byte is no letter, so only the \n adds a space.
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
      // Without a slash and a closing bracket after it this is no ruby: the bracket alone is
      // dropped and the rest is read as usual, so "(abc" is said as "abc".
      if (close == std::string_view::npos) {
        ++i;
        continue;
      }
      said.append(sjis.substr(slash + 1, close - slash - 1));
      i = close + 1;
    } else if (c == '\n' || c == '\r') {
      // Two lines of half-width words are one sentence: the line end stands for a space.
      if (HalfWidthLetter(said.empty() ? 0 : said.back()) && i + 1 < sjis.size() &&
          HalfWidthLetter(sjis[i + 1]))
        said.push_back(' ');
      ++i;
    } else {
      said.push_back(static_cast<char>(c));
      ++i;
    }
  }
  return SjisToUtf8(said);
}

// The result is a view into spec and is valid only as long as the caller's text.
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
  // Cleared even when voicing is off, so text passed in silence is not read out after switching
  // on.
  unsaid.clear();
}

void SetSelfVoicing(Engine& engine, bool on) {
  engine.ui.voicing.on = on;
  engine.platform.SpeakInterface(on);
  // Text that came before the switch is not said afterwards.
  engine.text.page.unsaid.clear();
  MakeDirectories(ConfigDirectory());
  WriteFileAtomically(SettingFile(), on ? "on\n" : "off\n");
}

void ToggleSelfVoicing(Engine& engine) {
  const bool on = !engine.ui.voicing.on;
  // Must come before the switch, since SpeakUtf8 is silent once voicing is off. For the same
  // reason the last call is heard only when switching on.
  if (!on) SpeakUtf8(engine, "読み上げ オフ");
  SetSelfVoicing(engine, on);
  SpeakUtf8(engine, "読み上げ オン");
}

void LoadSelfVoicing(Engine& engine) {
  const std::optional<std::string> kept = ReadWholeFile(SettingFile());
  // A missing or unreadable file means off. Only the start is compared, because the file is
  // written with a line end.
  engine.ui.voicing.on = kept && kept->starts_with("on");
  engine.platform.SpeakInterface(engine.ui.voicing.on);
}
