// End-to-end: the bundled demo plays headless through every branch with its committed inputs,
// each run on a fresh copy of the game folder so that saves of one run do not reach another.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/png.h"
#include "support/test_game.h"

namespace {

struct Pixel {
  int x, y;
  uint32_t rgb;
};

// A copy of the built demo in a scratch folder.
struct DemoCopy {
  ScratchDir scratch;
  DemoCopy() {
    std::filesystem::copy(VESK_DEMO_GAME, scratch.Path(), std::filesystem::copy_options::recursive);
    std::filesystem::remove(scratch.Path() + "/envdata");
  }
  ProgramRun Play(const std::string& input) const {
    return RunVesk({"--headless", "--input", VESK_DEMO_INPUTS "/" + input, "--screenshot",
                    scratch.Path() + "/end.png", scratch.Path()});
  }
};

// Places away from any text: picture pixels and the gauge, which do not depend on the font.
void ExpectPixels(const std::string& file, std::initializer_list<Pixel> expected) {
  std::optional<Surface> picture = ReadPng(file);
  ASSERT_TRUE(picture.has_value()) << file;
  ASSERT_EQ(picture->width, 640);
  ASSERT_EQ(picture->height, 480);
  for (const Pixel& p : expected) {
    const uint8_t* bgr = picture->Row(p.y) + 3 * p.x;
    const uint32_t rgb = bgr[2] << 16 | bgr[1] << 8 | bgr[0];
    EXPECT_EQ(rgb, p.rgb) << file << " at " << p.x << "," << p.y << std::hex << ": " << rgb;
  }
}

constexpr uint32_t kMoon = 0xfaf0c8;
constexpr uint32_t kGauge = 0xff8080;

TEST(DemoEndToEnd, PlaysBothChoicesAndContinuesFromTheSave) {
  DemoCopy demo;
  const ProgramRun run = demo.Play("demo.input");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  const std::string& dir = demo.scratch.Path();
  // Twice to the end, then "no" to going back to the title.
  size_t asked = 0;
  for (size_t at = run.out.find("タイトルに戻りますか？"); at != std::string::npos;
       at = run.out.find("タイトルに戻りますか？", at + 1))
    ++asked;
  EXPECT_EQ(asked, 2u) << run.out;
  EXPECT_TRUE(demo.scratch.Exists("save1.dat"));

  ExpectPixels(dir + "/title.png", {{480, 120, kMoon}});
  // The first choice over the room's wall, with the gauge at 20 of 100.
  ExpectPixels(dir + "/choice1.png", {{25, 25, kGauge}, {70, 25, 0xe3cfa7}});
  // The hill path and the stars fill the gauge to 90; the room and sleep only to 50.
  ExpectPixels(dir + "/ending.png", {{190, 25, kGauge}});
  ExpectPixels(dir + "/ending2.png", {{110, 25, kGauge}});
  ExpectPixels(dir + "/end.png", {{480, 120, kMoon}, {300, 20, 0x0a0b2a}});
}

TEST(DemoEndToEnd, TheOtherTitleButtonsSetTheSpeedRefuseToContinueAndEnd) {
  DemoCopy demo;
  const ProgramRun run = demo.Play("demo-title.input");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("messagebox: Vesk デモ | セーブデータがまだありません。"),
            std::string::npos)
      << run.out;
  EXPECT_FALSE(demo.scratch.Exists("save1.dat"));
  ExpectPixels(demo.scratch.Path() + "/end.png", {{480, 120, kMoon}});
}

}  // namespace
