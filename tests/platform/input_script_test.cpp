/*
 * Checks how a text script of player input is parsed and how its events reach the engine through
 * the headless platform. The parser turns each command line into an event; an InputFeeder holds
 * the list and the platform draws on it. Tests then advance virtual time with Sleep and drain
 * messages with TakeMessage, or open a dialog or message box, which takes its answer straight from
 * the script. Ordinary events are held until the platform is told that the engine waits for the
 * player, so tests set that state before they expect messages.
 */
#include "platform/input_script.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"

namespace {

struct BadLine {
  const char* text;
};

class MalformedInputTest : public testing::TestWithParam<BadLine> {};

TEST_P(MalformedInputTest, IsAUsageErrorNamingTheLine) {
  const std::string script = std::string("# comment\n\nclick 1 2\n") + GetParam().text + "\n";
  try {
    ParseInputScript(script);
    FAIL() << "accepted: " << GetParam().text;
  } catch (const InputScriptError& error) {
    EXPECT_NE(std::string(error.what()).find("line 4"), std::string::npos) << error.what();
  }
}

// The cases cover unknown commands, names and keys, missing or surplus arguments, and values that
// are no number or out of range. "nan" needs its own case: comparisons with it are false, so a
// check for x < -1 or x > 1 alone would accept it.
INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedInputTest,
    testing::Values(BadLine{"clack 1 2"}, BadLine{"click 1"}, BadLine{"click a b"},
                    BadLine{"key ctrl"}, BadLine{"key f13"}, BadLine{"hold ctrl"},
                    BadLine{"wait -5"}, BadLine{"answer maybe"}, BadLine{"wheel"},
                    BadLine{"quit now"}, BadLine{"slider voice"}, BadLine{"slider voice loud"},
                    BadLine{"pad z"}, BadLine{"pad"}, BadLine{"pad a 5"}, BadLine{"padhold a"},
                    BadLine{"padhold start -1"}, BadLine{"stick 1"}, BadLine{"stick 1.5 0"},
                    BadLine{"stick 0 x"}, BadLine{"stick nan 0"}));

TEST(InputScriptTest, ParsesEveryEventKind) {
  // The first line ends in \r\n and the others in \n; both endings must parse.
  const auto events = ParseInputScript(
      "click 10 20\r\nrclick 1 2\nmove 3 4\nkey a\nkey enter\nkey f12\nhold ctrl 300\n"
      "wheel -2\nwait 100\nanswer no\ntype 山田 太郎\nmenu END\nscreenshot a.png\nquit\n");
  ASSERT_EQ(events.size(), 14u);
  EXPECT_EQ(events[0].kind, InputEventKind::Click);
  EXPECT_EQ(events[0].y, 20);
  // The key code is the capital letter, while the character is what the key types.
  EXPECT_EQ(events[3].key, 'A');
  EXPECT_EQ(events[3].character, 'a');
  EXPECT_EQ(events[4].character, '\r');
  EXPECT_EQ(events[5].key, key::kF1 + 11);
  EXPECT_EQ(events[6].key, key::kControl);
  EXPECT_EQ(events[6].ms, 300);
  EXPECT_EQ(events[7].count, -2);
  // The text runs to the end of the line, with its inner space kept.
  EXPECT_EQ(events[10].text, "山田 太郎");
  EXPECT_EQ(events[13].line, 14);
}

// Pumps the platform for `ms` of virtual time in 2 ms steps, collecting every message.
std::vector<Message> Pump(HeadlessPlatform& platform, uint32_t ms, bool playerWaiting) {
  std::vector<Message> seen;
  // A named object, so it lives until the return; an unnamed temporary would be gone before the
  // loop starts.
  const PlayerWait waitingFor(platform, playerWaiting);
  for (uint32_t t = 0; t < ms; t += 2) {
    platform.Sleep(2);
    Message m;
    // Empties the queue after each step. Timer messages are left out so that the counts in the
    // tests cover script input alone.
    while (platform.TakeMessage(m))
      if (m.kind != MessageKind::Timer) seen.push_back(m);
  }
  return seen;
}

HeadlessPlatform WithInput(const char* script) {
  HeadlessPlatform platform;
  platform.SetInput(InputFeeder(ParseInputScript(script)));
  return platform;
}

