// The static script check: each case is a small game script and the findings it must give,
// as "file:line: message" lines; a clean script gives "no problems found".
#include <gtest/gtest.h>

#include <sstream>

#include "app/game_check.h"
#include "archive/archive_fixture.h"
#include "platform/encoding.h"
#include "support/bmp_bytes.h"

namespace {

// Runs the script check over small made-up game folders and compares its output with the expected
// text. A case's script is written as 0.txt beside a fixed set of files, CheckGame writes its
// findings into a string stream, and that text comes back to the test. The folder is not handed to
// the engine, so the ScratchDir must exist and be filled before CheckFolder runs. The tests about
// the encoding or absence of 0.txt go round CheckIn, which would convert the script.
struct CheckCase {
  // Becomes part of the GoogleTest name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  const char* script;  // 0.txt, UTF-8
  // Compared as one string, so the order of findings and the last newline count too.
  const char* report;
};

// Checks the folder as it is.
std::string CheckFolder() {
  TestEngine test;
  std::ostringstream out;
  const int status = CheckGame(*test.engine, out);
  // Status and report must agree: 0 goes with exactly the clean line, 1 with any other text. A
  // mismatch is noted without stopping, so the caller still gets the text to compare.
  EXPECT_EQ(status, out.str() == "no problems found\n" ? 0 : 1) << out.str();
  return out.str();
}

// The folder holds bg.bmp and broken.png loose, se/ding.wav, voice/hello.wav and a broken
// cg/torn.bmp in arc.vpk.
std::string CheckIn(const ScratchDir& dir, const std::string& script) {
  // The check turns down a script saved as UTF-8, so the Japanese text of the cases has to become
  // Shift-JIS here.
  dir.Write("0.txt", Utf8ToSjis(script));
  dir.Write("bg.bmp", Bmp24(1, {0x102030}));
  // Begins with the eight-byte PNG signature and goes on as plain text, so the file is found but
  // does not decode.
  dir.Write("broken.png", "\x89PNG\r\n\x1a\n not really");
  // Four bytes are enough for the sounds, because they are looked up but not decoded; torn.bmp
  // ends after its BM mark and fails as a picture. CleanGame asks for se\ding.wav as SE/Ding.WAV,
  // which must match despite case and slash.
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
     "*define\ngame\n*start\nlsp 21,\"*0\",5,5\nlsp 22,\"*1\"\nlsp 23,\"*2\",128\n"
     "lsp 1,\"bg.bmp\",5,5\nlsp 2,\"bg.bmp\",5,5,128\nend\n",
     "0.txt:4: operands left over after \"lsp\" has read its own are shown as text\n"},
    {"MissingOperands",
     "*define\ngame\n*start\nmov %1\nselect \"はい\",*yes,\"いいえ\"\n*yes\nbg \"bg.bmp\"\n"
     "lsp 1,\"bg.bmp\",5\nsetwindow 8,8,20,3,24,24,0,2,20,1,1,#999999,0,0,639\nend\n",
     "0.txt:4: \"mov\" is missing an operand: a value\n"
     "0.txt:5: \"select\" is missing an operand: a label\n"
     "0.txt:7: \"bg\" is missing an operand: an effect number\n"
     "0.txt:8: \"lsp\" is missing an operand: a number\n"
     "0.txt:9: \"setwindow\" is missing an operand: a number\n"},
    {"OperandsLeftOver",
     "*define\ngame\n*start\nwait 10,20\nprint 1,200,\"bg.bmp\",3\nbtnwait %1,%2\ncsp 1 : "
     "textclear 2\nend\n",
     "0.txt:4: operands left over after \"wait\" has read its own are shown as text\n"
     "0.txt:5: operands left over after \"print\" has read its own are shown as text\n"
     "0.txt:6: operands left over after \"btnwait\" has read its own are shown as text\n"
     "0.txt:7: operands left over after \"textclear\" has read its own are shown as text\n"},
    {"OperandsOfTheWrongKind",
     "*define\ngame\n*start\nwait \"10\"\nitoa %1,5\ngoto 3\ninc 4\nbg 5,1\nend\n",
     "0.txt:4: \"wait\" reads a number here, not \"\"10\"\"\n"
     "0.txt:5: \"itoa\" reads a string variable here, not \"%1\"\n"
     "0.txt:6: \"goto\" reads a label here, not \"3\"\n"
     "0.txt:7: \"inc\" reads a numeric variable here, not \"4\"\n"
     "0.txt:8: \"bg\" reads a colour here, not \"5\"\n"},
    {"OperandsAsTheCommandsReadThem",
     "*define\nnumalias slot,3\nstralias pic,\"bg.bmp\"\neffect 2,10,500\neffect 3,1\ngame\n"
     "*start\nmov $1,\"a\"+$2 : mov ?0[1],slot : mov %slot,-%1\nbg pic,slot\nbg white,10,200\n"
     "cl a,1 : ld l,pic,2 : tal r,128,0\nbtnwait %1 : btnwait $1 : getret $2\n"
     "rmenu \"セーブ\",save,\"ロード\",load\nselnum %1,\"a\",\"b\"\ntablegoto %1,*start,*start\n"
     "movie \"bg.bmp\",pos,0,0,10,10,click : movie stop\ntimertrap *start,100 : timertrap off\n"
     "setwindow 8,8,20,3,24,24,0,2,20,1,1,#999999,0,0,639,479\n"
     "setwindow 8,8,20,3,24,24,0,2,20,1,1,\"bg.bmp\",0,0\nrubyon : rubyon 10,10,\"x\"\n"
     "inputnum %1,\"n\" : inputnum %1,\"n\",1,2,3,4\nbreak\nend\n",
     "no problems found\n"},
    {"TextAfterACommandOnItsLine",
     "*define\ngame\n*start\ntextclear こんにちは\nwait 500 あいう\nbr　ね\nend\n",
     "no problems found\n"},
    {"FilesAPlugInArchiveMayHold",
     "*define\nbg \"early.bmp\",1\narc \"game.tar|tarlike.dll\"\ngame\n*start\nbg "
     "\"cg\\red.bmp\",1\n"
     "bg \"broken.png\",1\nend\n",
     "0.txt:2: file not found: \"early.bmp\"\n0.txt:7: picture cannot be decoded: "
     "\"broken.png\"\n"},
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

// CheckIn adds a faultless 0.txt, so the one finding must come from 1.txt. Its line count starts
// afresh, whatever the length of 0.txt.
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

// A failed load comes back as status 1 with the error text in the stream that findings use, not as
// an exception. The test looks for the load error heading and leaves the rest of the message open.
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
  // Each if is the body of the one before, and 50000 times 8 characters make a line of 400000.
  // Finding the unknown command at its end shows that the chain was read right through.
  for (int i = 0; i < 50000; ++i) ifs += "if 1==1 ";
  // Here the nesting is inside a single operand: 100000 characters of minus and array prefixes
  // before one digit.
  for (int i = 0; i < 50000; ++i) prefixes += "-?";
  const Deep cases[] = {{ifs + "fadeto", "0.txt:4: unknown command \"fadeto\"\n"},
                        {"mov %0," + prefixes + "1", "no problems found\n"}};
  for (const Deep& deep : cases) {
    ScratchDir dir;
    EXPECT_EQ(CheckIn(dir, "*define\ngame\n*start\n" + deep.line + "\nend\n"), deep.report);
  }
}

}  // namespace
