// The files that outlive a run and when they are read: global variables, the player's settings
// (envdata), the read history (kidoku.dat) and the file and label logs.
#include "save/persistent.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <optional>

#include "archive/archive_state.h"
#include "kernel/engine.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "save/field_codec.h"
#include "save/save_paths.h"
#include "save/save_state.h"
#include "save/write_failure.h"
#include "script/name_log.h"
#include "script/script_state.h"
#include "script/variables.h"
#include "sound/sound_state.h"
#include "text/text_state.h"
#include "ui/menu_commands.h"
#include "ui/menu_table.h"
#include "ui/ui_state.h"

namespace {

constexpr const char* kGlobalVariablesName = "gloval.sav";
constexpr const char* kEnvironmentName = "envdata";
constexpr const char* kReadHistoryName = "kidoku.dat";
constexpr const char* kFileLogName = "Veskflog.dat";
constexpr const char* kLabelLogName = "Veskllog.dat";
// Scrambles log entries so they are not read in the clear. A scrambled double quote would end
// an entry early; with this key only the byte 0x7f turns into one, and names never hold it.
constexpr char kLogKey = 0x5d;
// The longest scrambled entry, in bytes between its quotes, that `ReadNameLogFile` accepts.
constexpr size_t kLogEntryLimit = 511;
constexpr int32_t kAutoTimeZero = 99999;  // how an automatic-mode time of 0 is stored

// The limits keep the loops over the global variables inside the arrays. A boundary equal to
// `kVariableCount` means that there are none.
int Boundary(const Engine& engine) {
  return std::clamp(engine.script.globalBoundary, 0, kVariableCount);
}

// XOR with one key undoes itself, so the same function writes and reads entries: "a" (0x61)
// becomes "<" (0x3c) and turns back into "a".
std::string Scrambled(std::string_view text) {
  std::string out(text);
  for (char& c : out) c ^= kLogKey;
  return out;
}

// Settings are replayed as menu commands, so they pass through the same handler as the player's
// choices.
void ApplyMenuChoice(Engine& engine, bool apply, int id) {
  if (apply) HandleMenuCommand(engine, id);
}

}  // namespace

// Each global variable is its number followed by its text, from the boundary up. The boundary
// itself is not stored: with 200 the first pair belongs to variable 200, and reading under another
// boundary would give the values to other variables.
std::string GlobalVariablesFile(const Engine& engine) {
  std::string content;
  for (int n = Boundary(engine); n < kVariableCount; ++n) {
    AppendInt(content, engine.script.numVars[n]);
    AppendText(content, engine.script.strVars[n]);
  }
  return content;
}

bool ReadGlobalVariablesFile(Engine& engine, std::string_view content) {
  FieldReader reader(content);
  for (int n = Boundary(engine); n < kVariableCount; ++n) {
    engine.script.numVars[n] = reader.Int();
    engine.script.strVars[n] = reader.Text();
  }
  return !reader.Short() && reader.Remaining() == 0;
}

namespace {

// A global-variable file that does not hold exactly the entries of this boundary is damaged (or
// belongs to another game): it is renamed so that the next write does not replace it, and the
// player is told where it went. When it cannot be moved, it is left alone and not written over.
void SetDamagedGlobalsAside(Engine& engine, const std::string& file) {
  const std::string aside = file + ".bad";
  std::string text = "セーブデータが壊れています。\n" + file;
  if (RenameFile(file, aside))
    text += " → " + aside;
  else
    engine.save.keepDamagedGlobals = true;
  std::cerr << text << std::endl;
  engine.platform.ShowMessageBox("エラー", text, MessageBoxStyle::Ok, MessageBoxIcon::Warning);
}

}  // namespace

void LoadGlobalVariables(Engine& engine) {
  const std::string file = SaveDirectoryFile(engine, kGlobalVariablesName);
  const std::optional<std::string> content = ReadWholeFile(file);
  if (content && ReadGlobalVariablesFile(engine, *content)) return;
  ClearGlobalVariables(engine);
  if (content) SetDamagedGlobalsAside(engine, file);
}

std::string EnvironmentFile(const Engine& engine) {
  const MenuChoices& menu = engine.ui.menu;
  const SoundGameState& sound = engine.sound.game;
  std::string out;
  AppendInt(out, engine.input.fullScreen);
  AppendInt(out, menu.soundOn);
  AppendInt(out, menu.textSpeed);
  AppendInt(out, menu.pageMode);
  AppendText(out, engine.text.game.selectedFace);
  AppendInt(out, menu.cdOn);
  AppendText(out, sound.cdDrive);
  AppendInt(out, sound.levels.voice);
  AppendInt(out, sound.levels.effect);
  AppendInt(out, sound.levels.musicSetting);
  AppendInt(out, menu.readSkip);
  AppendInt(out, sound.bgmDownMode);
  AppendText(out, engine.save.saveDirectory);
  const int32_t autoTime = engine.text.game.autoTime;
  AppendInt(out, autoTime == 0 ? kAutoTimeZero : autoTime);
  return out;
}

