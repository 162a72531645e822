// The command reference: every registered command has an entry, the entries file is well
// formed, and the page marks the commands the engine does not run yet.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "app/command_groups.h"
#include "command_reference.h"

namespace {

// Checks the command reference both on the real entries and on made-up ones. The first tests parse
// the entries file and hold it against the registered command groups and the committed page. The
// later ones give the same parser and renderer short texts and hand-made command tables, so that
// error messages and page layout can be compared word for word. The parser gathers its errors in a
// list and reads on, so one text can hold several bad lines.
std::string ReadText(const char* path) {
  // Binary mode keeps line endings as they are, which the exact page comparison depends on. A file
  // that cannot be opened gives an empty string.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string ReadEntries() {
  return ReadText(VESK_COMMAND_ENTRIES);
}

TEST(CommandReference, EveryRegisteredCommandHasAnEntry) {
  const CommandReference reference = ParseCommandReference(ReadEntries());
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(reference.errors.empty()) << reference.errors.front();
  for (const std::string& missing : MissingEntries(reference, CommandGroups()))
    ADD_FAILURE() << "no entry for " << missing;
}

// The reference is committed so it can be read without a build; the build writes the fresh page
// into build/docs/commands.md, which is copied over docs/commands.md when the entries change.
TEST(CommandReference, TheCommittedPageIsTheOneTheEntriesMake) {
  const CommandReference reference = ParseCommandReference(ReadEntries());
  EXPECT_TRUE(RenderCommandReference(reference, CommandGroups()) ==
              ReadText(VESK_COMMITTED_REFERENCE))
      << "docs/commands.md is stale: copy build/docs/commands.md over it";
}

TEST(CommandReference, EachCommandHasOneEntry) {
  const CommandReference reference = ParseCommandReference(ReadEntries());
  std::set<std::string> names;
  // One set serves all groups, so a name listed in two different groups fails too.
  for (const CommandEntryGroup& group : reference.groups)
    for (const CommandEntry& entry : group.entries)
      EXPECT_TRUE(names.insert(entry.name).second) << entry.name << " is listed twice";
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

  const CommandRow rows[] = {{"bg", false, nullptr, ""}, {"csp", false, nullptr, ""}};
  const CommandGroup registered[] = {{"graphics", rows}};
  EXPECT_EQ(MissingEntries(reference, registered), std::vector<std::string>{"graphics: csp"});
}

// spstr is described under sound but registered under ui, so the page must list it below Buttons,
// after btn. movie is in neither table and gets the mark. Operand codes are spelled out: "s[n]"
// becomes "string [, number]".
TEST(CommandReference, MarksTheCommandsNotAvailableYetAndListsEachWhereItRuns) {
  const CommandReference reference = ParseCommandReference(
      "== sound | Music\n"
      "bgm | bgm file | Plays music looping; \"|\" stays in the meaning | too.\n"
      "movie | movie file | Plays a movie.\n"
      "spstr | spstr string | Applies a button string.\n"
      "== ui | Buttons\n"
      "btn | btn n | Adds a button.\n");
  const CommandRow soundRows[] = {{"bgm", false, nullptr, "s[n]"}};
  const CommandRow uiRows[] = {{"btn", false, nullptr, "n{sl}"}, {"spstr", false, nullptr, ""}};
  const CommandGroup registered[] = {{"sound", soundRows}, {"ui", uiRows}};
  const std::string page = RenderCommandReference(reference, registered);
  const size_t buttons = page.find("## Buttons");
  ASSERT_NE(buttons, std::string::npos) << page;
  EXPECT_GT(page.find("`spstr string`"), buttons) << page;
  EXPECT_LT(page.find("`btn n`"), page.find("`spstr string`")) << page;
  EXPECT_NE(page.find("## Music"), std::string::npos) << page;
  EXPECT_NE(page.find("`bgm file`  \nPlays music looping; \"|\" stays in the meaning | too.  \n"
                      "*Operands:* string [, number]\n"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("`btn n`  \nAdds a button.  \n*Operands:* number, (string, label)…\n"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("`spstr string`  \nApplies a button string.  \n*Operands:* none\n"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("`movie file` *(not available yet)*  \nPlays a movie."), std::string::npos)
      << page;
}

}  // namespace
