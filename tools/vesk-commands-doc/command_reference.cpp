// Reading, checking and rendering the command reference.
#include "command_reference.h"

#include <map>
#include <set>
#include <sstream>

namespace {

// The result is a view into the argument and lives only as long as its storage. A carriage return
// is cut at the end only, which is where a line of a CRLF file leaves one.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

// The fields of a line split at " | "; the last field keeps any later bars.
std::vector<std::string> SplitFields(std::string_view line, size_t count) {
  std::vector<std::string> fields;
  // Stops one field short of count, so with count 3 "a | b | c | d" gives "a", "b" and "c | d". A
  // line with too few bars gives fewer fields, so callers must check the size.
  while (fields.size() + 1 < count) {
    const size_t bar = line.find('|');
    if (bar == std::string_view::npos) break;
    fields.emplace_back(Trim(line.substr(0, bar)));
    line.remove_prefix(bar + 1);
  }
  fields.emplace_back(Trim(line));
  return fields;
}

bool IsCommandName(std::string_view name) {
  if (name.empty()) return false;
  for (const char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

// Each registered command's row and subsystem (the first that registers it).
struct Registration {
  std::string_view subsystem;
  // Borrowed from the registered table, like the name keys of the map, so the table must outlive
  // the map.
  const CommandRow* row;
};
std::map<std::string_view, Registration> Registrations(std::span<const CommandGroup> registered) {
  std::map<std::string_view, Registration> registrations;
  // emplace leaves an existing key alone, which is what makes the first subsystem win for a
  // command registered twice.
  for (const CommandGroup& group : registered)
    for (const CommandRow& row : group.rows)
      registrations.emplace(row.name, Registration{group.subsystem, &row});
  return registrations;
}

std::string_view LetterInWords(char letter) {
  switch (letter) {
    case 'n':
      return "number";
    case 's':
      return "string";
    case 'l':
      return "label";
    case 'v':
      return "numeric variable";
    case 't':
      return "string variable";
    case 'x':
      return "variable";
    case 'c':
      return "colour";
    case 'e':
      return "effect";
    case 'p':
      return "picture (and x, y unless a layer)";
    default:
      return "value";
  }
}

// An operand shape in words: "number, string [, number]", a repeated group followed by "…".
std::string ShapeInWords(std::string_view shape) {
  // For example "ns[n]" becomes "number, string [, number]", and "{sl}" becomes "(string,
  // label)…".
  std::string words;
  bool listStarts = true;  // at the start, and just inside a bracket
  const auto next = [&](std::string_view text) {
    if (!listStarts) words += ", ";
    words += text;
    listStarts = false;
  };
  for (const char c : shape) {
    if (c == '[') {
      // The comma belongs to the optional part, so it goes inside the bracket; listStarts then
      // keeps the first item from adding a second one.
      words += listStarts ? "[" : " [, ";
      listStarts = true;
    } else if (c == '{') {
      next("(");
      // Must follow next(), which clears the flag; otherwise the first item of the group would
      // read "(, string".
      listStarts = true;
    } else if (c == ']' || c == '}') {
      words += c == ']' ? "]" : ")…";
    } else if (c == '?') {
      next("… (not checked)");
    } else {
      next(LetterInWords(c));
    }
  }
  return words.empty() ? "none" : words;
}

}  // namespace

// A bad line is recorded with its number and skipped, so one pass reports all the errors along
// with the groups that could be read. After a bad group line the entries that follow join the
// group before it.
CommandReference ParseCommandReference(std::string_view text) {
  CommandReference reference;
  int lineNumber = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = Trim(text.substr(0, end));
    // Without a final newline end is npos, and end + 1 would wrap to 0, removing nothing and
    // looping for ever.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Counted before blank and # lines are skipped, so the numbers in the errors match the file.
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    if (line.starts_with("==")) {
      std::vector<std::string> fields = SplitFields(line.substr(2), 2);
      if (fields.size() != 2 || fields[0].empty() || fields[1].empty()) {
        reference.errors.push_back(where + "a group needs \"== subsystem | title\"");
        continue;
      }
      reference.groups.push_back({fields[0], fields[1], {}});
      continue;
    }
    std::vector<std::string> fields = SplitFields(line, 3);
    if (fields.size() != 3 || !IsCommandName(fields[0]) || fields[1].empty() || fields[2].empty()) {
      reference.errors.push_back(where + "an entry needs \"name | syntax | meaning\"");
    } else if (reference.groups.empty()) {
      reference.errors.push_back(where + "an entry before the first group");
    } else {
      reference.groups.back().entries.push_back({fields[0], fields[1], fields[2]});
    }
  }
  return reference;
}

std::vector<std::string> MissingEntries(const CommandReference& reference,
                                        std::span<const CommandGroup> registered) {
  std::set<std::string_view> documented;
  for (const CommandEntryGroup& group : reference.groups)
    for (const CommandEntry& entry : group.entries) documented.insert(entry.name);
  std::vector<std::string> missing;
  // Keeps a command registered by two subsystems from being listed twice; it appears under the
  // first.
  std::set<std::string_view> reported;
  for (const CommandGroup& group : registered)
    for (const CommandRow& row : group.rows)
      if (!documented.contains(row.name) && reported.insert(row.name).second)
        missing.push_back(std::string(group.subsystem) + ": " + std::string(row.name));
  return missing;
}

std::string RenderCommandReference(const CommandReference& reference,
                                   std::span<const CommandGroup> registered) {
  // A registered command is listed with the subsystem that runs it, wherever the entries file
  // put it, so moving a command between subsystems needs no edit of the file.
  const std::map<std::string_view, Registration> registrations = Registrations(registered);
  std::map<std::string_view, std::map<std::string_view, const CommandEntry*>> listed;
  // Every subsystem with a heading needs its key before the next loop, since contains() there
  // decides whether a command may move to it, even to a group further down.
  for (const CommandEntryGroup& group : reference.groups) listed[group.subsystem];
  for (const CommandEntryGroup& group : reference.groups)
    for (const CommandEntry& entry : group.entries) {
      const auto found = registrations.find(entry.name);
      // A command whose subsystem has no heading stays where the file put it; moved, it would land
      // under a key that is never printed.
      const bool moves = found != registrations.end() && listed.contains(found->second.subsystem);
      // Keyed by name, so entries come out in name order, and of two with the same name under one
      // subsystem the later wins.
      listed[moves ? found->second.subsystem : std::string_view(group.subsystem)][entry.name] =
          &entry;
    }
  std::ostringstream out;
  out << "# Script commands\n\n"
         "Every command of the script language, grouped by the part of the engine that runs it: "
         "one line of syntax and one of meaning each. Commands are case-insensitive; operands are "
         "separated by commas. \"(define)\" marks a command of the `*define` block only. "
         "\"Operands\" lists what the command reads, as `vesk --check` checks it: [ ] may be left "
         "out, ( )… is given once or more.\n\n"
         "This page is written by the build from docs/command-entries.txt and the command "
         "table.\n\n";
  for (const CommandEntryGroup& group : reference.groups)
    out << "- [" << group.title << "](#" << group.subsystem << ")\n";
  for (const CommandEntryGroup& group : reference.groups) {
    out << "\n<a id=\"" << group.subsystem << "\"></a>\n\n## " << group.title << "\n\n";
    for (const auto& [name, entry] : listed[group.subsystem]) {
      out << "`" << entry->syntax << "`";
      const auto found = registrations.find(name);
      // An entry that no subsystem registers has no operand shape to show, so it gets only its
      // syntax and meaning with a note.
      if (found == registrations.end()) {
        out << " *(not available yet)*  \n" << entry->meaning << "\n\n";
        continue;
      }
      out << "  \n"
          << entry->meaning << "  \n*Operands:* "
          << ShapeInWords(found->second.row->operands.Text()) << "\n\n";
    }
  }
  return out.str();
}
