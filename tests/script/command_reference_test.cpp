// The command reference: every registered command has an entry, the entries file is well
// formed, and the page marks the commands the engine does not run yet.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "command_reference.h"

namespace {

std::string ReadEntries() {
  std::ifstream in(VESK_COMMAND_ENTRIES, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(CommandReference, EveryRegisteredCommandHasAnEntry) {
  const CommandReference reference = ParseCommandReference(ReadEntries());
  EXPECT_TRUE(reference.errors.empty()) << reference.errors.front();
  for (const std::string& missing : MissingEntries(reference, CommandGroups()))
    ADD_FAILURE() << "no entry for " << missing;
}

TEST(CommandReference, EachCommandHasOneEntryInItsOwnGroup) {
  const CommandReference reference = ParseCommandReference(ReadEntries());
  std::map<std::string, std::string> groupOf;
  for (const CommandEntryGroup& group : reference.groups)
    for (const CommandEntry& entry : group.entries)
      EXPECT_TRUE(groupOf.emplace(entry.name, group.subsystem).second)
          << entry.name << " is listed twice";
  for (const CommandGroup& group : CommandGroups())
    for (const CommandRow& row : group.rows) {
      const auto found = groupOf.find(std::string(row.name));
      if (found != groupOf.end()) {
        EXPECT_EQ(found->second, group.subsystem) << row.name;
      }
    }
}

TEST(CommandReference, ReportsMalformedLinesAndMissingEntries) {
  const CommandReference reference = ParseCommandReference(
      "# comment\n"
      "stray | stray | before any group\n"
      "== graphics | Pictures\n"
      "bg | bg picture, effect | Shows a background.\n"
      "Bad Name | x | y\n"
      "lsp | lsp n\n"
      "==  | no subsystem\n");
  ASSERT_EQ(reference.errors.size(), 4u);
  EXPECT_EQ(reference.errors[0], "line 2: an entry before the first group");
  EXPECT_EQ(reference.errors[1], "line 5: an entry needs \"name | syntax | meaning\"");
  EXPECT_EQ(reference.errors[2], "line 6: an entry needs \"name | syntax | meaning\"");
  EXPECT_EQ(reference.errors[3], "line 7: a group needs \"== subsystem | title\"");

  const CommandRow rows[] = {{"bg", false, nullptr}, {"csp", false, nullptr}};
  const CommandGroup registered[] = {{"graphics", rows}};
  EXPECT_EQ(MissingEntries(reference, registered), std::vector<std::string>{"graphics: csp"});
}

TEST(CommandReference, MarksTheCommandsNotAvailableYet) {
  const CommandReference reference = ParseCommandReference(
      "== sound | Music\n"
      "bgm | bgm file | Plays music looping; \"|\" stays in the meaning | too.\n"
      "movie | movie file | Plays a movie.\n");
  const CommandRow rows[] = {{"bgm", false, nullptr}};
  const CommandGroup registered[] = {{"sound", rows}};
  const std::string page = RenderCommandReference(reference, registered);
  EXPECT_NE(page.find("## Music"), std::string::npos) << page;
  EXPECT_NE(page.find("`bgm file`  \nPlays music looping; \"|\" stays in the meaning | too.\n"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("`movie file` *(not available yet)*  \nPlays a movie."), std::string::npos)
      << page;
}

}  // namespace
