/*
 * Posts platform messages to an engine and checks what handling them leaves in the input, menu,
 * request and platform state. Send pumps until the queue is empty, so the expectations after it
 * see the finished effect, including that of follow-up messages. Answers and typed numbers come
 * from an input script that must be set before the message that opens the box. Each test builds
 * its own engine, so no state carries over between them.
 */
#include "app/window_proc.h"

#include <gtest/gtest.h>

#include "app/game_check.h"
#include "kernel/exit.h"
#include "kernel/pump.h"
#include "platform/message.h"
#include "script/variables.h"
#include "support/test_game.h"
#include "text/text_state.h"
#include "ui/menu_table.h"
#include "ui/ui_state.h"

namespace {

// Hands the message to the window procedure, then every message it posted.
void Send(Engine& engine, Message message) {
  engine.platform.PostMessage(std::move(message));
  while (PumpMessageNoSleep(engine)) {
  }
}

Message Mouse(MessageKind kind, int x, int y) {
  return Message{kind, x, y, 0, {}};
}
// The character code goes in the field after the coordinates, the one Command uses for the menu
// id.
Message Char(int c) {
  return Message{MessageKind::Character, 0, 0, c, {}};
}
Message Command(int id) {
  return Message{MessageKind::Command, 0, 0, id, {}};
}

// The same click is sent twice: the first is used up by leaving skip mode and must not register,
// the second counts and brings its coordinates.
TEST(WindowProcTest, ClickDuringSkipModeOnlyEndsSkipMode) {
  TestEngine t;
  Engine& e = *t.engine;
  e.input.skipMode = true;
  Send(e, Mouse(MessageKind::LeftButtonUp, 3, 4));
  EXPECT_FALSE(e.input.skipMode);
  EXPECT_FALSE(e.input.leftClick);
  Send(e, Mouse(MessageKind::LeftButtonUp, 3, 4));
  EXPECT_TRUE(e.input.leftClick);
  EXPECT_EQ(e.input.clickX, 3);
  EXPECT_EQ(e.input.clickY, 4);
}

TEST(WindowProcTest, RightClickDuringAutoModeOnlyEndsAutoMode) {
  TestEngine t;
  Engine& e = *t.engine;
  e.input.autoMode = true;
  Send(e, Mouse(MessageKind::RightButtonUp, 0, 0));
  EXPECT_FALSE(e.input.autoMode);
  EXPECT_FALSE(e.input.rightClick);
}

// What one character must leave behind in an engine that starts with neither a click nor skip
// mode.
struct CharacterCase {
  int character;
  bool leftClick;
  bool skipMode;
};

class CharacterTest : public testing::TestWithParam<CharacterCase> {};

TEST_P(CharacterTest, RoutesKeys) {
  TestEngine t;
  Engine& e = *t.engine;
  Send(e, Char(GetParam().character));
  EXPECT_EQ(e.input.leftClick, GetParam().leftClick);
  EXPECT_EQ(e.input.skipMode, GetParam().skipMode);
  // The key is recorded even when it does nothing else, as with 'x'.
  EXPECT_EQ(e.input.lastKey, GetParam().character);
}

// Space and Return stand for a left click, 'n' turns skip mode on, and 'x' is the control case
// that changes neither.
INSTANTIATE_TEST_SUITE_P(Keys, CharacterTest,
                         testing::Values(CharacterCase{' ', true, false},
                                         CharacterCase{'\r', true, false},
                                         CharacterCase{'n', false, true},
                                         CharacterCase{'x', false, false}));

TEST(WindowProcTest, CharacterEndsSkipMode) {
  TestEngine t;
  t.engine->input.skipMode = true;
  // 'x' has no action of its own, so skip mode can end here only because a key arrived.
  Send(*t.engine, Char('x'));
  EXPECT_FALSE(t.engine->input.skipMode);
}

TEST(WindowProcTest, DebugKeyOnlyForPlainTextScripts) {
  TestEngine t;
  Send(*t.engine, Char('d'));
  EXPECT_FALSE(t.engine->kernel.debug.windowOpen);
  // The same key is sent before and after this line, so the script kind alone decides whether the
  // debug window opens.
  t.engine->script.plainText = true;
  Send(*t.engine, Char('d'));
  EXPECT_TRUE(t.engine->kernel.debug.windowOpen);
}

TEST(WindowProcTest, AltEnterTwiceReturnsToTheWindow) {
  TestEngine t;
  Engine& e = *t.engine;
  Send(e, Command(menu::kToggleFullScreen));
  EXPECT_TRUE(e.input.fullScreen);
  EXPECT_TRUE(t.platform.FullScreen());
  Send(e, Command(menu::kToggleFullScreen));
  EXPECT_FALSE(e.input.fullScreen);
  EXPECT_FALSE(t.platform.FullScreen());
  // Leaving full screen must also leave the menu bar visible, not just reset the two full-screen
  // flags.
  EXPECT_FALSE(e.input.menuHidden);
}

// Pins the edge of the strip that reveals the bar: at y = 19 it is shown, one pixel lower at y =
// 20 it hides.
TEST(WindowProcTest, FullScreenMenuBarFollowsThePointer) {
  TestEngine t;
  Engine& e = *t.engine;
  Send(e, Command(menu::kFull));
  Send(e, Mouse(MessageKind::MouseMove, 100, 19));
  EXPECT_FALSE(e.input.menuHidden);
  Send(e, Mouse(MessageKind::MouseMove, 100, 20));
  EXPECT_TRUE(e.input.menuHidden);
}

TEST(WindowProcTest, RestoringAfterMinimiseSetsFullScreenAgain) {
  TestEngine t;
  Engine& e = *t.engine;
  Send(e, Command(menu::kFull));
  // Changes the platform behind the engine's back: the engine's own flag stays true, and Restored
  // has to apply it to the window again.
  t.platform.SetFullScreen(false);
  Send(e, Message{MessageKind::Restored, 0, 0, 0, {}});
  EXPECT_TRUE(e.input.fullScreen);
  EXPECT_TRUE(t.platform.FullScreen());
}

TEST(WindowProcTest, CloseAnsweredNoKeepsRunningWithTheTimer) {
  TestEngine t;
  Engine& e = *t.engine;
  t.platform.SetInput(InputFeeder(ParseInputScript("answer no\n")));
  t.platform.StartTimer(10);
  Send(e, Message{MessageKind::Close, 0, 0, 0, {}});
  ASSERT_EQ(t.platform.ShownBoxes().size(), 1u);
  EXPECT_EQ(t.platform.ShownBoxes()[0].caption, "終了確認");
  EXPECT_EQ(t.platform.ShownBoxes()[0].text, "終了しますか？");
  EXPECT_FALSE(e.kernel.requests.exit);
  // After the refused close, ten milliseconds must still produce a Timer message; a timer left
  // stopped by the box would fail here.
  t.platform.Sleep(10);
  Message m;
  ASSERT_TRUE(t.platform.TakeMessage(m));
  EXPECT_EQ(m.kind, MessageKind::Timer);
}

// With no scripted answer the box counts as yes. The exit leaves Send as an exception, and the
// request flag must already be set by then.
TEST(WindowProcTest, CloseAnsweredYesEndsTheProcess) {
  TestEngine t;
  EXPECT_THROW(Send(*t.engine, Message{MessageKind::Close, 0, 0, 0, {}}), ProcessExit);
  EXPECT_TRUE(t.engine->kernel.requests.exit);
}

TEST(WindowProcTest, ResetAsksAndSetsTheRestartRequest) {
  TestEngine t;
  Engine& e = *t.engine;
  t.platform.SetInput(InputFeeder(ParseInputScript("answer no\n")));
  Send(e, Command(menu::kReset));
  EXPECT_FALSE(e.kernel.requests.restart);
  // The script held a single answer, used by the first prompt, so this second one gets the default
  // yes. It also shows that the request by name reaches the same question as the menu id.
  Send(e, Message{MessageKind::MenuByName, 0, 0, 0, "reset"});
  EXPECT_TRUE(e.kernel.requests.restart);
  EXPECT_EQ(t.platform.ShownBoxes().back().text, "リセットしますか？");
}

TEST(WindowProcTest, MenuChoicesAreRecorded) {
  TestEngine t;
  Engine& e = *t.engine;
  e.ui.fontChoices.assign(8, "face");
  // Item 7 selects the face at index 7, so the eight entries are the fewest that make it valid.
  e.ui.fontChoices[7] = "IPAGothic";
  for (int id : {menu::kTextFast, menu::kClickPage, menu::kWaveOff, menu::kReadSkipOn, 7})
    Send(e, Command(id));
  EXPECT_EQ(e.ui.menu.textSpeed, 2);
  EXPECT_TRUE(e.ui.menu.pageMode);
  EXPECT_FALSE(e.ui.menu.soundOn);
  EXPECT_TRUE(e.ui.menu.readSkip);
  EXPECT_EQ(e.ui.menu.fontItem, 7);
  EXPECT_EQ(e.text.game.selectedFace, "IPAGothic");
}

// Autoclick must block the change in both directions: page mode cannot be turned on while it runs,
// nor off again once it was set in between.
TEST(WindowProcTest, DisplayModeItemsWaitWhileAutoclickRuns) {
  TestEngine t;
  Engine& e = *t.engine;
  e.text.wait.autoclickMs = 500;
  Send(e, Command(menu::kClickPage));
  EXPECT_FALSE(e.ui.menu.pageMode);
  e.text.wait.autoclickMs = 0;
  Send(e, Command(menu::kClickPage));
  EXPECT_TRUE(e.ui.menu.pageMode);
  e.text.wait.autoclickMs = 500;
  Send(e, Command(menu::kClickDef));
  EXPECT_TRUE(e.ui.menu.pageMode);
}

TEST(WindowProcTest, VersionShowsTheBoxOrWithTheMarkerSetsAVariable) {
  TestEngine t;
  Engine& e = *t.engine;
  Send(e, Command(menu::kVersion));
  ASSERT_EQ(t.platform.ShownBoxes().size(), 1u);
  EXPECT_EQ(t.platform.ShownBoxes()[0].caption, "バージョン情報");
  // Searching from position 0 and expecting 0 is a prefix test, so the lines after the version may
  // change freely.
  EXPECT_EQ(t.platform.ShownBoxes()[0].text.rfind("Veskeller Version 2.61\n", 0), 0u);

  e.kernel.debug.startupMarker = true;
  // Each command reads a variable number, then a value: 12 and -34 set variable 12, while 5000 is
  // refused as a variable number. The box count stays at 1 because neither command shows the
  // version box.
  t.platform.SetInput(InputFeeder(ParseInputScript("type 12\ntype -34\ntype 5000\ntype 1\n")));
  Send(e, Command(menu::kVersion));
  EXPECT_EQ(GetNumVar(e, 12), -34);
  Send(e, Command(menu::kVersion));
  EXPECT_EQ(t.platform.ShownBoxes().size(), 1u) << "an out-of-range number sets nothing";
}

TEST(WindowProcTest, PumpEndsTheRunAtTheTimeout) {
  TestEngine t;
  t.engine->kernel.timeoutMs = 100;
  try {
    // The loop is bounded so that a missing timeout ends in FAIL instead of hanging the test.
    for (int i = 0; i < 1000; ++i) PumpMessage(*t.engine);
    FAIL() << "no timeout";
  } catch (const ProcessExit& exit) {
    EXPECT_EQ(exit.status, 124);
    // The run may end at or after the limit, but not before it.
    EXPECT_GE(t.platform.Ticks(), 100u);
  }
}

TEST(WindowProcTest, SkipKeyIsCtrlOrCtrlAltAfterCtrlalt) {
  TestEngine t;
  Engine& e = *t.engine;
  t.platform.SetInput(InputFeeder(ParseInputScript("wait 0\nhold ctrl 100\n")));
  // Pumping once lets the scripted hold take effect before the key is queried.
  PumpMessage(e);
  EXPECT_TRUE(SkipKeyDown(e));
  // From here Ctrl alone is not enough, though it is still held: the same query turns false.
  e.kernel.game.ctrlAlt = true;
  EXPECT_FALSE(SkipKeyDown(e));
}

}  // namespace
