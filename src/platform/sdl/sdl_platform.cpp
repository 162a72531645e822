/*
 * Implements the engine's Platform on SDL: the window, pointer, controllers, sound and dialogs.
 * PollDevice drains SDL's queue: controller events become pad messages, the menu bar may take
 * events of the game window, and Translate turns the rest into messages. While a modal dialog runs
 * its own loop, HandleWhileModal receives the events of other windows instead, so these do not
 * reach the game as input. CreateSdlPlatform starts the SDL subsystems and makes the window, and
 * the platform's destructor stops them once the window and devices are released.
 */
#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <algorithm>

#include "platform/clock_audio.h"
#include "platform/sdl/debug_window.h"
#include "platform/sdl/event_window.h"
#include "platform/sdl/game_pointer.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/key_map.h"
#include "platform/sdl/modal_tool_dialog.h"
#include "platform/sdl/pad_devices.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_message_box.h"
#include "platform/sdl/settings_dialog_window.h"
#include "platform/sdl/speech_service.h"
#include "platform/sdl/taken_keys.h"
#include "platform/sdl/text_entry_dialog.h"
#include "platform/slider_dialog_focus.h"

namespace {

constexpr int kWheelNotch = 120;
constexpr uint32_t kDebugWindowPassMs = 10;
// The window is made at this size before the engine has named its own; CreateWindow then sets the
// real one.
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;
// Bounds the list of pending warps, so that warps whose motion never arrives cannot pile up; the
// oldest is forgotten first.
constexpr size_t kWarpsRemembered = 8;
// Started and stopped with the same set: SDL counts the starts of each subsystem, so the two must
// match.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS;

// Left and right buttons only; the engine has no use for the others.
std::optional<MessageKind> ButtonMessageKind(const SDL_MouseButtonEvent& event) {
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  if (event.button == SDL_BUTTON_LEFT)
    return down ? MessageKind::LeftButtonDown : MessageKind::LeftButtonUp;
  if (event.button == SDL_BUTTON_RIGHT)
    return down ? MessageKind::RightButtonDown : MessageKind::RightButtonUp;
  return std::nullopt;
}

// Expects the SDL subsystems to be running already and stops them itself at the end, so it is made
// only after CreateSdlPlatform has started them. A scripted answer passed to one of the dialog
// methods is used without showing a window.
class SdlPlatform : public Platform {
 public:
  explicit SdlPlatform(std::unique_ptr<GameWindow> window)
      : window_(std::move(window)),
        pointer_(std::make_unique<GamePointer>(window_->Window())),
        pads_(std::make_unique<PadDevices>()) {}
  // The members are released by hand because their own destruction would come after this body,
  // when SDL's subsystems have already been stopped. The window goes last, since the pointer was
  // made from it.
  ~SdlPlatform() override {
    pads_.reset();
    audio_.reset();
    debug_.reset();
    pointer_.reset();
    window_.reset();
    SDL_QuitSubSystem(kSubsystems);
  }

  uint32_t Ticks() override { return SDL_GetTicks(); }
  void Sleep(uint32_t ms) override { SDL_Delay(ms); }
  bool WaitForDevice(uint32_t ms) override {
    // The debug window draws the trace it was given at its own pace.
    if (debug_) ms = std::min(ms, kDebugWindowPassMs);
    // With a null event SDL waits but leaves the event in its queue, where PollDevice finds it.
    // While the debug window is open a wait of 50 ms is cut to 10.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
    return true;
  }
  // Without a device the clock drives the mixer, as it does headless.
  void OpenAudio(AudioPull pull) override {
    // Passed as a copy, because the clock needs the function when no device opens.
    audio_ = SdlAudio::Open(pull);
    if (!audio_) clockAudio_.Open(std::move(pull), Ticks());
  }
  void CloseAudio() override {
    audio_.reset();
    clockAudio_.Close();
  }

  void CreateWindow(int width, int height) override;
  void ResizeScreen(int width, int height) override;
  void ShowWindow(bool shown) override;
  void Present(const Surface& display) override;
  void PresentWhole(const Surface& display) override;
  bool SetFullScreen(bool on) override;
  void SetScreenScaling(ScreenScaling scaling) override { window_->SetScreenScaling(scaling); }
  void Minimize() override;
  bool HasFocus() override;
  PointerPosition Pointer() override;
  void WarpPointer(int x, int y) override;
  void SetPointerImage(const std::string& path) override;

  void UpdateDebugWindow(bool open, const std::string& utf8Trace) override;
  bool DebugStepChecked() override { return debug_ && debug_->StepChecked(); }

