// Game controllers through SDL's game-controller API: every controller SDL's mapping database
// knows is opened as it is plugged in and closed as it goes. Their events become PadDown, PadUp
// and PadStick messages (the triggers count as pressed past half-way). Scripted controller
// input plays on a virtual controller of its own, so that it arrives the way a real one's does.
#pragma once

#include <SDL.h>

#include <deque>
#include <map>
#include <optional>

#include "platform/message.h"
#include "platform/pad.h"

class PadDevices {
 public:
  PadDevices();
  ~PadDevices();
  PadDevices(const PadDevices&) = delete;
  PadDevices& operator=(const PadDevices&) = delete;

  // Takes a controller event: true when it was one (its messages, if any, appended).
  bool Translate(const SDL_Event& event, std::deque<Message>& queue);
  // Sets the virtual controller as a scripted PadDown, PadUp or PadStick message says; false
  // when it cannot be made (the message is then delivered as it is).
  bool PlayScripted(const Message& message);

 private:
  void Open(int deviceIndex);
  void TranslateAxis(const SDL_ControllerAxisEvent& event, std::deque<Message>& queue);

  bool started_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> open_;
  int stickX_ = 0, stickY_ = 0;
  bool leftTrigger_ = false, rightTrigger_ = false;
  std::optional<int> virtualIndex_;  // the scripted controller's device index, once attached
  SDL_Joystick* virtual_ = nullptr;  // owned by its open controller
};

// The key a controller message stands for in the window's own interface (the menu bar, the
// dialogs): A is Enter, B is Escape, the D-pad the arrow keys. A key-down or key-up event of
// `windowId`, or nothing.
std::optional<SDL_Event> InterfaceKeyEvent(const Message& message, Uint32 windowId);