TEST(InputFeederTest, SliderMovesAndChoicesGoToTheDialogJustOpened) {
  HeadlessPlatform platform =
      WithInput("slider voice 30\nslider bgm 250\nslider nosuch 5\nchoose /dev/sr0\n");
  SliderDialog dialog{"volume", "ボリュームの設定", {}};
  // voice starts at 0 and can move; bgm starts at 10 and is disabled, so its 250 must leave the 10
  // alone.
  dialog.sliders = {{"voice", "", "", "", 0, 100, 0, true, true},
                    {"bgm", "", "", "", 0, 100, 10, false, true}};
  int moves = 0;
  const std::vector<int> values =
      platform.RunSliderDialog(dialog, [&](const std::vector<int>&) { ++moves; });
  // A disabled slider does not move; an unknown name moves nothing.
  EXPECT_EQ(values, (std::vector<int>{30, 10}));
  // Of three slider events only the one for voice changes a value, so the callback runs once.
  EXPECT_EQ(moves, 1);
  ChoiceDialog drives{"cddrive", "ＣＤドライブ選択", {"デフォルト", "/dev/sr0"}, 0};
  // The choice is matched by its text and returned as an index. The second dialog finds the script
  // used up and returns no choice, but is still recorded as shown.
  EXPECT_EQ(platform.RunChoiceDialog(drives), 1);
  EXPECT_EQ(platform.RunChoiceDialog(drives), std::nullopt);
  EXPECT_EQ(platform.ShownDialogs(), (std::vector<std::string>{"volume", "cddrive", "cddrive"}));
}

TEST(InputFeederTest, DefaultDeliveryWaitsForAPlayerWait) {
  HeadlessPlatform platform = WithInput("click 5 6\n");
  // A whole second passes without delivery because the engine is not waiting; then 10 ms are
  // enough.
  EXPECT_TRUE(Pump(platform, 1000, false).empty());
  const auto seen = Pump(platform, 10, true);
  // One click becomes three messages, the pointer move first, and also moves the pointer the
  // platform reports.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].kind, MessageKind::MouseMove);
  EXPECT_EQ(seen[1].kind, MessageKind::LeftButtonDown);
  EXPECT_EQ(seen[2].kind, MessageKind::LeftButtonUp);
  EXPECT_EQ(seen[2].x, 5);
  EXPECT_EQ(platform.Pointer().y, 6);
}

TEST(InputFeederTest, WaitDeliversByTimeWhateverTheEngineDoes) {
  HeadlessPlatform platform = WithInput("wait 100\nmenu SKIP\n");
  // 96 ms stay short of the 100 and the next 10 pass it. Neither call has the player wait set, so
  // time alone releases the menu event.
  EXPECT_TRUE(Pump(platform, 96, false).empty());
  const auto seen = Pump(platform, 10, false);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].kind, MessageKind::MenuByName);
  EXPECT_EQ(seen[0].text, "SKIP");
  EXPECT_GE(platform.Ticks(), 100u);
}

TEST(InputFeederTest, EventsComeOneAtATime) {
  HeadlessPlatform platform = WithInput("menu 40006\nmenu 40007\n");
  platform.SetPlayerWaiting(true);
  Message m;
  // No Sleep comes between the two calls: a menu event has no hold time to delay the next one, and
  // each call still yields a single message.
  ASSERT_TRUE(platform.TakeMessage(m));
  EXPECT_EQ(m.param, 40006);
  ASSERT_TRUE(platform.TakeMessage(m));
  EXPECT_EQ(m.param, 40007);
}

TEST(InputFeederTest, KeyIsHeldForFiftyMillisecondsAndTypesItsCharacter) {
  HeadlessPlatform platform = WithInput("key space\nkey n\n");
  platform.SetPlayerWaiting(true);
  Message m;
  ASSERT_TRUE(platform.TakeMessage(m));
  EXPECT_EQ(m.kind, MessageKind::KeyDown);
  ASSERT_TRUE(platform.TakeMessage(m));
  EXPECT_EQ(m.kind, MessageKind::Character);
  EXPECT_EQ(m.param, ' ');
  // The key state stays down after both messages are taken; only 50 ms of virtual time release it.
  EXPECT_TRUE(platform.KeyDown(key::kSpace));
  EXPECT_FALSE(platform.TakeMessage(m)) << "the next key waits for the release";
  platform.Sleep(50);
  EXPECT_FALSE(platform.KeyDown(key::kSpace));
  ASSERT_TRUE(platform.TakeMessage(m));
  EXPECT_EQ(m.kind, MessageKind::KeyUp);
  ASSERT_TRUE(platform.TakeMessage(m));
  // The capital N is the key code of the next press, which comes only after the KeyUp of the
  // space.
  EXPECT_EQ(m.param, 'N');
}