 protected:
  void PollDevice(std::deque<Message>& queue) override;
  bool DeviceKeyDown(int key) override;
  MessageBoxAnswer DeviceMessageBox(const std::string& caption, const std::string& text,
                                    MessageBoxStyle style, MessageBoxIcon icon,
                                    std::optional<MessageBoxAnswer> scripted) override;
  std::optional<std::string> DeviceAskText(const std::string& title, const std::string& prompt,
                                           const std::string& initial, bool cancellable,
                                           std::optional<TextEntrySize> size,
                                           std::optional<std::string> scripted) override;
  std::vector<int> DeviceSliderDialog(const SliderDialog& dialog, const SlidersMoved& moved,
                                      const std::vector<std::pair<int, int>>& scripted,
                                      const std::vector<InterfaceKey>& keys) override;
  std::optional<int> DeviceChoiceDialog(const ChoiceDialog& dialog,
                                        std::optional<int> scripted) override;
  void ShowMenuBar(const MenuBarModel& model) override { window_->SetMenuBar(model); }
  void OpenMenuBar() override { window_->OpenMenuBar(); }
  void SetModeLabel(const std::string& utf8) override { window_->SetModeLabel(utf8); }
  bool PlayScriptedPad(const Message& message) override { return pads_->PlayScripted(message); }
  void DeviceSetTitle(const std::string& utf8) override;
  void DeviceSpeak(const std::string& utf8) override { speech_.Say(utf8); }
  // The scripted position is only stored; the real mouse does not move.
  void MovePointer(int x, int y) override { scriptedPointer_ = PointerPosition{x, y}; }

 private:
  void Translate(const SDL_Event& event, std::deque<Message>& queue);
  void TranslateWindowEvent(const SDL_WindowEvent& event, std::deque<Message>& queue);
  void TranslateKey(const SDL_KeyboardEvent& event, std::deque<Message>& queue);
  // Controller messages go to the game, or to the menu bar as keys while it has the keyboard.
  void DeliverPad(std::deque<Message>& pad, std::deque<Message>& queue);
  Message PointerMessage(MessageKind kind, int x, int y);
  // The motion event is the arrival of a warp made before (window units).
  bool WarpArrived(int x, int y);
  // Events that arrive while a modal dialog runs: the game window only repaints.
  void HandleWhileModal(const SDL_Event& event);
  SDL_Window* ShownWindow() const;

