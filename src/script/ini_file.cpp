/*
 * Finds one value by scanning the text line by line, keeping no table between calls. A section
 * header turns matching on or off, and the first line with the wanted key inside the section gives
 * the result. Names match regardless of ASCII case, and keys above the first header are passed
 * over.
 */
#include "script/ini_file.h"

namespace {

constexpr size_t kMaxValue = 255;

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

}  // namespace

std::optional<std::string> IniValue(std::string_view content, std::string_view section,
                                    std::string_view key) {
  section = Trim(section);
  key = Trim(key);
  bool inSection = false;
  bool sectionSeen = false;
  while (!content.empty()) {
    const size_t end = content.find('\n');
    const std::string_view line = Trim(content.substr(0, end));
    // A last line without a line feed empties the view; npos + 1 would wrap to 0 and loop forever.
    content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      if (sectionSeen && inSection) return std::nullopt;  // only the first matching section
      const size_t close = line.find(']');
      // With no closing bracket the rest of the line is the name: "[a" gives "a".
      inSection = SameName(
          Trim(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1)),
          section);
      sectionSeen = sectionSeen || inSection;
      continue;
    }
    const size_t equals = line.find('=');
    if (!inSection || equals == std::string_view::npos) continue;
    if (!SameName(Trim(line.substr(0, equals)), key)) continue;
    std::string_view value = Trim(line.substr(equals + 1));
    // The size test stops a lone quote from matching itself; blanks inside the quotes are kept.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    return std::string(value.substr(0, kMaxValue));
  }
  return std::nullopt;
}
