// The static script check: each case is a small game script and the findings it must give,
// as "file:line: message" lines; a clean script gives "no problems found".
#include <gtest/gtest.h>

#include <sstream>

#include "app/game_check.h"
#include "archive/archive_fixture.h"
#include "platform/encoding.h"
#include "support/bmp_bytes.h"

namespace {

struct CheckCase {
  const char* name;
  const char* script;  // 0.txt, UTF-8
  const char* report;
};

// Checks the folder as it is.
std::string CheckFolder() {
  TestEngine test;
  std::ostringstream out;
  const int status = CheckGame(*test.engine, out);
  EXPECT_EQ(status, out.str() == "no problems found\n" ? 0 : 1) << out.str();
  return out.str();
}

// The folder holds bg.bmp and broken.png loose, se/ding.wav, voice/hello.wav and a broken
// cg/torn.bmp in arc.vpk.
std::string CheckIn(const ScratchDir& dir, const std::string& script) {
  dir.Write("0.txt", Utf8ToSjis(script));
  dir.Write("bg.bmp", Bmp24(1, {0x102030}));
  dir.Write("broken.png", "\x89PNG\r\n\x1a\n not really");
  dir.Write("arc.vpk",
            ArchiveBytes({Stored("se\\ding.wav", "RIFF"), Stored("voice\\hello.wav", "RIFF"),
                          Stored("cg\\torn.bmp", "BM")}));
  return CheckFolder();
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
    {"MissingCommas",
     "*define\ngame\n*start\nmov %1 10\nselect \"はい\" *yes,\"いいえ\",*no\n*yes\n*no\n"
     "mov %2,%1 * 3 : mov %3,%1 mod 2 : mov %4, - 1\nend\n",
     "0.txt:4: missing comma before \"10\"\n0.txt:5: missing comma before \"*yes\"\n"},
    {"EffectsNoLineDefines",
     "*define\neffect 2,10,500\ngame\n*start\nbg #304080,10\nbg black,2\nld c,\"bg.bmp\",7\n"
     "print 1\nprint 9,300\ncl c,0\nend\n",
     "0.txt:5: effect 10 is not defined by an effect line\n"
     "0.txt:7: effect 7 is not defined by an effect line\n"},
    {"LayerSpriteCoordinatesLeftOver",
     "*define\ngame\n*start\nlsp 21,\"*0\",5,5\nlsp 22,\"*1\"\nlsp 1,\"bg.bmp\",5,5\nend\n",
     "0.txt:4: a layer sprite reads no coordinates: the operands after its name are shown as "
     "text\n"},
    {"PicturesThatDoNotDecode",
     "*define\ngame\n*start\nbg \"broken.png\",1\nbg \"cg\\torn.bmp\",1\nend\n",
     "0.txt:4: picture cannot be decoded: \"broken.png\"\n"
     "0.txt:5: picture cannot be decoded: \"cg\\torn.bmp\"\n"},
    {"VoiceShorthandsPlayTheirFiles", "*define\ngame\n*start\nvhello\ndvhello\nmvhello\nend\n",
     "0.txt:6: file not found: \"voice\\hello.mp3\"\n"},
    {"FindingsInLineOrder", "*define\ngame\n*start\nfor %1 = 1 to 2\nfrobnicate\nend\n",
     "0.txt:4: for without a matching next\n0.txt:5: unknown command \"frobnicate\"\n"},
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

TEST(ScriptCheckFiles, AScriptSavedAsUtf8OrEmptyIsFound) {
  const struct {
    const char* script;
    const char* report;
  } cases[] = {
      {"*define\ngame\n*start\nこんにちは\\\nend\n",
       "0.txt:4: the script is saved as UTF-8, but scripts are Shift-JIS: convert it with iconv -f "
       "UTF-8 -t CP932\n"},
      {"", "0.txt:1: the script is empty\n"},
      {"\r\n\r\n", "0.txt:1: the script is empty\n"},
  };
  for (const auto& c : cases) {
    ScratchDir dir;
    dir.Write("0.txt", c.script);  // as written, not converted
    EXPECT_EQ(CheckFolder(), c.report);
  }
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