// Skips twelve fields to reach the thirteenth. Fields 5 (the face) and 7 (the CD drive) are texts
// and have to be skipped as such, or every later field would be read from the wrong place. A file
// that ends earlier gives the empty text.
std::string SaveDirectoryOfEnvironment(std::string_view content) {
  FieldReader reader(content);
  for (int field = 1; field <= 12; ++field) {
    if (field == 5 || field == 7)
      reader.Text();
    else
      reader.Int();
  }
  return std::string(reader.Text());
}

namespace {

// The settings of envdata in file order; `whole` counts the fields the file holds completely.
struct EnvironmentSettings {
  int32_t fullScreen = 0, soundOn = 0, textSpeed = 0, pageMode = 0;
  std::string face;
  int32_t cdOn = 0;
  std::string cdDrive;
  int32_t voice = 0, effect = 0, music = 0;  // attenuations
  int32_t readSkip = 0, bgmDown = 0, autoTime = 0;
  int whole = 0;
};

EnvironmentSettings ReadEnvironment(std::string_view content) {
  FieldReader reader(content);
  EnvironmentSettings s;
  auto field = [&](auto read) {
    read();
    if (!reader.Short()) ++s.whole;
  };
  field([&] { s.fullScreen = reader.Int(); });
  field([&] { s.soundOn = reader.Int(); });
  field([&] { s.textSpeed = reader.Int(); });
  field([&] { s.pageMode = reader.Int(); });
  field([&] { s.face = reader.Text(); });
  field([&] { s.cdOn = reader.Int(); });
  field([&] { s.cdDrive = reader.Text(); });
  field([&] { s.voice = reader.Int(); });
  field([&] { s.effect = reader.Int(); });
  field([&] { s.music = reader.Int(); });
  field([&] { s.readSkip = reader.Int(); });
  field([&] { s.bgmDown = reader.Int(); });
  field([&] { reader.Text(); });  // the save directory, taken early in start-up
  field([&] { s.autoTime = reader.Int(); });
  return s;
}

// A level from the file, held inside the attenuation range.
int Attenuation(int32_t value) {
  return std::clamp(value, 0, 100);
}

void ApplySoundSettings(Engine& engine, const EnvironmentSettings& s) {
  SoundGameState& sound = engine.sound.game;
  const int whole = s.whole;
  if (whole >= 7) sound.cdDrive = s.cdDrive;
  if (whole >= 8) sound.levels.voice = Attenuation(s.voice);
  if (whole >= 9) sound.levels.effect = Attenuation(s.effect);
  if (whole >= 10) sound.levels.musicSetting = sound.levels.musicCurrent = Attenuation(s.music);
  if (whole >= 12) sound.bgmDownMode = s.bgmDown;
}

// The font menu's item for a face: the default-font item for the default face, else the item
// listing that face; none when the menu does not list it.
std::optional<int> FontItemOf(const Engine& engine, const std::string& face) {
  if (face == engine.text.game.defaultFace) return menu::kDefaultFont;
  const std::vector<std::string>& faces = engine.ui.fontChoices;
  const auto listed = std::find(faces.begin(), faces.end(), face);
  if (listed == faces.end()) return std::nullopt;
  return static_cast<int>(listed - faces.begin());
}

}  // namespace

void ApplyEnvironmentFile(Engine& engine, std::string_view content) {
  // A file cut short (a crash of another program, a full disk) leaves the settings it no longer
  // holds at their defaults instead of turning them off.
  const EnvironmentSettings s = ReadEnvironment(content);
  auto held = [&](int field) { return s.whole >= field; };
  ApplySoundSettings(engine, s);
  if (held(14) && s.autoTime != 0)
    engine.text.game.autoTime = s.autoTime == kAutoTimeZero ? 0 : s.autoTime;
  if (held(5) && !s.face.empty())
    engine.text.game.selectedFace = engine.text.window.currentFace = s.face;
  ApplyMenuChoice(engine, held(1) && s.fullScreen, menu::kFull);
  ApplyMenuChoice(engine, held(2) && !s.soundOn, menu::kWaveOff);
  ApplyMenuChoice(engine, held(6) && !s.cdOn, menu::kCdOff);
  if (held(11)) ApplyMenuChoice(engine, true, s.readSkip ? menu::kReadSkipOn : menu::kReadSkipOff);
  ApplyMenuChoice(engine, held(4) && s.pageMode, menu::kClickPage);
  constexpr int kSpeedItems[] = {menu::kTextSlow, menu::kTextMiddle, menu::kTextFast};
  ApplyMenuChoice(engine, held(3) && s.textSpeed >= 0 && s.textSpeed <= 2,
                  kSpeedItems[std::clamp(s.textSpeed, 0, 2)]);
  if (held(5) && !s.face.empty())
    if (const std::optional<int> item = FontItemOf(engine, s.face))
      HandleMenuCommand(engine, *item);
}

