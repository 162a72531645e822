// End-to-end: the logic-only test game (tests/fixtures/logic_game) runs to `end` through a
// full reset that reloads its edited script, and leaves its results in gloval.sav.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/encoding.h"
#include "support/test_game.h"

namespace {

// Copies the logic game into a scratch folder, runs it headless and checks the numbers and texts
// it leaves in gloval.sav. ReadGlobals turns that file into a list of GlobalEntry, and the test
// looks entries up by their variable number. The game runs on a copy because it changes the files
// in its own folder.
struct GlobalEntry {
  int32_t number = 0;
  std::string text;  // UTF-8
};

// gloval.sav with the boundary 4000: entries 4000-4095.
std::vector<GlobalEntry> ReadGlobals(const std::string& file) {
  std::vector<GlobalEntry> entries;
  size_t pos = 0;
  while (pos + 4 <= file.size()) {
    uint32_t value = 0;
    // The number is stored lowest byte first: ba 13 00 00 reads as 0x13ba, which is 5050. Going
    // through uint8_t keeps bytes from 0x80 up from being sign-extended.
    for (int i = 0; i < 4; ++i) value |= uint32_t{static_cast<uint8_t>(file[pos + i])} << (8 * i);
    pos += 4;
    const size_t end = file.find('\0', pos);
    entries.push_back({static_cast<int32_t>(value), SjisToUtf8(file.substr(pos, end - pos))});
    pos = end + 1;
  }
  return entries;
}

TEST(LogicGameEndToEnd, RunsThroughAFullResetToEnd) {
  ScratchDir game;
  const std::filesystem::path fixture = std::filesystem::path(VESK_FIXTURES) / "logic_game";
  for (const auto& entry : std::filesystem::directory_iterator(fixture)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    const std::string name = entry.path().filename().string();
    // Only the script is converted to Shift-JIS; the other files are copied byte for byte.
    game.Write(name, name == "0.txt" ? Utf8ToSjis(content.str()) : content.str());
  }
  const ProgramRun run = RunVesk({"--headless", game.Path()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(game.Exists("1.txt"));
  EXPECT_FALSE(game.Exists("phase2.flag"));

  const std::vector<GlobalEntry> globals = ReadGlobals(game.Read("gloval.sav"));
  ASSERT_EQ(globals.size(), 96u);
  // Variable 4005 is element 5; a number outside 4000-4095 makes at() throw.
  const auto at = [&](int number) { return globals.at(number - 4000); };
  EXPECT_EQ(at(4000).number, 5050);
  EXPECT_EQ(at(4001).number, 2);  // the second lifetime ran
  EXPECT_EQ(at(4002).number, 60);
  EXPECT_EQ(at(4003).number, 3628800);
  EXPECT_EQ(at(4004).number, 25);
  EXPECT_EQ(at(4005).number, 9);
  EXPECT_EQ(at(4005).text, "cde-42");
  EXPECT_EQ(at(4006).text, "こんにちは２０２４");
  EXPECT_EQ(at(4007).number, 78);
  EXPECT_EQ(at(4008).number, 0);  // *extra left with 1.txt
  EXPECT_EQ(at(4009).number, 3);
  EXPECT_EQ(at(4010).number, 11);
  EXPECT_EQ(at(4011).number, 80);
  EXPECT_EQ(at(4012).number, 111);
  EXPECT_EQ(at(4013).number, 12);
  EXPECT_EQ(at(4014).number, 42);
  EXPECT_EQ(at(4095).number, 0);
}

}  // namespace
