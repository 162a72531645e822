// The platform seam: everything the engine needs from the machine, in the engine's own terms.
// Two realisations exist: sdl/ (a real window, devices) and headless/ (virtual clock, scripted
// input, no devices). The engine never asks which one it runs on.
//
// The base class holds what both share: the message queue, the 10 ms window timer, the scripted
// input feeder and the player-wait mark. Realisations supply the clock, the device events and
// the window.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/input_script.h"
#include "platform/interface_key.h"
#include "platform/menu_bar.h"
#include "platform/message.h"
#include "platform/settings_dialog.h"
#include "platform/surface.h"

enum class MessageBoxStyle { Ok, YesNo, OkCancel };
// How the window scales the game screen: chosen by the window's size, by whole steps only, or
// smoothly to fit.
enum class ScreenScaling { Automatic, WholeSteps, Fit };
enum class MessageBoxIcon { None, Error, Question, Information, Warning };
enum class MessageBoxAnswer { Ok, Cancel, Yes, No };

// Fills `frames` stereo frames (interleaved floats, 44,100 Hz) with the mixed output.
using AudioPull = std::function<void(float* out, std::size_t frames)>;

// The pixel sizes a script asks of a text-input dialog.
struct TextEntrySize {
  int width = 0, height = 0;            // the dialog
  int fieldWidth = 0, fieldHeight = 0;  // the entry field
  int buttonLeft = 0;                   // the confirm button's left edge
};

struct PointerPosition {
  int x = 0;
  int y = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Clock: milliseconds since the platform started (virtual time on the headless platform).
  virtual uint32_t Ticks() = 0;
  // Real milliseconds since the platform started, whatever Ticks() counts.
  uint32_t RealTicks() const;
  virtual void Sleep(uint32_t ms) = 0;
  // The pause of a wait before its next message: `ms` when messages are queued or the clock
  // moves only by sleeping; a realisation with devices may instead wait up to `idleMs` for
  // device input, ending as soon as some arrives, so that an idle wait sleeps.
  void PauseBeforeMessage(uint32_t ms, uint32_t idleMs);
  // Milliseconds until the window timer's next tick; nothing when the timer does not run.
  std::optional<uint32_t> UntilTimerTick();

  // Audio output: the device asks `pull` for each block it plays until CloseAudio. Without a
  // device the clock drives the pulls, one frame per 1/44,100 s of elapsed time.
  virtual void OpenAudio(AudioPull pull) = 0;
  virtual void CloseAudio() = 0;

  // The main window. Its client area is the game screen of the given size.
  virtual void CreateWindow(int width, int height) = 0;
  virtual void ResizeScreen(int width, int height) = 0;
  virtual void ShowWindow(bool shown) = 0;
  void SetTitle(const std::string& utf8) {
    title_ = utf8;
    DeviceSetTitle(utf8);
  }
  const std::string& Title() const { return title_; }
  // Shows the display Surface (screen-sized, 24-bit) in the window.
  virtual void Present(const Surface& display) = 0;
  // The same for a paint request: the whole picture is drawn again, also where the window
  // already shows it (a present may otherwise send only what changed).
  virtual void PresentWhole(const Surface& display) { Present(display); }
  // Whether a frame presented and replaced before anything could look at it is seen: a window
  // shows every one; without a window only the last one is kept, so a transition may leave out
  // the frames in between (the time they take and the pictures they leave stay the same).
  virtual bool ShowsPassingFrames() { return true; }
  // The scaling of the game screen in the window (the player's choice in the menu bar).
  virtual void SetScreenScaling(ScreenScaling scaling) { (void)scaling; }
  // Switches between desktop full screen and the window; false when the switch failed.
  virtual bool SetFullScreen(bool on) = 0;
  virtual void Minimize() = 0;
  virtual bool HasFocus() = 0;

