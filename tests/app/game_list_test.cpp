// The launcher's list of games played before: reading, writing and keeping it short.
#include "app/game_list.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/test_game.h"

namespace {

struct ParseCase {
  const char* name;
  const char* text;
  std::vector<KnownGame> games;
};

const ParseCase kParseCases[] = {
    {"TwoGamesInOrder",
     "[game]\nfolder=/g/a\ntitle=A\n\n[game]\nfolder=/g/b\ntitle=B の物語\n",
     {{"/g/a", "A"}, {"/g/b", "B の物語"}}},
    {"CarriageReturnsAndEqualsInTitle",
     "[game]\r\nfolder=/g/a\r\ntitle=x=y\r\n",
     {{"/g/a", "x=y"}}},
    {"SectionWithoutFolderIsDropped", "[game]\ntitle=lost\n[game]\nfolder=/g\n", {{"/g", ""}}},
    {"RepeatedFolderKeepsTheFirst",
     "[game]\nfolder=/g\ntitle=new\n[game]\nfolder=/g\ntitle=old\n",
     {{"/g", "new"}}},
    {"LinesOutsideASectionAreIgnored", "folder=/x\ngarbage\n[other]\n", {}},
    {"Empty", "", {}},
    // A line break inside a name cannot be written back, so it is read as the space it will be
    // written as; two names differing only there are one game.
    {"CarriageReturnInsideAFolder",
     "[game]\nfolder=/g/a\rb\ntitle=x\ry\n[game]\nfolder=/g/a b\n[game]\nfolder=\r/g\n",
     {{"/g/a b", "x y"}, {" /g", ""}}},
};

class GameListParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(GameListParseTest, ReadsTheGames) {
  const std::vector<KnownGame> games = ParseGameList(GetParam().text);
  ASSERT_EQ(games.size(), GetParam().games.size());
  for (size_t i = 0; i < games.size(); ++i) {
    EXPECT_EQ(games[i].folder, GetParam().games[i].folder);
    EXPECT_EQ(games[i].title, GetParam().games[i].title);
  }
}

TEST_P(GameListParseTest, WritesBackToTheSameGames) {
  const std::vector<KnownGame> games = ParseGameList(GetParam().text);
  const std::vector<KnownGame> again = ParseGameList(FormatGameList(games));
  ASSERT_EQ(again.size(), games.size());
  for (size_t i = 0; i < games.size(); ++i) {
    EXPECT_EQ(again[i].folder, games[i].folder);
    EXPECT_EQ(again[i].title, games[i].title);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, GameListParseTest, testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameListTest, PlayedGameComesFirstOnceAndTheListStaysShort) {
  std::vector<KnownGame> games;
  for (size_t i = 0; i < kKnownGamesKept; ++i)
    games.push_back({"/g/" + std::to_string(i), "t" + std::to_string(i)});
  games = WithGameFirst(games, {"/g/5", "renamed"});
  ASSERT_EQ(games.size(), kKnownGamesKept);
  EXPECT_EQ(games[0].folder, "/g/5");
  EXPECT_EQ(games[0].title, "renamed");
  EXPECT_EQ(games[6].folder, "/g/6");
  games = WithGameFirst(games, {"/g/new", "n"});
  EXPECT_EQ(games.size(), kKnownGamesKept);
  EXPECT_EQ(games.back().folder, "/g/18");  // /g/19, the oldest, fell off
}

TEST(GameListTest, WrittenListReadsBackAndNewLinesCannotForgeEntries) {
  ScratchDir dir;
  const std::string file = dir.Path() + "/config/vesk/games.ini";
  const std::vector<KnownGame> games = {{"/g/a", "A\n[game]\nfolder=/evil"}, {"/g/b", "B"}};
  ASSERT_TRUE(WriteGameList(file, games));
  const std::vector<KnownGame> read = ReadGameList(file);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].folder, "/g/a");
  EXPECT_EQ(read[1].folder, "/g/b");
  EXPECT_FALSE(dir.Exists("config/vesk/games.ini.new"));
}

// The list is written as every file is: flushed to the disk before it replaces the old one.
TEST(GameListTest, AFailedFlushKeepsThePreviousList) {
  ScratchDir dir;
  const std::string file = dir.Path() + "/games.ini";
  ASSERT_TRUE(WriteGameList(file, {{"/g/old", "Old"}}));
  InjectWriteFault(WriteStep::Sync, WriteFault::Fail);
  const bool written = WriteGameList(file, {{"/g/new", "New"}});
  InjectWriteFault(WriteStep::Sync, WriteFault::None);
  EXPECT_FALSE(written);
  const std::vector<KnownGame> read = ReadGameList(file);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].folder, "/g/old");
  EXPECT_FALSE(dir.Exists("games.ini.tmp"));
}

// The list's path is the user's, UTF-8 as it stands on the disk, not a game's Shift-JIS name.
TEST(GameListTest, AListUnderAJapaneseFolderNameReadsBack) {
  ScratchDir dir;
  const std::string file = dir.Path() + "/あの/games.ini";
  ASSERT_TRUE(WriteGameList(file, {{"/g/a", "A"}}));
  const std::vector<KnownGame> read = ReadGameList(file);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].folder, "/g/a");
}

TEST(GameListTest, UnwritableFolderIsReportedNotHidden) {
  ScratchDir dir;
  dir.Write("blocker", "a file where the folder should be");
  EXPECT_FALSE(WriteGameList(dir.Path() + "/blocker/games.ini", {{"/g", "t"}}));
}

}  // namespace
