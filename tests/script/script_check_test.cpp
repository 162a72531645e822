// The static script check: each case is a small game script and the findings it must give,
// as "file:line: message" lines; a clean script gives "no problems found".
#include <gtest/gtest.h>

#include <sstream>

#include "archive/archive_fixture.h"
#include "platform/encoding.h"
#include "shell/game_check.h"

namespace {

struct CheckCase {
  const char* name;
  const char* script;  // 0.txt, UTF-8
  const char* report;
};

// The folder holds bg.bmp loose and se/ding.wav in arc.vpk.
std::string CheckIn(const ScratchDir& dir, const std::string& script) {
  dir.Write("0.txt", Utf8ToSjis(script));
  dir.Write("bg.bmp", "BM");
  dir.Write("arc.vpk", ArchiveBytes({Stored("se\\ding.wav", "RIFF")}));
  TestEngine test;
  std::ostringstream out;
  const int status = CheckGame(*test.engine, out);
  EXPECT_EQ(status, out.str() == "no problems found\n" ? 0 : 1) << out.str();
  return out.str();
}

class ScriptCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(ScriptCheck, ReportsWhatItFinds) {
  ScratchDir dir;
  EXPECT_EQ(CheckIn(dir, GetParam().script), GetParam().report);
}

const CheckCase kCases[] = {
    {"CleanGame",
     "*define\nselectvoice \"SE/Ding.WAV\",\"\",\"\"\ngame\n*start\nbg \"bg.bmp\",1\n"
     "select \"はい\",*yes,\n  \"いいえ\",*no\n*yes\n*no\nfor %1 = 1 to 3\nnext\n"
     "if %1 == 4 && $1 == \"a\" goto *yes : wait 10\nmov $1,\"テキスト.txt\"\nend\n",
     "no problems found\n"},
    {"UnknownCommandsAnywhereOnALine",
     "*define\ngame\n*start\nwait 10 : frobnicate 1\nif %1 = 0 blink\nこんにちは@\nend\n",
     "0.txt:4: unknown command \"frobnicate\"\n0.txt:5: unknown command \"blink\"\n"},
    {"UserCommandsAreKnown",
     "*define\ndefsub greet\ngame\n*greet\nreturn\n*start\ngreet\nGREET\nend\n",
     "no problems found\n"},
    {"MissingLabels",
     "*define\ngame\n*start\ngoto *nowhere\nselect \"a\",*start,\n \"b\",*gone\n"
     "if lchk *lost goto *start\nend\n",
     "0.txt:4: label *nowhere does not exist\n0.txt:6: label *gone does not exist\n"
     "0.txt:7: label *lost does not exist\n"},
    {"UnbalancedLoops",
     "*define\ngame\n*start\nnext\nfor %1 = 1 to 2\nfor %2 = 1 to 2\nnext\nend\n",
     "0.txt:4: next without a for before it\n0.txt:5: for without a matching next\n"},
    {"MissingDataFiles",
     "*define\ndefsub film\nselectvoice \"music.ogg\",\"\",\"\"\ngame\n*film\nreturn\n*start\n"
     "bg \"cg\\room.jpg\",1\nlsp 1,\":a;sprite.bmp\",0,0\nfilm \"op.mpg\"\n"
     "mesbox \"a.bmp is not a file here\",\"x\"\nend\n",
     "0.txt:3: file not found: \"music.ogg\"\n0.txt:8: file not found: \"cg\\room.jpg\"\n"
     "0.txt:9: file not found: \"sprite.bmp\"\n0.txt:10: file not found: \"op.mpg\"\n"},
    {"CommentsAndBrokenText",
     "*define\ngame\n*start\n; frobnicate \"none.bmp\"\nwait 1 ; goto *none\nmov "
     "$1,\"unclosed\nend\n",
     "no problems found\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ScriptCheck, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptCheckFiles, NamesTheScriptFileOfEachFinding) {
  ScratchDir dir;
  dir.Write("1.txt", "goto *missing\n");
  EXPECT_EQ(CheckIn(dir, "*define\ngame\n*start\nend\n"),
            "1.txt:1: label *missing does not exist\n");
}

TEST(ScriptCheckFiles, AFolderWithoutAScriptFails) {
  ScratchDir dir;
  TestEngine test;
  std::ostringstream out;
  EXPECT_EQ(CheckGame(*test.engine, out), 1);
  EXPECT_NE(out.str().find("ロードエラー"), std::string::npos) << out.str();
}

// Nesting read in loops, not by recursion: the check needs no deeper stack for a line of tens
// of thousands of ifs or prefixes.
TEST(ScriptCheckDepth, LongChainsOnOneLineAreRead) {
  struct Deep {
    std::string line;
    const char* report;
  };
  std::string ifs, prefixes;
  for (int i = 0; i < 50000; ++i) ifs += "if 1==1 ";
  for (int i = 0; i < 50000; ++i) prefixes += "-?";
  const Deep cases[] = {{ifs + "fadeto", "0.txt:4: unknown command \"fadeto\"\n"},
                        {"mov %0," + prefixes + "1", "no problems found\n"}};
  for (const Deep& deep : cases) {
    ScratchDir dir;
    EXPECT_EQ(CheckIn(dir, "*define\ngame\n*start\n" + deep.line + "\nend\n"), deep.report);
  }
}

}  // namespace
