// The player's answers about started programs: one line per game and program, "game id", tab,
// program, tab, "yes" or "no"; a later line overrides an earlier one.
#include "script/program_consent.h"

#include <optional>

#include "kernel/engine.h"
#include "kernel/game_id.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/log_line.h"
#include "platform/os.h"

namespace {

constexpr const char* kAnswersFile = "programs.txt";

std::string AnswersFile() {
  return Utf8ToSjis(ConfigDirectory() + "/" + kAnswersFile);
}

// The line's start for this game and program; nothing when the program's name cannot be kept on
// one line (such a program is asked about every time).
std::optional<std::string> AnswerKey(const std::string& program) {
  if (program.find_first_of("\t\n\r") != std::string::npos) return std::nullopt;
  return GameId(CanonicalPath(".")) + "\t" + program + "\t";
}

std::optional<bool> StoredAnswer(std::string_view content, const std::string& key) {
  std::optional<bool> answer;
  while (!content.empty()) {
    const size_t end = std::min(content.find('\n'), content.size());
    const std::string_view line = content.substr(0, end);
    if (line.starts_with(key)) {
      const std::string_view value = line.substr(key.size());
      if (value == "yes" || value == "no") answer = value == "yes";
    }
    content.remove_prefix(std::min(end + 1, content.size()));
  }
  return answer;
}

void StoreAnswer(const std::string& content, const std::string& key, bool yes) {
  if (!MakeDirectories(ConfigDirectory())) return;
  std::string updated = content;
  if (!updated.empty() && updated.back() != '\n') updated += '\n';
  WriteFileAtomically(AnswersFile(), updated + key + (yes ? "yes" : "no") + "\n");
}

bool AskThePlayer(Engine& engine, const std::string& program) {
  const std::optional<std::string> key = AnswerKey(program);
  const std::string content = ReadWholeFile(AnswersFile()).value_or("");
  if (key)
    if (const std::optional<bool> stored = StoredAnswer(content, *key)) return *stored;
  engine.platform.StopTimer();
  const bool yes = engine.platform.ShowMessageBox(
                       "プログラムの起動",
                       "このゲームはプログラムを起動しようとしています。\n\n" + program +
                           "\n\n起動してよろしいですか？（答えはこのゲームについて記憶されます）",
                       MessageBoxStyle::YesNo, MessageBoxIcon::Question) == MessageBoxAnswer::Yes;
  engine.platform.StartTimer(10);
  if (key) StoreAnswer(content, *key, yes);
  return yes;
}

}  // namespace

bool ProgramAllowed(Engine& engine, std::string_view command, const std::string& program) {
  const ProgramPolicy policy = engine.kernel.programs;
  if (policy == ProgramPolicy::Allow) return true;
  if (policy == ProgramPolicy::Ask && AskThePlayer(engine, program)) return true;
  LogLine("vesk: " + std::string(command) + ": the program " + program + " is not started (" +
          (policy == ProgramPolicy::Ask ? "the player refused it"
                                        : "give --allow-programs to allow programs") +
          ")");
  return false;
}
