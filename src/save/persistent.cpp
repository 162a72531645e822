#include "save/persistent.h"

#include <algorithm>
#include <cstring>

#include "platform/files.h"
#include "script/variables.h"
#include "shell/engine.h"

namespace {

constexpr const char* kGlobalVariablesName = "gloval.sav";

// A file of the save directory, or of the game folder when none is set.
std::string InSaveDirectory(const Engine& engine, const char* name) {
  const std::string& dir = engine.save.saveDirectory;
  return dir.empty() ? std::string(name) : dir + "\\" + name;
}

int Boundary(const Engine& engine) {
  return std::clamp(engine.script.globalBoundary, 0, kVariableCount);
}

// Reads the little-endian values and NUL-terminated texts of a persistent file; past the end
// it gives 0 and the empty text.
class FieldReader {
 public:
  explicit FieldReader(std::string_view content) : content_(content) {}
  int32_t Int() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i, ++pos_)
      if (pos_ < content_.size())
        value |= uint32_t{static_cast<uint8_t>(content_[pos_])} << (8 * i);
    return static_cast<int32_t>(value);
  }
  std::string_view Text() {
    if (pos_ >= content_.size()) return {};
    const size_t end = std::min(content_.find('\0', pos_), content_.size());
    const std::string_view text = content_.substr(pos_, end - pos_);
    pos_ = end + 1;
    return text;
  }

 private:
  std::string_view content_;
  size_t pos_ = 0;
};

void AppendInt(std::string& out, int32_t value) {
  const uint32_t bits = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((bits >> (8 * i)) & 0xff);
}

}  // namespace

std::string GlobalVariablesFile(const Engine& engine) {
  std::string content;
  for (int n = Boundary(engine); n < kVariableCount; ++n) {
    AppendInt(content, engine.script.numVars[n]);
    content += engine.script.strVars[n];
    content += '\0';
  }
  return content;
}

void ReadGlobalVariablesFile(Engine& engine, std::string_view content) {
  FieldReader reader(content);
  for (int n = Boundary(engine); n < kVariableCount; ++n) {
    engine.script.numVars[n] = reader.Int();
    engine.script.strVars[n] = reader.Text();
  }
}

void LoadGlobalVariables(Engine& engine) {
  const std::optional<std::string> content =
      ReadWholeFile(InSaveDirectory(engine, kGlobalVariablesName));
  if (content)
    ReadGlobalVariablesFile(engine, *content);
  else
    ClearGlobalVariables(engine);
}

void WritePersistentFiles(Engine& engine) {
  if (engine.script.game.globalOn)
    WriteFileAtomically(InSaveDirectory(engine, kGlobalVariablesName), GlobalVariablesFile(engine));
}