  // Must stay declared before pointer_, whose initializer uses the window: members are initialized
  // in the order of their declaration.
  std::unique_ptr<GameWindow> window_;
  std::unique_ptr<GamePointer> pointer_;
  std::unique_ptr<PadDevices> pads_;
  std::unique_ptr<SdlAudio> audio_;
  ClockAudio clockAudio_;
  std::unique_ptr<DebugWindow> debug_;
  // Read by Pointer in place of the mouse until a warp, or a mouse event that becomes a message,
  // clears it.
  std::optional<PointerPosition> scriptedPointer_;
  std::deque<PointerPosition> warps_;  // warps whose motion has not come yet
  // Keys that the menu bar or a message box has used; DeviceKeyDown asks here so that they do not
  // count as held in the game.
  TakenKeys takenKeys_;
  SpeechService speech_;
  bool minimized_ = false;
};

// The window exists from the start (so that a missing display is found at once); creating it
// only gives it its screen size.
void SdlPlatform::CreateWindow(int width, int height) {
  window_->ResizeScreen(width, height);
}

void SdlPlatform::ResizeScreen(int width, int height) {
  window_->ResizeScreen(width, height);
}

void SdlPlatform::ShowWindow(bool shown) {
  if (shown) {
    window_->Show();
  } else {
    SDL_HideWindow(window_->Window());
  }
}

void SdlPlatform::DeviceSetTitle(const std::string& utf8) {
  SDL_SetWindowTitle(window_->Window(), utf8.c_str());
}

void SdlPlatform::Present(const Surface& display) {
  window_->Present(display);
}

void SdlPlatform::PresentWhole(const Surface& display) {
  window_->Present(display, true);
}

bool SdlPlatform::SetFullScreen(bool on) {
  return window_->SetFullScreen(on);
}

void SdlPlatform::Minimize() {
  SDL_MinimizeWindow(window_->Window());
}

bool SdlPlatform::HasFocus() {
  return SDL_GetWindowFlags(window_->Window()) & SDL_WINDOW_INPUT_FOCUS;
}

PointerPosition SdlPlatform::Pointer() {
  if (scriptedPointer_) return *scriptedPointer_;
  // The global position, so that a pointer outside the window reads as outside the screen.
  int x = 0, y = 0, left = 0, top = 0;
  // Both positions are on the desktop, so their difference is relative to the window. A pointer at
  // x 150 with the window's left edge at 200 gives -50, which is left of the window.
  SDL_GetGlobalMouseState(&x, &y);
  SDL_GetWindowPosition(window_->Window(), &left, &top);
  return window_->ToScreen(x - left, y - top);
}

// Window events and a real pointer position follow the warp, as after a move by hand.
void SdlPlatform::WarpPointer(int x, int y) {
  scriptedPointer_.reset();
  // Kept in window units, since motion events arrive in them and WarpArrived compares the
  // coordinates exactly.
  const PointerPosition at = window_->ToWindow(x, y);
  SDL_WarpMouseInWindow(window_->Window(), at.x, at.y);
  if (warps_.size() == kWarpsRemembered) warps_.pop_front();
  warps_.push_back(at);
}

// The motion of a warp comes from the window system later, when the engine has already moved
// on (a second arrow press may have warped again): it is not reported as a move of the
// player's, which would take the pointer back.
bool SdlPlatform::WarpArrived(int x, int y) {
  auto it = std::find_if(warps_.begin(), warps_.end(),
                         [x, y](const PointerPosition& at) { return at.x == x && at.y == y; });
  if (it == warps_.end()) return false;
  // Earlier warps are dropped along with the one that arrived, as motions come in order. With A, B
  // and C pending, the motion of B leaves only C.
  warps_.erase(warps_.begin(), it + 1);
  return true;
}

void SdlPlatform::SetPointerImage(const std::string& path) {
  if (path.empty())
    pointer_->SetArrow();
  else
    pointer_->SetImage(path);
}

void SdlPlatform::UpdateDebugWindow(bool open, const std::string& utf8Trace) {
  if (!open) {
    debug_.reset();
    return;
  }
  // When the window cannot be opened debug_ stays null, and the next call with `open` set tries
  // again.
  if (!debug_) debug_ = DebugWindow::Open();
  if (debug_) debug_->SetTrace(utf8Trace);
}

void SdlPlatform::PollDevice(std::deque<Message>& queue) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // Noted before the event takes one of the ways below, so that keys the menu bar takes are seen
    // here as well.
    takenKeys_.Note(event);
    // Translate also returns true for controller events without a message, such as plugging in, so
    // these end here too.
    if (std::deque<Message> pad; pads_->Translate(event, pad)) {
      DeliverPad(pad, queue);
      continue;
    }
    // The menu bar comes before the game: an event it takes gives no message, and its key is
    // marked as taken so that DeviceKeyDown does not report it either.
    if (EventWindowId(event) == window_->Id() && window_->MenuBarTakes(event)) {
      takenKeys_.Take(event);
      continue;
    }
    Translate(event, queue);
  }
  // Asked for after the loop, when the events and controller keys handled above have had their
  // effect on the menu.
  if (auto chosen = window_->TakeMenuChoice())
    queue.push_back(Message{MessageKind::Command, 0, 0, *chosen, {}});
  if (auto focused = window_->TakeMenuFocusChange()) SayInterface(*focused);
  if (debug_) debug_->DrawIfDue();
  pointer_->Refresh();
  // The clock audio advances only here, so without a sound device the sounds move on as the device
  // is polled.
  clockAudio_.Advance(Ticks());
}

// While the menu bar captures, a message that stands for no key, such as a stick move or the X
// button, is dropped and does not reach the game. The key event made here goes straight to the bar
// and not through SDL's queue.
void SdlPlatform::DeliverPad(std::deque<Message>& pad, std::deque<Message>& queue) {
  for (Message& message : pad) {
    if (!window_->MenuBarCaptures()) {
      queue.push_back(std::move(message));
    } else if (auto key = InterfaceKeyEvent(message, window_->Id())) {
      takenKeys_.Note(*key);
      window_->MenuBarTakes(*key);
    }
  }
}

