// End-to-end: pure-logic scripts under `vesk --headless`, checked through gloval.sav.
#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "support/test_game.h"

namespace {

// Builds the number from four bytes, lowest first, so the result does not depend on the host's
// byte order. at() throws when the file is too short, which fails the test instead of reading past
// the end.
int32_t IntAt(const std::string& file, size_t offset) {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i)
    value |= uint32_t{static_cast<uint8_t>(file.at(offset + i))} << (8 * i);
  return static_cast<int32_t>(value);
}

// Globals start at 4090 here, so the file begins with the entry that numalias calls total. The
// first loop stores the squares of 0 to 9 and the second adds them up: 0+1+4+...+81 = 285.
TEST(ScriptEndToEnd, LogicScriptStoresItsResultsInGlobalVariables) {
  ScratchDir game;
  game.Write("0.txt", Utf8ToSjis(R"(;value4090
*define
globalon
numalias total,4090
dim ?1[9]
defsub square
game
*start
for %0=0 to 9
  square %0
  mov ?1[%0],%3
next
mov %total,0
for %0=0 to 9 : add %total,?1[%0] : next
mov $4091,"合計"
if %total=285 mov %4092,1
gosub *fib
end

*square
getparam %2
mov %3,%2*%2
mov %4093,%3
return

*fib
mov %5,0:mov %6,1
for %7=1 to 20
  mov %8,%5+%6:mov %5,%6:mov %6,%8
next
mov %4094,%5
return
)"));
  const ProgramRun run = RunVesk({"--headless", game.Path()});
  EXPECT_EQ(run.status, 0) << run.err;
  ASSERT_TRUE(game.Exists("gloval.sav"));
  const std::string file = game.Read("gloval.sav");
  // Entries 4090-4095: i32 then text and NUL each; only $4091 has text.
  ASSERT_EQ(file.size(), 6u * 5 + 4);
  EXPECT_EQ(IntAt(file, 0), 285);  // %4090
  // Entry 4091 starts at byte 5 and its number fills 5 to 8. The two characters take two bytes
  // each in Shift-JIS, so with the NUL the text ends at 13 and the next entry starts at 14.
  EXPECT_EQ(file.substr(9, 5), Utf8ToSjis("合計") + std::string(1, '\0'));
  EXPECT_EQ(IntAt(file, 14), 1);     // %4092
  EXPECT_EQ(IntAt(file, 19), 81);    // %4093: the last square
  EXPECT_EQ(IntAt(file, 24), 6765);  // %4094: fib(20)
}

TEST(ScriptEndToEnd, ErrorsNameTheirFileAndLine) {
  ScratchDir game;
  game.Write("0.txt", "*define\ngame\n*start\nmov %0,1\n");
  game.Write("1.txt", "mov %1,2\nmov %2,(1+2\n");
  const ProgramRun run = RunVesk({"--headless", game.Path()});
  EXPECT_EQ(run.status, 1);
  // The fault is on the second line of 1.txt, after four lines of 0.txt, so the count has to
  // restart with each file. Line breaks inside the message are printed as a backslash and n.
  EXPECT_NE(run.out.find("messagebox: エラー | 式のカッコの対応が間違っています\\n\\n1.txt line:2"),
            std::string::npos)
      << run.out;
  EXPECT_FALSE(game.Exists("gloval.sav"));
}

}  // namespace
