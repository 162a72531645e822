/*
 * Checks how a game folder becomes the single script buffer that the engine runs. Each test writes
 * files to a scratch folder, creates an engine and calls LoadScript, then compares the buffer, the
 * table of file ends or the settings taken from the first line. Numbered text files are joined in
 * order from 0 to 99, with one line feed for each number whether or not its file exists. A packed
 * file is used only when there are no text files. A folder with neither must give a load error.
 */
#include "script/loader.h"

#include <gtest/gtest.h>

#include "kernel/exit.h"
#include "script/script_keys.h"
#include "script/script_state.h"
#include "support/test_game.h"

namespace {

// XOR with the same key undoes itself, so a test can pack readable text and expect to get the same
// bytes back from the loader.
std::string Packed(const std::string& text, uint8_t key) {
  std::string packed;
  for (char c : text) packed += static_cast<char>(static_cast<uint8_t>(c) ^ key);
  return packed;
}

// Writes the tail that the missing files leave behind. With only file 0 present the buffer ends in
// 100 line feeds, one for that file and 99 for numbers 1 to 99.
std::string LineFeeds(int n) {
  return std::string(n, '\n');
}

struct LoaderCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> files;
  std::string expectedBuffer;
  bool plainText;
};

// GoogleTest finds this by argument type and prints the name in place of a dump of the whole
// struct.
void PrintTo(const LoaderCase& c, std::ostream* os) {
  *os << c.name;
}

class LoaderTest : public testing::TestWithParam<LoaderCase> {};

TEST_P(LoaderTest, BuildsTheScriptBuffer) {
  ScratchDir dir;
  for (const auto& [name, content] : GetParam().files) dir.Write(name, content);
  TestEngine t;
  LoadScript(*t.engine);
  EXPECT_EQ(t.engine->script.buffer, GetParam().expectedBuffer);
  EXPECT_EQ(t.engine->script.plainText, GetParam().plainText);
}

// Instead of the missing `*define` label of an empty script, the load says what is missing.
TEST(LoaderFailureTest, FolderWithoutScriptStopsWithALoadErrorAndNoLocation) {
  ScratchDir dir;
  // The name begins like a script file but ends in `.bak`, so it must not count as one.
  dir.Write("10.txt.bak", "*define\n");
  TestEngine t;
  try {
    LoadScript(*t.engine);
    FAIL() << "loaded";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.caption, "ロードエラー");
    EXPECT_EQ(error.text.rfind("スクリプトが見つかりません", 0), 0u) << error.text;
    // The message has to name the folder that was searched. It has no line number, because no
    // script was loaded for a position to refer to.
    EXPECT_NE(error.text.find(dir.Path()), std::string::npos) << error.text;
    EXPECT_EQ(error.text.find("line:"), std::string::npos) << error.text;
  }
}

TEST(LoaderFailureTest, HoldsScriptKnowsEveryFormInAnyCase) {
  for (const char* name : {"0.txt", "07.TXT", "99.txt", "VESKTEXT.DAT", "vesktext.zat"}) {
    // A new folder for each name keeps an earlier file from making a later check pass. The files
    // are empty, so the answer depends on the name alone.
    ScratchDir dir;
    dir.Write(name, "");
    EXPECT_TRUE(HoldsScript(dir.Path())) << name;
  }
  for (const char* name : {"100.txt", "a.txt", "0.txt.bak", "vesktext.txt"}) {
    ScratchDir dir;
    dir.Write(name, "");
    EXPECT_FALSE(HoldsScript(dir.Path())) << name;
  }
}