void SdlPlatform::Translate(const SDL_Event& event, std::deque<Message>& queue) {
  const Uint32 windowId = EventWindowId(event);
  if (debug_ && windowId == debug_->Id()) {
    // Closing is only reported: the window stays until UpdateDebugWindow is called with `open`
    // false.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)
      queue.push_back(Message{MessageKind::DebugClosed, 0, 0, 0, {}});
    else
      debug_->HandleEvent(event);
    return;
  }
  // An id of 0 passes, so that events tied to no window are still translated; those of another
  // window are dropped.
  if (windowId && windowId != window_->Id()) return;
  switch (event.type) {
    case SDL_QUIT:
      queue.push_back(Message{MessageKind::Close, 0, 0, 0, {}});
      break;
    case SDL_WINDOWEVENT:
      TranslateWindowEvent(event.window, queue);
      break;
    case SDL_MOUSEMOTION:
      if (!WarpArrived(event.motion.x, event.motion.y))
        queue.push_back(PointerMessage(MessageKind::MouseMove, event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (auto kind = ButtonMessageKind(event.button))
        queue.push_back(PointerMessage(*kind, event.button.x, event.button.y));
      break;
    case SDL_MOUSEWHEEL: {
      // A flipped wheel reports its direction reversed, so the sign is turned back. Two notches of
      // -1 in one event give -2 and a Wheel message of -240; a purely sideways scroll has y 0 and
      // gives none.
      const int notches =
          event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      if (notches) queue.push_back(Message{MessageKind::Wheel, 0, 0, notches * kWheelNotch, {}});
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      TranslateKey(event.key, queue);
      break;
    case SDL_TEXTINPUT:
      // Single-byte characters only; space comes with its key (see TranslateKey).
      for (const char* c = event.text.text; *c; ++c) {
        const unsigned char byte = static_cast<unsigned char>(*c);
        // SDL's text is UTF-8, where every byte of a longer character is 0x80 or above, so such
        // characters fail the test as a whole: "a" gives 0x61, while the two bytes of "é" give
        // nothing.
        if (byte > ' ' && byte < 0x7f)
          queue.push_back(Message{MessageKind::Character, 0, 0, byte, {}});
      }
      break;
    default:
      break;
  }
}

void SdlPlatform::TranslateWindowEvent(const SDL_WindowEvent& event, std::deque<Message>& queue) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      queue.push_back(Message{MessageKind::Close, 0, 0, 0, {}});
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      window_->Repaint();
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimized_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
      // SDL also sends this event when a maximized window returns to its normal size; only a
      // return from the minimized state is reported.
      if (minimized_) queue.push_back(Message{MessageKind::Restored, 0, 0, 0, {}});
      minimized_ = false;
      break;
    default:
      break;
  }
}

// Key messages carry virtual-key codes. The keys that give a control character (and space,
// which input methods do not always report as text) also give their Character message here,
// unless Alt is held (Alt+Enter is the full-screen switch, not a click).
void SdlPlatform::TranslateKey(const SDL_KeyboardEvent& event, std::deque<Message>& queue) {
  const int virtualKey = VirtualKeyFromSdl(event.keysym.sym);
  // A key without a virtual-key code gives no message at all.
  if (!virtualKey) return;
  const bool down = event.type == SDL_KEYDOWN;
  queue.push_back(Message{down ? MessageKind::KeyDown : MessageKind::KeyUp, 0, 0, virtualKey, {}});
  const int character = KeyCharacter(virtualKey);
  // The Character follows its KeyDown in the queue, and a release gives KeyUp alone.
  if (down && character && !(event.keysym.mod & KMOD_ALT))
    queue.push_back(Message{MessageKind::Character, 0, 0, character, {}});
}

// Takes a position from a mouse event, in window units, and gives it in screen units. Real mouse
// input ends a scripted position here, so that Pointer reads the mouse again.
Message SdlPlatform::PointerMessage(MessageKind kind, int x, int y) {
  scriptedPointer_.reset();
  const PointerPosition at = window_->ToScreen(x, y);
  return Message{kind, at.x, at.y, 0, {}};
}

// One virtual key may stand for several SDL keys, and it is down when one of them is held and not
// taken. The state array is indexed by scancode, so keys the current layout lacks, or that lie
// past its end, are skipped.
bool SdlPlatform::DeviceKeyDown(int key) {
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  for (int32_t sdlKey : SdlKeysOf(key)) {
    const SDL_Scancode scancode = SDL_GetScancodeFromKey(sdlKey);
    if (scancode <= 0 || scancode >= count) continue;
    // Taken comes first so that it is told the current state even of a key that is up; with the
    // operands swapped it would hear of held keys only.
    if (!takenKeys_.Taken(scancode, state[scancode]) && state[scancode]) return true;
  }
  return false;
}

MessageBoxAnswer SdlPlatform::DeviceMessageBox(const std::string& caption, const std::string& text,
                                               MessageBoxStyle style, MessageBoxIcon icon,
                                               std::optional<MessageBoxAnswer> scripted) {
  if (scripted) return *scripted;
  GameWindow* shown = ShownWindow() ? window_.get() : nullptr;
  return ShowSdlMessageBox(
      shown, caption, text, style, icon,
      [this](const SDL_Event& event) { HandleWhileModal(event); },
      [this](const SDL_Event& event) {
        // Marked as taken, so that the Enter or Escape that answers the box is not read by the
        // game as a held key afterwards.
        takenKeys_.Note(event);
        takenKeys_.Take(event);
      });
}

std::optional<std::string> SdlPlatform::DeviceAskText(const std::string& title,
                                                      const std::string& prompt,
                                                      const std::string& initial, bool cancellable,
                                                      std::optional<TextEntrySize> size,
                                                      std::optional<std::string> scripted) {
  if (scripted) return scripted;
  return RunTextEntryDialog(ShownWindow(), title, prompt, initial, cancellable, size,
                            [this](const SDL_Event& event) { HandleWhileModal(event); });
}

std::vector<int> SdlPlatform::DeviceSliderDialog(const SliderDialog& dialog,
                                                 const SlidersMoved& moved,
                                                 const std::vector<std::pair<int, int>>& scripted,
                                                 const std::vector<InterfaceKey>& keys) {
  const auto say = [this](const std::string& utf8) { SayInterface(utf8); };
  // A scripted controller works the dialog as the window would, without showing it.
  if (scripted.empty() && !keys.empty()) return PlayDialogKeys(dialog, moved, keys, say);
  // Starts from the sliders' own values and reports the whole list after each scripted move. From
  // 10 and 20, the moves (1, 50) and (0, 5) report 10, 50 and then 5, 50, which is returned. Each
  // index must name an existing slider. When both are given, these moves win over the keys.
  if (!scripted.empty()) {
    std::vector<int> values;
    for (const DialogSlider& slider : dialog.sliders) values.push_back(slider.value);
    for (auto [index, value] : scripted) {
      values[static_cast<size_t>(index)] = value;
      moved(values);
    }
    return values;
  }
  return RunSliderDialogWindow(
      ShownWindow(), dialog, moved, [this](const SDL_Event& event) { HandleWhileModal(event); },
      say);
}

std::optional<int> SdlPlatform::DeviceChoiceDialog(const ChoiceDialog& dialog,
                                                   std::optional<int> scripted) {
  if (scripted) return scripted;
  return RunChoiceDialogWindow(ShownWindow(), dialog,
                               [this](const SDL_Event& event) { HandleWhileModal(event); });
}

// A dialog answers the controller as it answers the keys its buttons stand for.
void SdlPlatform::HandleWhileModal(const SDL_Event& event) {
  pointer_->Refresh();
  if (std::deque<Message> pad; pads_->Translate(event, pad)) {
    // The key goes back into SDL's queue under the id of the dialog's window, so that the dialog's
    // own loop picks it up as its event. With no tool dialog running the id is 0 and the game
    // window is used, where a box drawn over the game reads its keys.
    const Uint32 dialogId = ModalToolDialogId();
    for (const Message& message : pad)
      if (auto key = InterfaceKeyEvent(message, dialogId ? dialogId : window_->Id()))
        SDL_PushEvent(&*key);
    return;
  }
  if (event.type == SDL_WINDOWEVENT && event.window.windowID == window_->Id() &&
      (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
       event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
    window_->Repaint();
}

// Null while the window is hidden, so that a dialog is not tied to a window nobody sees and a
// message box gets its own.
SDL_Window* SdlPlatform::ShownWindow() const {
  if (!(SDL_GetWindowFlags(window_->Window()) & SDL_WINDOW_SHOWN)) return nullptr;
  return window_->Window();
}

}  // namespace

std::unique_ptr<Platform> CreateSdlPlatform(std::string& error) {
  // Closing the game window is a Close message of its own.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // SIGTERM and SIGINT are the engine's own (platform/stop_signals.h).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The hints are set before this call because SDL decides about its signal handlers while its
  // event subsystem starts.
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    error = std::string("cannot start SDL: ") + SDL_GetError();
    return nullptr;
  }
  auto window = GameWindow::Create(kDefaultWidth, kDefaultHeight, error);
  if (!window) {
    // No platform exists yet whose destructor would stop the subsystems, so a failed window stops
    // them here; GameWindow::Create was given `error` to fill.
    SDL_QuitSubSystem(kSubsystems);
    return nullptr;
  }
  return std::make_unique<SdlPlatform>(std::move(window));
}