// Without envdata the directory stays as it was.
void ReadSaveDirectorySetting(Engine& engine) {
  if (auto content = ReadWholeFile(GameFolderFile(engine, kEnvironmentName)))
    engine.save.saveDirectory = SaveDirectoryOfEnvironment(*content);
}

void ApplyEnvironment(Engine& engine) {
  if (auto content = ReadWholeFile(GameFolderFile(engine, kEnvironmentName)))
    ApplyEnvironmentFile(engine, *content);
}

// Copies the shorter of the two lengths: 10 bytes for a history of 8 fill all 8, and a shorter
// file leaves the tail alone. The history must have its size before this call, since an empty one
// takes nothing.
void ReadHistoryFile(std::vector<uint8_t>& history, std::string_view content) {
  std::copy_n(content.begin(), std::min(content.size(), history.size()), history.begin());
}

void LoadReadHistory(Engine& engine) {
  if (auto content = ReadWholeFile(SaveDirectoryFile(engine, kReadHistoryName)))
    ReadHistoryFile(engine.save.readHistory, *content);
}

std::string NameLogFile(const NameLog& log) {
  std::string out = std::to_string(log.entries.size()) + "\n";
  for (const std::string& entry : log.entries) out += "\"" + Scrambled(entry) + "\"";
  return out;
}

bool ReadNameLogFile(NameLog& log, std::string_view content) {
  const size_t lineEnd = content.find('\n');
  if (lineEnd == std::string_view::npos) return false;
  size_t count = 0;
  const auto [end, error] = std::from_chars(content.data(), content.data() + lineEnd, count);
  // The number has to fill the whole first line: an empty line or "12x" counts as damage.
  if (error != std::errc() || end != content.data() + lineEnd) return false;
  size_t pos = lineEnd + 1;
  // The count comes from the file, so it is capped at the log's capacity; entries beyond that are
  // not read.
  for (size_t i = 0; i < std::min(count, kNameLogCapacity); ++i) {
    if (pos >= content.size() || content[pos] != '"') return false;
    const size_t close = content.find('"', pos + 1);
    // The length leaves out both quotes, so an empty entry has length 0 and is accepted.
    if (close == std::string_view::npos || close - pos - 1 > kLogEntryLimit) return false;
    AddToLog(log, Scrambled(content.substr(pos + 1, close - pos - 1)));
    // The next opening quote must be the very next byte; anything else there ends the reading as
    // damage.
    pos = close + 1;
  }
  return true;
}

void LoadNameLogs(Engine& engine) {
  if (engine.archive.fileLog)
    if (auto content = ReadWholeFile(SaveDirectoryFile(engine, kFileLogName)))
      ReadNameLogFile(engine.script.fileLog, *content);
  if (HasSlowPath(engine.script, SlowPath::LabelLog))
    if (auto content = ReadWholeFile(SaveDirectoryFile(engine, kLabelLogName)))
      ReadNameLogFile(engine.script.labelLog, *content);
}

namespace {

// A persistent file written whole or left as it was; a failure is shown once.
void WritePersistentFile(Engine& engine, const std::string& file, std::string_view content) {
  if (!WriteFileAtomically(file, content)) ReportPersistentWriteFailure(engine, file);
}

}  // namespace

void WritePersistentFiles(Engine& engine) {
  if (!engine.save.readHistory.empty()) {
    const std::vector<uint8_t>& bits = engine.save.readHistory;
    WritePersistentFile(engine, SaveDirectoryFile(engine, kReadHistoryName),
                        std::string_view(reinterpret_cast<const char*>(bits.data()), bits.size()));
  }
  if (engine.script.game.globalOn && !engine.save.keepDamagedGlobals)
    WritePersistentFile(engine, SaveDirectoryFile(engine, kGlobalVariablesName),
                        GlobalVariablesFile(engine));
  WritePersistentFile(engine, GameFolderFile(engine, kEnvironmentName), EnvironmentFile(engine));
  if (engine.archive.fileLog)
    WritePersistentFile(engine, SaveDirectoryFile(engine, kFileLogName),
                        NameLogFile(engine.script.fileLog));
  if (HasSlowPath(engine.script, SlowPath::LabelLog))
    WritePersistentFile(engine, SaveDirectoryFile(engine, kLabelLogName),
                        NameLogFile(engine.script.labelLog));
}

void ReadSaveStartupFiles(Engine& engine) {
  ChooseDataFolder(engine);
  ReadSaveDirectorySetting(engine);
}

void ResetSaveForGame(Engine& engine) {
  SaveState& save = engine.save;
  save.saveTitle = Utf8ToSjis("＜セーブ＞");
  save.loadTitle = Utf8ToSjis("＜ロード＞");
  save.slotPrefix = Utf8ToSjis("しおり");
  save.slotCount = 9;
  SetSlowPath(engine.script, SlowPath::LabelLog, false);
}