  // Takes the next message, if any: device input first, then scripted input, then the timer.
  bool TakeMessage(Message& out);
  // The same without starting the next scripted event: only what is already waiting (a wait
  // that first clears out stale clicks must not swallow the player's next one).
  bool TakePendingMessage(Message& out);
  void PostMessage(Message message) { queue_.push_back(std::move(message)); }
  // Queues the messages, in order, before every message already waiting: what one input
  // stands for is handled before the input that came after it.
  void PostMessagesFirst(std::initializer_list<Message> messages) {
    queue_.insert(queue_.begin(), messages.begin(), messages.end());
  }
  // Takes the first waiting close request (the close button or a stop signal), leaving every
  // other message queued: a busy script looks for these without waiting.
  std::optional<Message> TakeCloseRequest();
  // Removes every waiting message of the kind; true when there was one.
  bool RemovePending(MessageKind kind);
  void StartTimer(uint32_t periodMs);
  void StopTimer() { timerPeriod_ = 0; }

  // Asynchronous key state (virtual-key code), false unless the window has the focus.
  bool KeyDown(int key);
  virtual PointerPosition Pointer() = 0;
  // Moves the mouse pointer to a client-area position.
  virtual void WarpPointer(int x, int y) { MovePointer(x, y); }
  // The pointer's image: a cursor or picture file (hot spot from the file, else its top-left),
  // or the standard arrow for an empty path. Realisations without a pointer ignore it.
  virtual void SetPointerImage(const std::string& path) { (void)path; }

  // A modal message box; texts in UTF-8. A scripted "answer" is used when one is pending.
  MessageBoxAnswer ShowMessageBox(const std::string& caption, const std::string& text,
                                  MessageBoxStyle style, MessageBoxIcon icon);
  // A one-line text-input dialog; nothing when cancelled (when `cancellable`, by the player; in
  // any case when no scripted answer can come). A scripted "type" is used when pending.
  std::optional<std::string> AskText(const std::string& title, const std::string& prompt,
                                     const std::string& initial, bool cancellable = true,
                                     std::optional<TextEntrySize> size = std::nullopt);

  // A modal slider dialog until the player closes it; returns the final values. Scripted
  // "slider" events right after the dialog opens move its sliders, then it closes.
  std::vector<int> RunSliderDialog(const SliderDialog& dialog, const SlidersMoved& moved);
  // A modal choice of one entry; nothing when cancelled. A scripted "choose" answers it.
  std::optional<int> RunChoiceDialog(const ChoiceDialog& dialog);

  // The engine marks the stretches in which it waits for the player (click waits, selections,
  // menus, dialogs); scripted input is delivered there by default. The innermost wait decides:
  // an effect or a pause run from inside a player wait does not take the player's next input.
  bool SetPlayerWaiting(bool waiting) { return std::exchange(playerWaiting_, waiting); }
  bool PlayerWaiting() const { return playerWaiting_; }

  // The debug window: a trace view and a "step" check box. Realisations without one ignore it.
  virtual void UpdateDebugWindow(bool open, const std::string& utf8Trace) {
    (void)open;
    (void)utf8Trace;
  }
  virtual bool DebugStepChecked() { return false; }

  // The menu bar above the game picture; a choice comes back as a Command message with the
  // item's identifier. Realisations without a window ignore it.
  virtual void ShowMenuBar(const MenuBarModel& model) { (void)model; }
  // Moves the keyboard (and the controller) into the menu bar's first menu, as Alt does.
  virtual void OpenMenuBar() {}
  // A small label (UTF-8) in a corner of the window, over the picture but not part of it (the
  // display Surface, screenshots and saves never hold it); empty for none. Realisations without
  // a window ignore it.
  virtual void SetModeLabel(const std::string& utf8) { (void)utf8; }

  // Self-voicing: says the text (UTF-8) at once, cutting what was being said. With a speech
  // log open each utterance is also written there, one a line: the time on the platform's
  // clock, a space, the text.
  void Speak(const std::string& utf8);
  // The window's own interface is said while this is on: message boxes as they open (their
  // caption and text), the menu bar's and the settings dialogs' controls as they get the focus.
  void SpeakInterface(bool on) { speakInterface_ = on; }
  // Opens (truncates) the speech log; false when it cannot be written.
  bool OpenSpeechLog(const std::string& path);

  void SetInput(InputFeeder feeder) { feeder_ = std::move(feeder); }
  InputFeeder& Input() { return feeder_; }

