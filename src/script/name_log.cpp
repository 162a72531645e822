/*
 * Folds names to one form and keeps them twice, in an index that answers lookups and rejects
 * duplicates, and in a list that holds them in order of first addition.
 */
#include "script/name_log.h"

#include "platform/encoding.h"
#include "script/script_state.h"

std::string LogForm(std::string_view name) {
  std::string form(name);
  for (size_t i = 0; i < form.size(); ++i) {
    char& c = form[i];
    if (IsSjisLeadByte(static_cast<uint8_t>(c))) {
      ++i;  // the trail byte is part of the character, not a letter
      continue;
    }
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c == '/') c = '\\';
  }
  return form;
}

void AddToLog(NameLog& log, std::string_view name) {
  // Leaves before either container is touched, so both hold the same names.
  if (log.entries.size() >= kNameLogCapacity) return;
  std::string form = LogForm(name);
  if (!log.index.insert(form).second) return;
  log.entries.push_back(std::move(form));
}

bool LogContains(const NameLog& log, std::string_view name) {
  return log.index.count(LogForm(name)) != 0;
}
