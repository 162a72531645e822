// Scripted player input (the --input file): one event per line, parsed up front and then fed
// to the message queue by InputFeeder, one event at a time, either when the engine waits for the
// player or, after a "wait MS" line, by time.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/message.h"
#include "platform/pad.h"

enum class InputEventKind {
  Click,
  RightClick,
  Move,
  Key,
  Hold,
  Wheel,
  Wait,
  Answer,
  Type,
  Menu,
  Slider,
  Choose,
  Screenshot,
  Pad,
  PadHold,
  Stick,
  Quit
};

struct InputEvent {
  InputEventKind kind = InputEventKind::Quit;
  int x = 0, y = 0;   // the pointer (Click, RightClick, Move), the stick in thousandths (Stick)
  int key = 0;        // virtual-key code (Key, Hold), PadButton (Pad, PadHold)
  int character = 0;  // character the key types, 0 for none (Key)
  int ms = 0;         // Hold, Wait
  int count = 0;      // Wheel notches
  int value = 0;      // Slider
  std::string text;   // Answer (yes|no|ok|cancel), Type, Menu, Screenshot, Slider name, Choose
  int line = 0;       // line number in the input file
};

// A malformed input line; the message names the line.
struct InputScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::vector<InputEvent> ParseInputScript(std::string_view text);

class InputFeeder {
 public:
  explicit InputFeeder(std::vector<InputEvent> events = {});

  // Appends the messages of every event that is due to `queue`. Called by the platform when its
  // queue is empty; `playerWaiting` tells whether the engine waits for the player right now.
  void Feed(uint32_t now, bool playerWaiting, std::deque<Message>& queue);
  // Key releases whose time has come, appended as KeyUp messages.
  void ReleaseKeys(uint32_t now, std::deque<Message>& queue);
  bool KeyHeld(int key, uint32_t now) const;

  // The answer for a message box: a pending "answer" event, else nothing (first button).
  std::optional<std::string> TakeAnswer();
  // The controller's answer for a message box: the next event, when it is "pad a" or "pad b".
  std::optional<PadButton> TakePadAnswer();
  // The button of the next event, when it is a "pad" press (a dialog's controls).
  std::optional<PadButton> TakePadPress();
  // A press waits to be let go before the next event comes.
  bool AwaitsRelease() const { return Blocked(); }
  // The text for a text-input dialog: a pending "type" event, else nothing.
  std::optional<std::string> TakeTypedText();

  // The next scripted slider move (name, value) of a settings dialog, if the next event is one.
  std::optional<std::pair<std::string, int>> TakeSliderMove();
  // The entry for a choice dialog: a pending "choose" event, else nothing.
  std::optional<std::string> TakeChoice();

  bool Finished() const { return next_ >= events_.size(); }
  // How many events have been delivered (or taken by a dialog) so far.
  size_t Delivered() const { return next_; }
  // Events or held keys remain, so the feeder has more to deliver in time.
  bool Pending() const { return !Finished() || !holds_.empty(); }

 private:
  struct Hold {
    int key;  // a virtual-key code, or a PadButton for a controller button
    bool pad;
    uint32_t until;
    bool blocking;  // a "key" press holds back the next event until its release; "hold" does not
  };
  bool Blocked() const;
  // The button of the next event when it is a "pad" press; nothing otherwise.
  std::optional<PadButton> NextPadPress() const;
  void Deliver(const InputEvent& event, uint32_t now, std::deque<Message>& queue);

  std::vector<InputEvent> events_;
  size_t next_ = 0;
  bool started_ = false;
  uint32_t lastDelivery_ = 0;
  bool deliverByTime_ = false;
  std::vector<Hold> holds_;
  std::optional<std::string> pendingAnswer_;
  std::optional<std::string> pendingText_;
  std::optional<std::string> pendingChoice_;
};
