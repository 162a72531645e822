// The controller through the window procedure: each button holds down the key it stands for,
// and types what that key types, until it is let go.
#include "ui/pad_input.h"

#include <gtest/gtest.h>

#include "kernel/pump.h"
#include "support/test_game.h"
#include "ui/menu_table.h"

namespace {

// Feeds controller messages through the engine's message pump and checks the key state, clicks and
// modes they leave in the engine's input state. Send posts one message and pumps until nothing is
// left to handle, so a test can look at the result straight after it returns, including that of
// any further messages the first one caused. Each test starts from a new TestEngine, because held
// buttons carry over from one message to the next.
void Send(Engine& engine, Message message) {
  engine.platform.PostMessage(std::move(message));
  while (PumpMessageNoSleep(engine)) {
  }
}

// The button travels as a plain int in the fourth field, and the two fields before it stay 0; a
// stick message uses those two for x and y.
Message Pad(MessageKind kind, PadButton button) {
  return Message{kind, 0, 0, static_cast<int>(button), {}};
}

struct ButtonKey {
  PadButton button;
  int key;
  bool clicks;  // the press is a left click (Enter typed)
};

class PadButtonKey : public testing::TestWithParam<ButtonKey> {};

TEST_P(PadButtonKey, HoldsItsKeyUntilReleased) {
  TestEngine t;
  Engine& e = *t.engine;
  Send(e, Pad(MessageKind::PadDown, GetParam().button));
  EXPECT_TRUE(KeyDown(e, GetParam().key));
  EXPECT_EQ(e.input.lastKeyDown, GetParam().key);
  // Compared for every button, so the test also fails if a key other than Enter produces a click.
  EXPECT_EQ(e.input.leftClick, GetParam().clicks);
  Send(e, Pad(MessageKind::PadUp, GetParam().button));
  EXPECT_FALSE(KeyDown(e, GetParam().key));
}

INSTANTIATE_TEST_SUITE_P(Buttons, PadButtonKey,
                         testing::Values(ButtonKey{PadButton::A, key::kEnter, true},
                                         ButtonKey{PadButton::B, key::kEscape, false},
                                         ButtonKey{PadButton::DpadUp, key::kUp, false},
                                         ButtonKey{PadButton::DpadDown, key::kDown, false},
                                         ButtonKey{PadButton::DpadLeft, key::kLeft, false},
                                         ButtonKey{PadButton::DpadRight, key::kRight, false},
                                         ButtonKey{PadButton::LeftShoulder, key::kPageUp, false},
                                         ButtonKey{PadButton::RightShoulder, key::kPageDown, false},
                                         ButtonKey{PadButton::RightTrigger, key::kControl, false}));

// The trigger stands for Control, and SkipKeyDown has to see it just as it would the real key.
TEST(PadInput, RightTriggerHeldIsTheSkipKey) {
  TestEngine t;
  Engine& e = *t.engine;
  Send(e, Pad(MessageKind::PadDown, PadButton::RightTrigger));
  EXPECT_TRUE(SkipKeyDown(e));
}

TEST(PadInput, BackSwitchesTheAutoModeOnAndOff) {
  TestEngine t;
  Engine& e = *t.engine;
  Send(e, Pad(MessageKind::PadDown, PadButton::Back));
  EXPECT_TRUE(e.input.autoMode);
  Send(e, Pad(MessageKind::PadUp, PadButton::Back));
  // The press does the switching. If the release switched as well, the sequence would be on, off,
  // on, and the mode would still be on here.
  Send(e, Pad(MessageKind::PadDown, PadButton::Back));
  EXPECT_FALSE(e.input.autoMode);
}

TEST(PadInput, YTurnsTheWheelForward) {
  TestEngine t;
  Engine& e = *t.engine;
  Send(e, Pad(MessageKind::PadDown, PadButton::Y));
  EXPECT_EQ(e.input.lastMessage, MessageKind::Wheel);
  // For a wheel message lastKey carries the amount turned, positive for forward.
  EXPECT_GT(e.input.lastKey, 0);
}

// The stick is an arrow past half-way, along the axis pushed furthest; back at rest it lets go.
TEST(PadInput, StickPastHalfWayHoldsTheArrowOfItsAxis) {
  TestEngine t;
  Engine& e = *t.engine;
  // Negative y is up. At (400, -300) neither axis is past half-way; at (400, -800) y is, which
  // gives Up. At (900, -800) both are, but x is pushed further, so Right replaces Up: one arrow is
  // held at a time.
  Send(e, Message{MessageKind::PadStick, 400, -300, 0, {}});
  EXPECT_FALSE(KeyDown(e, key::kUp));
  Send(e, Message{MessageKind::PadStick, 400, -800, 0, {}});
  EXPECT_TRUE(KeyDown(e, key::kUp));
  Send(e, Message{MessageKind::PadStick, 900, -800, 0, {}});
  EXPECT_FALSE(KeyDown(e, key::kUp));
  EXPECT_TRUE(KeyDown(e, key::kRight));
  Send(e, Message{MessageKind::PadStick, 0, 0, 0, {}});
  EXPECT_FALSE(KeyDown(e, key::kRight));
}

TEST(PadInput, AReleaseWithoutAPressAndUnknownButtonsAreIgnored) {
  TestEngine t;
  Engine& e = *t.engine;
  Send(e, Pad(MessageKind::PadUp, PadButton::A));
  // The numbers 99 and -1 lie outside the known buttons on either side, so both ends of the range
  // are tried. None of the three messages may leave a button marked as held or cause a click.
  Send(e, Message{MessageKind::PadDown, 0, 0, 99, {}});
  Send(e, Message{MessageKind::PadDown, 0, 0, -1, {}});
  EXPECT_EQ(e.input.pad.held, 0u);
  EXPECT_FALSE(e.input.leftClick);
}

}  // namespace
