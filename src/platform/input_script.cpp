/*
 * Turns a text script into timed input for the engine. ParseInputScript makes one event per
 * meaningful line or throws with the line number; InputFeeder then plays the events in order
 * through one cursor, next_. Feed moves events into the message queue when the player is awaited
 * or a wait has run out, and ReleaseKeys later sends the matching releases. Dialogs fetch their
 * answers through the Take methods, which advance the same cursor, so the order of the lines
 * decides who receives an event.
 */
#include "platform/input_script.h"

#include <charconv>
#include <cmath>
#include <map>
#include <utility>

namespace {

// A key code with the character it types; 0 means none, and Deliver then sends no Character
// message.
struct KeyName {
  int key;
  int character;
};

// Names are lower case. "a" gives key code 65 with character 97, and "f10" gives kF1 + 9; "f13"
// and "f1x" are refused.
std::optional<KeyName> LookupKey(std::string_view name) {
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
    return KeyName{name[0] - 'a' + 'A', name[0]};
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return KeyName{name[0], name[0]};
  static const std::map<std::string_view, KeyName> named = {
      {"space", {key::kSpace, ' '}},  {"enter", {key::kEnter, '\r'}},
      {"escape", {key::kEscape, 27}}, {"tab", {key::kTab, '\t'}},
      {"up", {key::kUp, 0}},          {"down", {key::kDown, 0}},
      {"left", {key::kLeft, 0}},      {"right", {key::kRight, 0}},
      {"pageup", {key::kPageUp, 0}},  {"pagedown", {key::kPageDown, 0}},
      {"insert", {key::kInsert, 0}},  {"ctrl", {key::kControl, 0}},
      {"alt", {key::kAlt, 0}},        {"shift", {key::kShift, 0}},
  };
  if (auto it = named.find(name); it != named.end()) return it->second;
  if (name.size() >= 2 && name[0] == 'f') {
    int n = 0;
    auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
    if (ec == std::errc() && end == name.data() + name.size() && n >= 1 && n <= 12)
      return KeyName{key::kF1 + n - 1, 0};
  }
  return std::nullopt;
}

std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// The rest of the line after the first word, without surrounding blanks.
std::string_view RestAfterWord(std::string_view line) {
  // A line with only the verb makes the second search fail, which gives an empty text. Blanks
  // inside the text are kept.
  size_t i = line.find_first_not_of(" \t");
  i = line.find_first_of(" \t", i);
  if (i == std::string_view::npos) return {};
  i = line.find_first_not_of(" \t", i);
  size_t end = line.find_last_not_of(" \t");
  if (i == std::string_view::npos) return {};
  return line.substr(i, end - i + 1);
}

// A stick position from -1.0 to 1.0, in thousandths.
bool ParseStickPosition(std::string_view text, int& out) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The range test is negated so that "nan", which from_chars accepts, fails too.
  if (ec != std::errc() || end != text.data() + text.size() || !(value >= -1.0 && value <= 1.0))
    return false;
  out = static_cast<int>(std::lround(value * kStickFull));
  return true;
}

