// The folders of src/ are layers: a file may include headers of its own folder and of the
// folders below it that src/layers.txt lets its folder use, and nothing else but the named
// exceptions of that table. The same table links the folder libraries.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_game.h"

namespace {

namespace fs = std::filesystem;

// One `allow` line of the table: files matching `from` may include headers matching `to`, whatever
// the layers say.
struct Exception {
  std::string from;  // a path under src/, `*` for any part of a name
  std::string to;
};

struct LayerTable {
  std::vector<std::string> folders;                      // bottom to top
  // Holds the folder itself too, so one lookup answers for its own headers and for those below.
  std::map<std::string, std::set<std::string>> reaches;  // each folder and all below it it uses
  std::vector<Exception> exceptions;
};

// `*` matches any run of characters, `/` included.
bool Matches(const std::string& pattern, const std::string& path) {
  std::string expression;
  for (const char c : pattern) {
    if (c == '*') {
      expression += ".*";
    } else {
      if (std::string_view(".+?^$()[]{}|\\").find(c) != std::string_view::npos) expression += '\\';
      expression += c;
    }
  }
  return std::regex_match(path, std::regex(expression));
}

// Reads the table in one pass from top to bottom. Lines that fit neither pattern are skipped.
LayerTable ReadLayerTable(const fs::path& file) {
  LayerTable table;
  std::ifstream in(file);
  std::string line;
  const std::regex folderLine(R"(^([a-z]+):(.*)$)");
  const std::regex allowLine(R"(^allow\s+(\S+)\s+->\s+(\S+).*$)");
  std::smatch m;
  while (std::getline(in, line)) {
    if (std::regex_match(line, m, folderLine)) {
      const std::string folder = m[1];
      std::set<std::string>& reach = table.reaches[folder];
      reach.insert(folder);
      std::istringstream uses(m[2].str());
      for (std::string used; uses >> used;) {
        // Copies what the used folder reaches so far, which is why a folder must be listed after
        // those it uses. With "mid: low" read first, "top: mid side" gets low through mid. The
        // reference `reach` stays valid when this lookup adds an entry, as std::map does not move
        // its elements.
        const std::set<std::string>& below = table.reaches[used];
        reach.insert(below.begin(), below.end());
      }
      table.folders.push_back(folder);
    } else if (std::regex_match(line, m, allowLine)) {
      table.exceptions.push_back({m[1], m[2]});
    }
  }
  return table;
}

// "from includes to" for every include under `sources` that the table does not allow.
std::vector<std::string> DisallowedIncludes(const fs::path& sources, const LayerTable& table) {
  std::vector<std::string> found;
  // Group 1 is the whole quoted path and group 2 its first folder. Includes in angle brackets, and
  // quoted names without a folder, do not match and are not checked.
  const std::regex include(R"(^\s*#\s*include\s+"(([a-z_]+)/[^"]+)\")");
  for (const auto& entry : fs::recursive_directory_iterator(sources)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    // Written with forward slashes on every platform, so it can be compared with the patterns in
    // the table.
    const std::string from = fs::relative(entry.path(), sources).generic_string();
    // A file directly under `sources` has no slash, so its whole name is taken as the folder. That
    // name is normally not in the table, and then only an exception can allow its includes of
    // listed folders.
    const std::string folder = from.substr(0, from.find('/'));
    const auto reach = table.reaches.find(folder);
    std::ifstream in(entry.path());
    std::smatch m;
    for (std::string line; std::getline(in, line);) {
      if (!std::regex_search(line, m, include)) continue;
      const std::string to = m[1];
      const std::string toFolder = m[2];
      if (!table.reaches.contains(toFolder)) continue;  // not a folder of src/ (vesk/plugin.h)
      if (reach != table.reaches.end() && reach->second.contains(toFolder)) continue;
      const bool excepted = std::ranges::any_of(table.exceptions, [&](const Exception& e) {
        return Matches(e.from, from) && Matches(e.to, to);
      });
      if (!excepted) found.push_back(from + " includes " + to);
    }
  }
  // Directory iteration has no fixed order; sorting makes the result the same on each run.
  std::ranges::sort(found);
  return found;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(IncludeOrder, EverySourceFolderIncludesOnlyWhatTheLayerTableAllows) {
  const fs::path sources = VESK_SOURCES;
  const LayerTable table = ReadLayerTable(sources / "layers.txt");
  // Checked separately because DisallowedIncludes passes over includes of folders the table does
  // not know, so a new folder left out of it could be included from anywhere unnoticed.
  for (const auto& entry : fs::directory_iterator(sources)) {
    if (!entry.is_directory()) continue;
    EXPECT_TRUE(table.reaches.contains(entry.path().filename().string()))
        << entry.path().filename() << " is not in layers.txt";
  }
  const std::vector<std::string> found = DisallowedIncludes(sources, table);
  EXPECT_TRUE(found.empty()) << Lines(found);
}

TEST(IncludeOrder, NamesEachUpwardOrUnlistedIncludeAndHonoursTheExceptions) {
  ScratchDir dir;
  dir.Write("layers.txt",
            "low:\n"
            "mid: low\n"
            "side: low\n"
            "top: mid side\n"
            "allow low/hook.cpp -> top/*_state.h  # a record the lower layer reads\n");
  // Of these three only mid/b.h is reported: low/a.h is in the file's own folder and <mid/c.h> is
  // in angle brackets.
  dir.Write("low/a.cpp", "#include \"low/a.h\"\n#include \"mid/b.h\"\n#include <mid/c.h>\n");
  dir.Write("low/hook.cpp", "#include \"top/top_state.h\"\n#include \"top/top.h\"\n");
  // mid and side both use low but not each other, so including a neighbour on the same level is
  // reported too.
  dir.Write("mid/b.h", "#pragma once\n#include \"low/a.h\"\n#include \"side/s.h\"\n");
  dir.Write("top/t.cpp", "  #  include \"low/a.h\"  // through mid\n#include \"vesk/plugin.h\"\n");
  // Neither .h nor .cpp, so it is not read.
  dir.Write("top/notes.txt", "#include \"low/a.h\"\n");
  const LayerTable table = ReadLayerTable(fs::path(dir.Path()) / "layers.txt");
  EXPECT_EQ(table.folders, (std::vector<std::string>{"low", "mid", "side", "top"}));
  EXPECT_EQ(
      DisallowedIncludes(dir.Path(), table),
      (std::vector<std::string>{"low/a.cpp includes mid/b.h", "low/hook.cpp includes top/top.h",
                                "mid/b.h includes side/s.h"}));
}

}  // namespace
