/*
 * Merges device events, scripted input, stop signals and the window timer into one message stream
 * for the engine. A take polls the device into the shared queue, lets the feeder add what is due,
 * and reports a timer tick only if the queue is still empty. The dialog calls collect whatever
 * answer, moves or keys the script holds and hand them to the realisation's Device method, which
 * runs the dialog.
 */
#include "platform/platform.h"

#include <algorithm>

#include "platform/stop_signals.h"

namespace {

constexpr uint32_t kScriptedInputPassMs = 10;
// A scripted press held longer than this no longer holds back a dialog's next key.
constexpr uint32_t kLongestDialogPressMs = 10000;

}  // namespace

// The 32-bit count wraps to zero after about 49.7 days.
uint32_t Platform::RealTicks() const {
  const auto elapsed = std::chrono::steady_clock::now() - realStart_;
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void Platform::NoteStopSignal() {
  // stopQueued_ is never reset, so a platform queues one Stop in its lifetime, ahead of everything
  // already waiting.
  if (stopQueued_ || !StopSignalled()) return;
  stopQueued_ = true;
  queue_.push_front(Message{MessageKind::Stop, 0, 0, 0, {}});
}

std::optional<Message> Platform::TakeCloseRequest() {
  PollDevice(queue_);
  NoteStopSignal();
  for (auto it = queue_.begin(); it != queue_.end(); ++it) {
    if (it->kind != MessageKind::Close && it->kind != MessageKind::Stop) continue;
    Message request = std::move(*it);
    queue_.erase(it);
    return request;
  }
  return std::nullopt;
}

bool Platform::TakeMessage(Message& out) {
  return TakeMessage(out, true);
}

bool Platform::TakePendingMessage(Message& out) {
  return TakeMessage(out, false);
}

bool Platform::TakeMessage(Message& out, bool feedScriptedInput) {
  PollDevice(queue_);
  NoteStopSignal();
  const uint32_t now = Ticks();
  std::deque<Message> scripted;
  feeder_.ReleaseKeys(now, scripted);
  // A release the device plays must reach it before the next press does.
  const bool devicePlaysRelease = QueueScripted(scripted);
  // New scripted events start only when nothing waits, so device input goes first and what was fed
  // earlier is taken before more is added.
  if (feedScriptedInput && queue_.empty() && !devicePlaysRelease) {
    feeder_.Feed(now, PlayerWaiting(), scripted);
    QueueScripted(scripted);
  }
  if (!queue_.empty()) {
    out = std::move(queue_.front());
    queue_.pop_front();
    return true;
  }
  // Like the window timer, a tick is only reported when nothing else is waiting; ticks missed
  // while the engine was busy are coalesced into one.
  if (timerPeriod_ && static_cast<int32_t>(now - nextTick_) >= 0) {
    // Stepping by the period keeps ticks on their grid; only when a further tick is already due
    // does the timer restart from now. With a period of 10 and a tick due at 100, a call at 104
    // sets the next to 110, one at 135 sets it to 145.
    nextTick_ += timerPeriod_;
    if (static_cast<int32_t>(now - nextTick_) >= 0) nextTick_ = now + timerPeriod_;
    out = Message{MessageKind::Timer, 0, 0, 1, {}};
    return true;
  }
  return false;
}

bool Platform::QueueScripted(std::deque<Message>& scripted) {
  bool played = false;
  for (Message& m : scripted) {
    const bool pad = m.kind == MessageKind::PadDown || m.kind == MessageKind::PadUp ||
                     m.kind == MessageKind::PadStick;
    if (pad && PlayScriptedPad(m)) {
      // Played pad events are not queued here: they come back through PollDevice, and queueing
      // them too would deliver them twice.
      played = true;
      continue;
    }
    if (m.kind == MessageKind::MouseMove || m.kind == MessageKind::LeftButtonDown ||
        m.kind == MessageKind::RightButtonDown)
      MovePointer(m.x, m.y);
    queue_.push_back(std::move(m));
  }
  scripted.clear();
  return played;
}

bool Platform::RemovePending(MessageKind kind) {
  PollDevice(queue_);
  const auto before = queue_.size();
  std::erase_if(queue_, [kind](const Message& m) { return m.kind == kind; });
  return queue_.size() != before;
}

void Platform::PauseBeforeMessage(uint32_t ms, uint32_t idleMs) {
  // Scripted input comes by the clock, not as device events: look for it at the timer's rate.
  if (feeder_.Pending()) idleMs = std::min(idleMs, kScriptedInputPassMs);
  // With scripted input pending and ms at 10 or more, idleMs is no longer above ms and the plain
  // sleep is taken.
  if (queue_.empty() && idleMs > ms && WaitForDevice(idleMs)) return;
  Sleep(ms);
}

std::optional<uint32_t> Platform::UntilTimerTick() {
  if (!timerPeriod_) return std::nullopt;
  // The signed difference stays right when the tick count wraps, and turns negative for an overdue
  // tick, which is reported as 0.
  const int32_t left = static_cast<int32_t>(nextTick_ - Ticks());
  return left > 0 ? static_cast<uint32_t>(left) : 0u;
}

void Platform::StartTimer(uint32_t periodMs) {
  timerPeriod_ = periodMs;
  nextTick_ = Ticks() + periodMs;
}

bool Platform::KeyDown(int key) {
  // Without the focus, keys held by the script count as up too.
  if (!HasFocus()) return false;
  return DeviceKeyDown(key) || feeder_.KeyHeld(key, Ticks());
}

MessageBoxAnswer Platform::ShowMessageBox(const std::string& caption, const std::string& text,
                                          MessageBoxStyle style, MessageBoxIcon icon) {
  SayInterface(caption + "。" + text);
  std::optional<MessageBoxAnswer> scripted;
  if (auto word = feeder_.TakeAnswer()) scripted = ParseAnswer(*word);
  // A controller's A presses the first button, B the cancelling one.
  else if (auto button = feeder_.TakePadAnswer())
    scripted = *button == PadButton::A ? FirstButton(style) : LastButton(style);
  return DeviceMessageBox(caption, text, style, icon, scripted);
}

std::optional<std::string> Platform::AskText(const std::string& title, const std::string& prompt,
                                             const std::string& initial, bool cancellable,
                                             std::optional<TextEntrySize> size) {
  return DeviceAskText(title, prompt, initial, cancellable, size, feeder_.TakeTypedText());
}

std::vector<int> Platform::RunSliderDialog(const SliderDialog& dialog, const SlidersMoved& moved) {
  std::vector<std::pair<int, int>> scripted;
  // All pending moves are drained first. A move whose name fits no slider is dropped, and if none
  // fits, the controller's keys are gathered instead.
  while (auto move = feeder_.TakeSliderMove()) {
    for (size_t i = 0; i < dialog.sliders.size(); ++i)
      if (dialog.sliders[i].name == move->first)
        scripted.emplace_back(static_cast<int>(i), move->second);
  }
  return DeviceSliderDialog(dialog, moved, scripted,
                            scripted.empty() ? ScriptedDialogKeys() : std::vector<InterfaceKey>());
}

std::vector<InterfaceKey> Platform::ScriptedDialogKeys() {
  std::vector<InterfaceKey> keys;
  for (;;) {
    // The press that opened the dialog is let go in the dialog: that release is the dialog's.
    for (uint32_t waited = 0; feeder_.AwaitsRelease() && waited < kLongestDialogPressMs;
         waited += kScriptedInputPassMs) {
      Sleep(kScriptedInputPassMs);
      std::deque<Message> released;
      feeder_.ReleaseKeys(Ticks(), released);
      QueueScripted(released);
    }
    // A button that stands for no dialog key is consumed and skipped. The wait above, at most 1000
    // passes of 10 ms, starts afresh for each press.
    const std::optional<PadButton> button = feeder_.TakePadPress();
    if (!button) return keys;
    const std::optional<InterfaceKey> key = InterfaceKeyOf(*button);
    if (!key) continue;
    keys.push_back(*key);
    if (key == InterfaceKey::Enter || key == InterfaceKey::Escape) return keys;
  }
}

std::optional<int> Platform::RunChoiceDialog(const ChoiceDialog& dialog) {
  std::optional<int> scripted;
  if (auto entry = feeder_.TakeChoice()) {
    // The last of several equal entries wins; a word that matches none leaves the answer unset.
    for (size_t i = 0; i < dialog.entries.size(); ++i)
      if (dialog.entries[i] == *entry) scripted = static_cast<int>(i);
  }
  return DeviceChoiceDialog(dialog, scripted);
}

void Platform::Speak(const std::string& utf8) {
  // std::endl flushes each line, so the utterances logged so far survive if the process ends
  // abruptly.
  if (speechLog_) *speechLog_ << Ticks() << ' ' << utf8 << std::endl;
  DeviceSpeak(utf8);
}

bool Platform::OpenSpeechLog(const std::string& path) {
  auto log = std::make_shared<std::ofstream>(path, std::ios::binary | std::ios::trunc);
  // A failed open returns before the assignment, so a log already in use stays.
  if (!*log) return false;
  speechLog_ = std::move(log);
  return true;
}

MessageBoxAnswer FirstButton(MessageBoxStyle style) {
  return style == MessageBoxStyle::YesNo ? MessageBoxAnswer::Yes : MessageBoxAnswer::Ok;
}

MessageBoxAnswer LastButton(MessageBoxStyle style) {
  switch (style) {
    case MessageBoxStyle::YesNo:
      return MessageBoxAnswer::No;
    case MessageBoxStyle::OkCancel:
      return MessageBoxAnswer::Cancel;
    case MessageBoxStyle::Ok:
      // A box with a lone OK button has no cancelling one, so OK is both first and last.
      break;
  }
  return MessageBoxAnswer::Ok;
}

std::optional<MessageBoxAnswer> ParseAnswer(const std::string& word) {
  if (word == "yes") return MessageBoxAnswer::Yes;
  if (word == "no") return MessageBoxAnswer::No;
  if (word == "ok") return MessageBoxAnswer::Ok;
  if (word == "cancel") return MessageBoxAnswer::Cancel;
  return std::nullopt;
}