// The whole word must be the number: "12x" and a value too large for an int both fail.
bool ParseInt(std::string_view text, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

[[noreturn]] void Malformed(int lineNumber, std::string_view line, std::string_view why) {
  throw InputScriptError("input line " + std::to_string(lineNumber) + ": " + std::string(why) +
                         ": " + std::string(line));
}

// The line must hold at least one word, which ParseInputScript ensures by skipping blank lines.
InputEvent ParseLine(std::string_view line, int lineNumber) {
  const auto words = SplitWords(line);
  const std::string_view verb = words[0];
  InputEvent event;
  event.line = lineNumber;
  // Runs before any operand is read, which keeps words[1] and words[2] in range. "type" and
  // "choose" do without it, as they take the rest of the line.
  auto argCount = [&](size_t n) {
    if (words.size() != n + 1) Malformed(lineNumber, line, "wrong number of operands");
  };
  auto number = [&](size_t i) {
    int value = 0;
    if (!ParseInt(words[i], value)) Malformed(lineNumber, line, "not a number");
    return value;
  };
  auto nonNegative = [&](size_t i) {
    int value = number(i);
    if (value < 0) Malformed(lineNumber, line, "negative time");
    return value;
  };

  if (verb == "click" || verb == "rclick" || verb == "move") {
    argCount(2);
    event.kind = verb == "click"    ? InputEventKind::Click
                 : verb == "rclick" ? InputEventKind::RightClick
                                    : InputEventKind::Move;
    event.x = number(1);
    event.y = number(2);
  } else if (verb == "key" || verb == "hold") {
    argCount(verb == "key" ? 1 : 2);
    auto found = LookupKey(words[1]);
    // A modifier is refused for "key" and needs "hold", which lets later events run while it is
    // down.
    bool modifier = words[1] == "ctrl" || words[1] == "alt" || words[1] == "shift";
    if (!found || (verb == "key" && modifier)) Malformed(lineNumber, line, "unknown key");
    event.kind = verb == "key" ? InputEventKind::Key : InputEventKind::Hold;
    event.key = found->key;
    event.character = found->character;
    event.ms = verb == "key" ? 50 : nonNegative(2);
  } else if (verb == "pad" || verb == "padhold") {
    argCount(verb == "pad" ? 1 : 2);
    const std::optional<PadButton> button = PadButtonNamed(words[1]);
    if (!button) Malformed(lineNumber, line, "unknown controller button");
    event.kind = verb == "pad" ? InputEventKind::Pad : InputEventKind::PadHold;
    event.key = static_cast<int>(*button);
    event.ms = verb == "pad" ? 50 : nonNegative(2);
  } else if (verb == "stick") {
    argCount(2);
    event.kind = InputEventKind::Stick;
    if (!ParseStickPosition(words[1], event.x) || !ParseStickPosition(words[2], event.y))
      Malformed(lineNumber, line, "stick position must lie from -1 to 1");
  } else if (verb == "wheel") {
    argCount(1);
    event.kind = InputEventKind::Wheel;
    event.count = number(1);
  } else if (verb == "wait") {
    argCount(1);
    event.kind = InputEventKind::Wait;
    event.ms = nonNegative(1);
  } else if (verb == "answer") {
    argCount(1);
    if (words[1] != "yes" && words[1] != "no" && words[1] != "ok" && words[1] != "cancel")
      Malformed(lineNumber, line, "answer must be yes, no, ok or cancel");
    event.kind = InputEventKind::Answer;
    event.text = words[1];
  } else if (verb == "type") {
    event.kind = InputEventKind::Type;
    event.text = RestAfterWord(line);
  } else if (verb == "slider") {
    argCount(2);
    event.kind = InputEventKind::Slider;
    event.text = words[1];
    event.value = number(2);
  } else if (verb == "choose") {
    event.kind = InputEventKind::Choose;
    event.text = RestAfterWord(line);
  } else if (verb == "menu" || verb == "screenshot") {
    argCount(1);
    event.kind = verb == "menu" ? InputEventKind::Menu : InputEventKind::Screenshot;
    event.text = words[1];
  } else if (verb == "quit") {
    argCount(0);
    event.kind = InputEventKind::Quit;
  } else {
    Malformed(lineNumber, line, "unknown event");
  }
  return event;
}

}  // namespace

std::vector<InputEvent> ParseInputScript(std::string_view text) {
  std::vector<InputEvent> events;
  int lineNumber = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    // Counted before blank and comment lines are skipped, so that errors name the true line of the
    // script.
    ++lineNumber;
    // Removed before the blank test; otherwise an empty line ending in CR LF would be parsed as an
    // event.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#') continue;
    events.push_back(ParseLine(line.substr(first), lineNumber));
  }
  return events;
}

InputFeeder::InputFeeder(std::vector<InputEvent> events) : events_(std::move(events)) {}