TEST(InputScriptTest, ParsesControllerEventsWithSdlNames) {
  const auto events =
      ParseInputScript("pad a\npad dpdown\npad righttrigger\npadhold x 400\nstick -1 0.25\n");
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].kind, InputEventKind::Pad);
  EXPECT_EQ(events[0].key, static_cast<int>(PadButton::A));
  EXPECT_EQ(events[1].key, static_cast<int>(PadButton::DpadDown));
  EXPECT_EQ(events[2].key, static_cast<int>(PadButton::RightTrigger));
  EXPECT_EQ(events[3].kind, InputEventKind::PadHold);
  EXPECT_EQ(events[3].ms, 400);
  EXPECT_EQ(events[4].kind, InputEventKind::Stick);
  // Stick positions from -1 to 1 are stored as whole numbers scaled by kStickFull.
  EXPECT_EQ(events[4].x, -kStickFull);
  EXPECT_EQ(events[4].y, kStickFull / 4);
}

// A press is held for 50 ms and holds back the next event until its release; a padhold does not.
TEST(InputFeederTest, PadPressIsReleasedAfterFiftyMilliseconds) {
  HeadlessPlatform platform;
  platform.SetInput(InputFeeder(ParseInputScript("pad b\npadhold x 100\nstick 0.5 -0.5\n")));
  // 40 ms end before the 50 ms release, so only the press of B is seen.
  const std::vector<Message> seen = Pump(platform, 40, true);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].kind, MessageKind::PadDown);
  EXPECT_EQ(seen[0].param, static_cast<int>(PadButton::B));
  const std::vector<Message> later = Pump(platform, 200, true);
  // The release of B lets the rest through: X goes down, the stick moves while X is still held,
  // and X comes up 100 ms after its press, well within the 200 ms pumped.
  ASSERT_EQ(later.size(), 4u);
  EXPECT_EQ(later[0].kind, MessageKind::PadUp);
  EXPECT_EQ(later[1].kind, MessageKind::PadDown);
  EXPECT_EQ(later[1].param, static_cast<int>(PadButton::X));
  EXPECT_EQ(later[2].kind, MessageKind::PadStick);
  EXPECT_EQ(later[2].x, 500);
  EXPECT_EQ(later[2].y, -500);
  EXPECT_EQ(later[3].kind, MessageKind::PadUp);
  EXPECT_FALSE(platform.KeyDown(key::kEscape));  // a controller button is no key of the keyboard
}

TEST(InputFeederTest, PadAAndBAnswerTheNextMessageBox) {
  HeadlessPlatform platform;
  platform.SetInput(InputFeeder(ParseInputScript("pad b\npad a\npad b\n")));
  // Each box uses up one pad press, with no player wait set. B refuses, giving No here and Cancel
  // in the OkCancel box below; A accepts.
  EXPECT_EQ(platform.ShowMessageBox("c", "t", MessageBoxStyle::YesNo, MessageBoxIcon::Question),
            MessageBoxAnswer::No);
  EXPECT_EQ(platform.ShowMessageBox("c", "t", MessageBoxStyle::YesNo, MessageBoxIcon::Question),
            MessageBoxAnswer::Yes);
  EXPECT_EQ(platform.ShowMessageBox("c", "t", MessageBoxStyle::OkCancel, MessageBoxIcon::None),
            MessageBoxAnswer::Cancel);
}

TEST(InputFeederTest, AnswerGoesToTheNextMessageBox) {
  HeadlessPlatform platform = WithInput("answer no\n");
  EXPECT_EQ(platform.ShowMessageBox("c", "t", MessageBoxStyle::YesNo, MessageBoxIcon::Question),
            MessageBoxAnswer::No);
  EXPECT_EQ(platform.ShowMessageBox("c", "t", MessageBoxStyle::YesNo, MessageBoxIcon::Question),
            MessageBoxAnswer::Yes)
      << "without an answer event the first button is taken";
}

TEST(InputFeederTest, TimerTicksEveryTenMillisecondsWhenIdle) {
  HeadlessPlatform platform;
  platform.StartTimer(10);
  int ticks = 0;
  // 50 sleeps of 2 ms make 100 ms, hence 10 ticks of a 10 ms timer. No script is set, so the timer
  // runs without one.
  for (int i = 0; i < 50; ++i) {
    platform.Sleep(2);
    Message m;
    while (platform.TakeMessage(m)) ticks += m.kind == MessageKind::Timer;
  }
  EXPECT_EQ(ticks, 10);
}

}  // namespace
