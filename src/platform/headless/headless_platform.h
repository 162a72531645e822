// The headless platform: no window and no devices. Time is virtual: it starts at 0 and moves
// only when the engine sleeps, so a run is deterministic and takes no real time. Message boxes
// are printed to stdout and answered by scripted input or by their first button; the last
// presented picture is kept for inspection. Audio is pulled as the virtual clock advances.
#pragma once

#include <ostream>
#include <vector>

#include "platform/platform.h"

class HeadlessPlatform : public Platform {
 public:
  // Message boxes are echoed to `out` when it is given.
  explicit HeadlessPlatform(std::ostream* out = nullptr) : out_(out) {}

  uint32_t Ticks() override { return now_; }
  void Sleep(uint32_t ms) override;
  void OpenAudio(AudioPull pull) override;
  void CloseAudio() override { pull_ = nullptr; }

  void CreateWindow(int width, int height) override;
  void ResizeScreen(int width, int height) override;
  void ShowWindow(bool shown) override { shown_ = shown; }
  void Present(const Surface& display) override { presented_ = display; }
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
                                           const std::string& initial,
                                           std::optional<std::string> scripted) override;
  void MovePointer(int x, int y) override { pointer_ = {x, y}; }

 private:
  std::ostream* out_;
  uint32_t now_ = 0;
  AudioPull pull_;
  uint64_t pulledFrames_ = 0;  // frames handed out since the audio opened, counted from time 0
  int width_ = 0, height_ = 0;
  bool shown_ = false, fullScreen_ = false, minimized_ = false;
  Surface presented_;
  PointerPosition pointer_;
  std::vector<ShownBox> boxes_;
};