// Delivers only while the queue is empty, so the messages of one event are consumed before the
// next event adds its own. An event such as "answer" queues nothing, so the loop can go on past it
// in the same call.
void InputFeeder::Feed(uint32_t now, bool playerWaiting, std::deque<Message>& queue) {
  // A "wait" before the first event counts from the first pump of the game, not from the
  // start of the process (the window is shown and the define block runs before it).
  if (!started_) {
    started_ = true;
    lastDelivery_ = now;
  }
  if (Blocked()) return;
  while (next_ < events_.size() && queue.empty()) {
    const InputEvent& event = events_[next_];
    if (event.kind == InputEventKind::Wait) {
      // With "wait 500" after a delivery at 1000, this returns until now reaches 1500. Counting
      // then restarts, so two waits in a row add up.
      if (now - lastDelivery_ < static_cast<uint32_t>(event.ms)) return;
      ++next_;
      lastDelivery_ = now;
      // The event after a wait goes out even when the player is not awaited; that one event uses
      // up the flag.
      deliverByTime_ = true;
      continue;
    }
    if (!deliverByTime_ && !playerWaiting) return;
    deliverByTime_ = false;
    ++next_;
    lastDelivery_ = now;
    Deliver(event, now, queue);
    if (Blocked()) return;
  }
}

void InputFeeder::Deliver(const InputEvent& event, uint32_t now, std::deque<Message>& queue) {
  // Every message carries event.x and event.y, so a stick position travels in the same fields as a
  // mouse position.
  auto push = [&](MessageKind kind, int param = 0, std::string text = {}) {
    queue.push_back(Message{kind, event.x, event.y, param, std::move(text)});
  };
  switch (event.kind) {
    case InputEventKind::Click:
    case InputEventKind::RightClick: {
      bool left = event.kind == InputEventKind::Click;
      push(MessageKind::MouseMove);
      push(left ? MessageKind::LeftButtonDown : MessageKind::RightButtonDown);
      push(left ? MessageKind::LeftButtonUp : MessageKind::RightButtonUp);
      break;
    }
    case InputEventKind::Move:
      push(MessageKind::MouseMove);
      break;
    case InputEventKind::Key:
    case InputEventKind::Hold:
      push(MessageKind::KeyDown, event.key);
      if (event.kind == InputEventKind::Key && event.character)
        push(MessageKind::Character, event.character);
      // Only "key" blocks: later events wait for its release, while "hold" lets them run with the
      // key down.
      holds_.push_back(Hold{event.key, false, now + static_cast<uint32_t>(event.ms),
                            event.kind == InputEventKind::Key});
      break;
    case InputEventKind::Pad:
    case InputEventKind::PadHold:
      push(MessageKind::PadDown, event.key);
      holds_.push_back(Hold{event.key, true, now + static_cast<uint32_t>(event.ms),
                            event.kind == InputEventKind::Pad});
      break;
    case InputEventKind::Stick:
      push(MessageKind::PadStick);
      break;
    case InputEventKind::Wheel:
      push(MessageKind::Wheel, event.count * 120);
      break;
    case InputEventKind::Answer:
      // Kept until TakeAnswer asks for it; a later answer replaces one not yet taken.
      pendingAnswer_ = event.text;
      break;
    case InputEventKind::Type:
      pendingText_ = event.text;
      break;
    case InputEventKind::Choose:
      pendingChoice_ = event.text;
      break;
    case InputEventKind::Slider:  // moves only the sliders of an open dialog
      break;
    case InputEventKind::Menu: {
      int id = 0;
      auto [end, ec] =
          std::from_chars(event.text.data(), event.text.data() + event.text.size(), id);
      // "menu 12" sends command 12. Text that is not wholly a number, such as "12a", or a number
      // too large for an int is sent as a name.
      if (ec == std::errc() && end == event.text.data() + event.text.size())
        push(MessageKind::Command, id);
      else
        push(MessageKind::MenuByName, 0, event.text);
      break;
    }
    case InputEventKind::Screenshot:
      push(MessageKind::Screenshot, 0, event.text);
      break;
    case InputEventKind::Quit:
      push(MessageKind::Close);
      break;
    case InputEventKind::Wait:
      break;
  }
}

