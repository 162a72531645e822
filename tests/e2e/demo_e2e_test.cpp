// End-to-end: the bundled demo plays headless through every branch with its committed inputs,
// each run on a fresh copy of the game folder so that saves of one run do not reach another.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "platform/png.h"
#include "support/demo_copy.h"

namespace {

struct Pixel {
  int x, y;
  uint32_t rgb;
};

ProgramRun Play(const DemoCopy& demo, const std::string& input) {
  return RunVesk({"--headless", "--input", VESK_DEMO_INPUTS "/" + input, "--audio-log",
                  demo.Path() + "/audio.log", "--screenshot", demo.Path() + "/end.png",
                  demo.Path()});
}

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

// Some pixel of `rect` has the colour: text in a known colour, wherever the font puts it.
void ExpectColourInside(const std::string& file, ScreenRect rect, uint32_t rgb) {
  std::optional<Surface> picture = ReadPng(file);
  ASSERT_TRUE(picture.has_value()) << file;
  for (int y = rect.top; y <= rect.bottom; ++y)
    for (int x = rect.left; x <= rect.right; ++x) {
      const uint8_t* bgr = picture->Row(y) + 3 * x;
      if (static_cast<uint32_t>(bgr[2] << 16 | bgr[1] << 8 | bgr[0]) == rgb) return;
    }
  ADD_FAILURE() << file << ": no pixel of " << std::hex << rgb << " inside the rectangle";
}

// The audio log without its times, one action a line.
std::vector<std::string> AudioActions(const std::string& log) {
  std::vector<std::string> actions;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);)
    actions.push_back(line.substr(line.find(' ') + 1));
  return actions;
}

// The expected actions appear in this order (others may come between them).
void ExpectInOrder(const std::vector<std::string>& actions,
                   std::initializer_list<const char*> expected) {
  auto at = actions.begin();
  for (const char* action : expected) {
    at = std::find(at, actions.end(), action);
    ASSERT_NE(at, actions.end()) << "missing or out of order: " << action;
    ++at;
  }
}

constexpr uint32_t kMoon = 0xfaf0c8;
constexpr uint32_t kGauge = 0xff8080;

// The demo's menus dim the scene by multiplying it with its menu colour, #505060.
constexpr auto kDimmed = [](uint32_t rgb) {
  return (rgb >> 16) * 0x50 / 255 << 16 | (rgb >> 8 & 0xff) * 0x50 / 255 << 8 |
         (rgb & 0xff) * 0x60 / 255;
};

// Twice to the end, asked each time whether to go back to the title; the script's own save
// before the first choice, and the player's at the choice.
void ExpectStoryEnds(const DemoCopy& demo, const ProgramRun& run) {
  size_t asked = 0;
  for (size_t at = run.out.find("タイトルに戻りますか？"); at != std::string::npos;
       at = run.out.find("タイトルに戻りますか？", at + 1))
    ++asked;
  EXPECT_EQ(asked, 2u) << run.out;
  EXPECT_TRUE(demo.scratch.Exists("save1.dat"));
  EXPECT_TRUE(demo.scratch.Exists("save2.dat"));
}

// The pictures the story's input takes on its way.
void ExpectStoryPictures(const std::string& dir) {
  ExpectPixels(dir + "/title.png", {{480, 120, kMoon}});
  // The auto mode ran up to the first choice over the room's wall, with the gauge at 20 of 100.
  ExpectPixels(dir + "/choice1.png", {{25, 25, kGauge}, {70, 25, 0xe3cfa7}});
  // The backlog shows the page before the choice in the lookback colour.
  ExpectColourInside(dir + "/backlog.png", {38, 344, 600, 372}, 0xffff40);
  // The question before saving dims the scene.
  ExpectPixels(dir + "/saving.png", {{70, 25, kDimmed(0xe3cfa7)}});
  // The hill path and the stars fill the gauge to 90; the room and sleep only to 50.
  ExpectPixels(dir + "/ending.png", {{190, 25, kGauge}});
  ExpectPixels(dir + "/ending2.png", {{110, 25, kGauge}});
  // The end: the title's picture without the gauge.
  ExpectPixels(dir + "/end.png", {{480, 120, kMoon}, {300, 20, 0x0a0b2a}, {25, 20, 0x0a0b2a}});
}