// Text files lose their carriage returns and end at Control-Z, while packed scripts keep carriage
// returns and gain one line feed at the end. In the gap row, files 2 to 4 add three line feeds
// after the one that ends `b`. The Control-Z literal is split in two because `c` and `d` would
// otherwise be read as more hex digits of the escape.
INSTANTIATE_TEST_SUITE_P(
    Sources, LoaderTest,
    testing::Values(
        LoaderCase{"ZeroPaddedFileZero", {{"00.txt", "a"}}, "a" + LineFeeds(100), true},
        LoaderCase{"PlainNameWinsOverPadded",
                   {{"1.txt", "one"}, {"01.txt", "padded"}, {"0.txt", "z"}},
                   "z\none" + LineFeeds(99),
                   true},
        LoaderCase{"GapsGiveOneLineFeedEach",
                   {{"0.txt", "a"}, {"1.txt", "b"}, {"5.txt", "f"}},
                   "a\nb\n\n\n\nf" + LineFeeds(95),
                   true},
        LoaderCase{"CrLfBecomesLf", {{"0.txt", "a\r\nb\r\n"}}, "a\nb\n" + LineFeeds(100), true},
        LoaderCase{"ControlZEndsTheFile",
                   {{"0.txt",
                     "ab\x1a"
                     "cd"}},
                   "ab" + LineFeeds(100),
                   true},
        LoaderCase{"PackedKeepsCarriageReturns",
                   {{"vesktext.dat", Packed("a\r\nb", kPackedScriptKeyDat)}},
                   "a\r\nb\n",
                   false},
        LoaderCase{"ZatWinsOverDat",
                   {{"vesktext.dat", Packed("dat", kPackedScriptKeyDat)},
                    {"vesktext.zat", Packed("zat", kPackedScriptKeyZat)}},
                   "zat\n",
                   false},
        LoaderCase{"TextFilesWinOverPacked",
                   {{"00.txt", "t"}, {"vesktext.dat", Packed("dat", kPackedScriptKeyDat)}},
                   "t" + LineFeeds(100),
                   true},
        LoaderCase{"FileNamesIgnoreCase", {{"0.TXT", "a"}}, "a" + LineFeeds(100), true}),
    [](const testing::TestParamInfo<LoaderCase>& info) { return info.param.name; });

// Each end is the offset of the line feed that closes the file. The buffer starts with `a`, a line
// feed at 1, `bb` and a line feed at 4; missing files 2 to 4 take 5 to 7, `f` is at 8 and its line
// feed at 9. The remaining 94 files bring the last end to 9+94=103.
TEST(LoaderTest, RecordsTheEndOfEveryFile) {
  ScratchDir dir;
  dir.Write("0.txt", "a");
  dir.Write("1.txt", "bb");
  dir.Write("5.txt", "f");
  TestEngine t;
  LoadScript(*t.engine);
  const auto& ends = t.engine->script.fileEnds;
  EXPECT_EQ(ends[0], 1);
  EXPECT_EQ(ends[1], 4);
  EXPECT_EQ(ends[2], 5);
  EXPECT_EQ(ends[5], 9);
  EXPECT_EQ(t.engine->script.buffer[ends[5]], '\n');
  EXPECT_EQ(ends[99], 103);
}

// A packed script has no separate files to record, so the table keeps the values it had before
// loading.
TEST(LoaderTest, PackedScriptKeepsTheDefaultFileEnds) {
  ScratchDir dir;
  dir.Write("vesktext.dat", Packed("x", kPackedScriptKeyDat));
  TestEngine t;
  LoadScript(*t.engine);
  EXPECT_EQ(t.engine->script.fileEnds[0], 0);
  EXPECT_EQ(t.engine->script.fileEnds[98], 0);
  EXPECT_EQ(t.engine->script.fileEnds[99], 16777215);
}

struct DirectiveCase {
  const char* firstLine;
  int width, height, boundary;
};

// The quotes make the row with an empty first line visible in the test output.
void PrintTo(const DirectiveCase& c, std::ostream* os) {
  *os << '"' << c.firstLine << '"';
}

class DirectiveTest : public testing::TestWithParam<DirectiveCase> {};

TEST_P(DirectiveTest, SetsScreenAndBoundary) {
  ScratchDir dir;
  dir.Write("0.txt", std::string(GetParam().firstLine) + "\n*define\n");
  TestEngine t;
  LoadScript(*t.engine);
  EXPECT_EQ(t.engine->screen.width, GetParam().width);
  EXPECT_EQ(t.engine->screen.height, GetParam().height);
  EXPECT_EQ(t.engine->script.globalBoundary, GetParam().boundary);
  // The platform is compared only in rows that change the width; there it must have received the
  // new size as well as the engine.
  if (GetParam().width != 640) {
    EXPECT_EQ(t.platform.ScreenWidth(), GetParam().width);
  }
}

// Directives are joined by a comma: after a blank, `;value500` is ignored and the boundary stays
// at 200. A `value` without digits sets 0 instead of keeping the default, and a minus sign is
// accepted.
INSTANTIATE_TEST_SUITE_P(FirstLine, DirectiveTest,
                         testing::Values(DirectiveCase{"", 640, 480, 200},
                                         DirectiveCase{";mode800", 800, 600, 200},
                                         DirectiveCase{";mode400,value300", 400, 300, 300},
                                         DirectiveCase{";mode320", 320, 240, 200},
                                         DirectiveCase{";value500", 640, 480, 500},
                                         DirectiveCase{";mode800 ;value500", 800, 600, 200},
                                         DirectiveCase{";valuex", 640, 480, 0},
                                         DirectiveCase{";value-7", 640, 480, -7}));

}  // namespace