void InputFeeder::ReleaseKeys(uint32_t now, std::deque<Message>& queue) {
  for (size_t i = 0; i < holds_.size();) {
    // The signed difference keeps the order right when the clock wraps: a 50 ms hold begun at
    // 4294967280 ends at 34, and until then the difference is negative.
    if (static_cast<int32_t>(now - holds_[i].until) >= 0) {
      const MessageKind release = holds_[i].pad ? MessageKind::PadUp : MessageKind::KeyUp;
      queue.push_back(Message{release, 0, 0, holds_[i].key, {}});
      holds_.erase(holds_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

// Goes by the entries still in holds_, not by the time, so a key whose time is up blocks until
// ReleaseKeys has removed it.
bool InputFeeder::Blocked() const {
  for (const Hold& hold : holds_)
    if (hold.blocking) return true;
  return false;
}

// Controller holds are skipped because buttons and keys share the key field. A hold past its time
// no longer counts, even before ReleaseKeys has sent its message.
bool InputFeeder::KeyHeld(int key, uint32_t now) const {
  for (const Hold& hold : holds_)
    if (!hold.pad && hold.key == key && static_cast<int32_t>(now - hold.until) < 0) return true;
  return false;
}

// An answer that Feed has already passed is used first; otherwise the event at the cursor is taken
// if it is an answer. A wait or another event in front of it yields nothing.
std::optional<std::string> InputFeeder::TakeAnswer() {
  if (pendingAnswer_) return std::exchange(pendingAnswer_, std::nullopt);
  if (!Blocked() && next_ < events_.size() && events_[next_].kind == InputEventKind::Answer)
    return events_[next_++].text;
  return std::nullopt;
}

// Looks without moving the cursor; a "padhold" does not count as a press.
std::optional<PadButton> InputFeeder::NextPadPress() const {
  if (Blocked() || next_ >= events_.size() || events_[next_].kind != InputEventKind::Pad)
    return std::nullopt;
  return static_cast<PadButton>(events_[next_].key);
}

std::optional<PadButton> InputFeeder::TakePadAnswer() {
  const std::optional<PadButton> button = NextPadPress();
  // An empty optional differs from both buttons, so this also covers the case of no press. Other
  // buttons stay at the cursor.
  if (button != PadButton::A && button != PadButton::B) return std::nullopt;
  ++next_;
  return button;
}

std::optional<PadButton> InputFeeder::TakePadPress() {
  const std::optional<PadButton> button = NextPadPress();
  if (button) ++next_;
  return button;
}

std::optional<std::pair<std::string, int>> InputFeeder::TakeSliderMove() {
  // There is no pending value to try first, because Deliver drops a slider event that Feed
  // reaches.
  if (Blocked() || next_ >= events_.size() || events_[next_].kind != InputEventKind::Slider)
    return std::nullopt;
  const InputEvent& event = events_[next_++];
  return std::pair{event.text, event.value};
}

std::optional<std::string> InputFeeder::TakeChoice() {
  // A bare "choose" gives an empty text, which is still distinct from no choice at all.
  if (pendingChoice_) return std::exchange(pendingChoice_, std::nullopt);
  if (Blocked() || next_ >= events_.size() || events_[next_].kind != InputEventKind::Choose)
    return std::nullopt;
  return events_[next_++].text;
}

std::optional<std::string> InputFeeder::TakeTypedText() {
  // The exchange empties the stored text, so that it serves one dialog only.
  if (pendingText_) return std::exchange(pendingText_, std::nullopt);
  if (!Blocked() && next_ < events_.size() && events_[next_].kind == InputEventKind::Type)
    return events_[next_++].text;
  return std::nullopt;
}