TEST(DemoEndToEnd, PlaysBothChoicesThroughTheMenusAndBothSaves) {
  DemoCopy demo;
  const ProgramRun run = Play(demo, "demo.input");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  const std::string& dir = demo.Path();
  // The settings dialogs of the menu bar, then twice to the end and "no" to the title.
  EXPECT_NE(run.out.find("dialog: volume\ndialog: textspeed\n"), std::string::npos) << run.out;
  ExpectStoryEnds(demo, run);

  // The title's intro-and-loop music turned down in the volume dialog, the MIDI piece in the
  // room at that music volume with a voice and an effect, the OGG piece fading in by night to the
  // music volume chosen, the click of the buttons, the fade before the movie.
  ExpectInOrder(
      AudioActions(demo.scratch.Read("audio.log")),
      {"ch50 play loop=0 att=0 file=intro.wav", "ch50 volume att=20",
       "ch1 play loop=0 att=0 file=click.wav", "ch50 stop",
       "midi play loop=1 att=20 file=theme.mid", "ch0 play loop=0 att=0 file=voice1.wav",
       "ch2 play loop=0 att=0 file=chime.wav", "midi stop",
       "music play loop=1 att=100 file=night.ogg", "music fade to=20 ms=1000",
       "ch1 play loop=0 att=0 file=click.wav", "music fade to=100 ms=800", "music stop",
       "movie play loop=0 att=20 file=sunrise.mpg", "ch0 play loop=0 att=0 file=voice2.wav",
       // back on the title, continuing from the script's save stops the intro and restarts the
       // room's MIDI piece that was playing when the game was saved; loading the player's save
       // restarts it once more
       "ch50 play loop=0 att=20 file=intro.wav", "ch50 stop",
       "midi play loop=1 att=20 file=theme.mid", "midi stop",
       "midi play loop=1 att=20 file=theme.mid", "movie play loop=0 att=20 file=sunrise.mpg"});

  ExpectStoryPictures(dir);
}

// The same story with controller input alone: the D-pad moves the focus, A chooses and
// answers, B opens the right-click menu and closes the backlog, Y opens it, Back runs the auto
// mode. It takes the same ways as the mouse and keyboard do, to the same pictures.
TEST(DemoEndToEnd, AControllerAlonePlaysTheStoryThroughBothSaves) {
  DemoCopy demo;
  const ProgramRun run = Play(demo, "demo-pad.input");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  ExpectStoryEnds(demo, run);
  ExpectStoryPictures(demo.Path());
}

// Self-voicing says each page's text as it appears, ruby by its reading and without the
// control sequences, one line of the speech log each, on the virtual clock.
TEST(DemoEndToEnd, SelfVoicingSaysTheFirstPagesInOrder) {
  DemoCopy demo;
  const ProgramRun run =
      RunVesk({"--headless", "--self-voicing", "--speech-log", demo.Path() + "/speech.log",
               "--input", VESK_DEMO_INPUTS "/demo-pad.input", demo.Path()});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  std::vector<std::string> texts;
  std::istringstream lines(demo.scratch.Read("speech.log"));
  long previous = -1;
  for (std::string line; std::getline(lines, line);) {
    const size_t space = line.find(' ');
    ASSERT_NE(space, std::string::npos) << line;
    const long ms = std::stol(line.substr(0, space));
    EXPECT_GE(ms, previous) << line;
    previous = ms;
    texts.push_back(line.substr(space + 1));
  }
  auto at = texts.begin();
  for (const char* page :
       {"ようこそ、Veskのデモへ。", "Welcome to the Vesk demo.",
        "文字は一文字ずつ表示され、クリックで先へ進みます。",
        "Text is typed character by character; click to go on.",
        "こんにちは。わたしはユキ。この部屋を案内するね。", "漢字にはふりがなを付けられるよ。",
        "文字の色も変えられるし、ちょっと待つこともゆっくり話すこともできるの。"}) {
    at = std::find(at, texts.end(), page);
    ASSERT_NE(at, texts.end()) << "not said, or out of order: " << page;
  }
  // The question at the end is said as its box opens.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Vesk デモ。タイトルに戻りますか？"),
            texts.end());
}

TEST(DemoEndToEnd, SettingsContinueWithoutASaveSkipTheMenuResetAndEnd) {
  DemoCopy demo;
  const ProgramRun run = Play(demo, "demo-title.input");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("messagebox: Vesk デモ | セーブデータがまだありません。"),
            std::string::npos)
      << run.out;
  const std::string& dir = demo.Path();
  // The skip mode of the menu bar runs up to the first choice, which stops it, past the save
  // before it.
  EXPECT_TRUE(demo.scratch.Exists("save1.dat"));
  ExpectPixels(dir + "/skipped.png", {{25, 25, kGauge}, {70, 25, 0xe3cfa7}});
  // The right-click menu dims the scene by its grey.
  ExpectPixels(dir + "/sysmenu.png", {{70, 25, kDimmed(0xe3cfa7)}});
  ExpectPixels(dir + "/title.png", {{480, 120, kMoon}});
  ExpectPixels(dir + "/end.png", {{480, 120, kMoon}});
}

}  // namespace