 protected:
  // Moves pending device events into the queue.
  virtual void PollDevice(std::deque<Message>& queue) = 0;
  // Waits up to `ms` for device input and returns true; false (at once) without devices.
  virtual bool WaitForDevice(uint32_t ms) {
    (void)ms;
    return false;
  }
  virtual bool DeviceKeyDown(int key) = 0;
  // `scripted` is the answer scripted input gave, if any; the realisation still reports the box.
  virtual MessageBoxAnswer DeviceMessageBox(const std::string& caption, const std::string& text,
                                            MessageBoxStyle style, MessageBoxIcon icon,
                                            std::optional<MessageBoxAnswer> scripted) = 0;
  virtual std::optional<std::string> DeviceAskText(const std::string& title,
                                                   const std::string& prompt,
                                                   const std::string& initial, bool cancellable,
                                                   std::optional<TextEntrySize> size,
                                                   std::optional<std::string> scripted) = 0;
  // `scripted` holds the (slider index, value) moves scripted input gave; without them, `keys`
  // the keys a scripted controller gave the dialog (possibly none).
  virtual std::vector<int> DeviceSliderDialog(const SliderDialog& dialog, const SlidersMoved& moved,
                                              const std::vector<std::pair<int, int>>& scripted,
                                              const std::vector<InterfaceKey>& keys) = 0;
  virtual std::optional<int> DeviceChoiceDialog(const ChoiceDialog& dialog,
                                                std::optional<int> scripted) = 0;
  virtual void DeviceSetTitle(const std::string& utf8) { (void)utf8; }
  // Says the text on the machine's speech service; realisations without one ignore it.
  virtual void DeviceSpeak(const std::string& utf8) { (void)utf8; }
  // Says a part of the window's own interface, when that is to be said (SpeakInterface).
  void SayInterface(const std::string& utf8) {
    if (speakInterface_) Speak(utf8);
  }
  // Called for scripted pointer events, so that the pointer position follows them.
  virtual void MovePointer(int x, int y) = 0;
  // A scripted controller message (PadDown, PadUp, PadStick): true when the realisation plays
  // it on a controller of its own, whose events then arrive as device input; false to queue it.
  virtual bool PlayScriptedPad(const Message& message) {
    (void)message;
    return false;
  }

 private:
  bool TakeMessage(Message& out, bool feedScriptedInput);
  // Queues what the scripted input gave, as the realisation delivers it; true when the
  // realisation played some of it on its own controller.
  bool QueueScripted(std::deque<Message>& scripted);
  // Queues the Stop message once after a stop signal.
  void NoteStopSignal();
  // The scripted controller's presses that follow, as a dialog's keys, up to the one that
  // closes it; each once the press before it is let go.
  std::vector<InterfaceKey> ScriptedDialogKeys();

  std::deque<Message> queue_;
  InputFeeder feeder_;
  std::chrono::steady_clock::time_point realStart_ = std::chrono::steady_clock::now();
  bool stopQueued_ = false;
  std::string title_;
  std::shared_ptr<std::ofstream> speechLog_;
  bool speakInterface_ = false;
  uint32_t timerPeriod_ = 0;
  uint32_t nextTick_ = 0;
  bool playerWaiting_ = false;
};

// Marks a wait for the lifetime of the guard as one for the player or not, and restores what the
// enclosing wait was when it ends.
class PlayerWait {
 public:
  explicit PlayerWait(Platform& platform, bool forPlayer = true)
      : platform_(platform), enclosing_(platform.SetPlayerWaiting(forPlayer)) {}
  ~PlayerWait() { platform_.SetPlayerWaiting(enclosing_); }
  PlayerWait(const PlayerWait&) = delete;
  PlayerWait& operator=(const PlayerWait&) = delete;

 private:
  Platform& platform_;
  bool enclosing_;
};

// The first button of a message box of the given style (what Enter would choose).
MessageBoxAnswer FirstButton(MessageBoxStyle style);
// The last, cancelling button of a message box of the given style (what Escape would choose).
MessageBoxAnswer LastButton(MessageBoxStyle style);
std::optional<MessageBoxAnswer> ParseAnswer(const std::string& word);
