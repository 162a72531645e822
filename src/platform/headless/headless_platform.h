// The headless platform: no window and no devices. Time is virtual: it starts at 0 and moves
// only when the engine sleeps, so a run is deterministic and takes no real time. Message boxes
// are printed to stdout and answered by scripted input or by their first button; the last
// presented picture is kept for inspection. Audio is pulled as the virtual clock advances.
#pragma once

#include <ostream>
#include <vector>

#include "platform/clock_audio.h"
#include "platform/menu_bar_walk.h"
#include "platform/platform.h"

class HeadlessPlatform : public Platform {
 public:
  // Message boxes are echoed to `out` when it is given.
  explicit HeadlessPlatform(std::ostream* out = nullptr) : out_(out) {}

  uint32_t Ticks() override { return now_; }
  void Sleep(uint32_t ms) override;
  void OpenAudio(AudioPull pull) override;
  void CloseAudio() override { audio_.Close(); }

  void CreateWindow(int width, int height) override;
  void ResizeScreen(int width, int height) override;
  void ShowWindow(bool shown) override { shown_ = shown; }
  void Present(const Surface& display) override { presented_ = display; }
  bool ShowsPassingFrames() override { return everyFrame_; }
  // Draws and presents every frame of a transition, as a window does (for comparisons).
  void DrawEveryFrame(bool on) { everyFrame_ = on; }
  bool SetFullScreen(bool on) override {
    fullScreen_ = on;
    return true;
  }
  void Minimize() override { minimized_ = true; }
  bool HasFocus() override { return true; }
  PointerPosition Pointer() override { return pointer_; }

  struct ShownBox {
    std::string caption, text;
    MessageBoxAnswer answer;
  };
  const std::vector<ShownBox>& ShownBoxes() const { return boxes_; }
  // The names of the dialogs shown, in order.
  const std::vector<std::string>& ShownDialogs() const { return dialogs_; }
  const MenuBarModel& MenuBar() const { return menuBar_; }
  void ShowMenuBar(const MenuBarModel& model) override { menuBar_ = model; }
  // The controller's D-pad, A and B walk the menu bar (see menu_bar_walk.h) until it closes.
  void OpenMenuBar() override;
  const Surface& Presented() const { return presented_; }
  bool WindowShown() const { return shown_; }
  bool FullScreen() const { return fullScreen_; }
  int ScreenWidth() const { return width_; }
  int ScreenHeight() const { return height_; }

 protected:
  void PollDevice(std::deque<Message>&) override {}
  bool DeviceKeyDown(int) override { return false; }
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
  void MovePointer(int x, int y) override { pointer_ = {x, y}; }
  // Controller presses walk the menu bar while it is open.
  bool PlayScriptedPad(const Message& message) override;
  void NoteDialog(const std::string& name);

 private:
  std::ostream* out_;
  uint32_t now_ = 0;
  ClockAudio audio_;
  int width_ = 0, height_ = 0;
  bool shown_ = false, fullScreen_ = false, minimized_ = false, everyFrame_ = false;
  Surface presented_;
  PointerPosition pointer_;
  std::vector<ShownBox> boxes_;
  std::vector<std::string> dialogs_;
  MenuBarModel menuBar_;
  MenuBarWalk menuWalk_;
};
