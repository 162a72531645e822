/*
 * Turns SDL's controller events into pad messages and plays scripted pad messages on a virtual
 * controller. PadDevices keeps the open controllers by instance id and remembers the last stick
 * position and trigger states, so that axis motion gives a message only on a change. PlayScripted
 * does not queue messages: it sets the virtual device, whose SDL events then come back through
 * Translate like those of real hardware. InterfaceKeyEvent stands apart and turns a finished pad
 * message into a keyboard event.
 */
#include "platform/sdl/pad_devices.h"

#include <algorithm>

namespace {

// SDL reports a trigger from 0 to 32767, so this is the first value past half-way.
constexpr int kTriggerPressedAt = 16384;
constexpr int kAxisFull = 32767;

// Buttons without a PadButton, such as the guide button and the stick clicks, give nothing and so
// no message.
std::optional<PadButton> ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
      return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
      return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
      return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadButton::DpadRight;
    default:
      return std::nullopt;
  }
}

// The SDL button of a PadButton, or the trigger's axis.
struct SdlControl {
  bool axis;
  int index;
};

SdlControl SdlControlOf(PadButton button) {
  switch (button) {
    case PadButton::LeftTrigger:
      return {true, SDL_CONTROLLER_AXIS_TRIGGERLEFT};
    case PadButton::RightTrigger:
      return {true, SDL_CONTROLLER_AXIS_TRIGGERRIGHT};
    default:
      break;
  }
  // Searches ButtonOf in reverse, so that the pairs are written down in one place only. A button
  // that ButtonOf does not yield falls through to the invalid index.
  for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
    if (ButtonOf(static_cast<Uint8>(b)) == button) return {false, b};
  return {false, SDL_CONTROLLER_BUTTON_INVALID};
}

// Scales an axis so that 32767 becomes kStickFull. SDL's lowest value is -32768, one step beyond
// the scale, and the clamp keeps its result in range too.
int Thousandths(int axis) {
  return std::clamp(axis * kStickFull / kAxisFull, -kStickFull, kStickFull);
}

// The reverse of Thousandths: kStickFull becomes 32767, -kStickFull becomes -32767 and 0 stays 0.
Sint16 AxisValue(int thousandths) {
  return static_cast<Sint16>(thousandths * kAxisFull / kStickFull);
}

}  // namespace

// A failed start is only remembered: PlayScripted then returns false, and the destructor does not
// quit a subsystem that never started.
PadDevices::PadDevices() {
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

PadDevices::~PadDevices() {
  // The controllers close first, the virtual one among them, while the subsystem that opened them
  // still runs.
  for (auto& [id, controller] : open_) SDL_GameControllerClose(controller);
  if (virtualIndex_) SDL_JoystickDetachVirtual(*virtualIndex_);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void PadDevices::Open(int deviceIndex) {
  // PlayScripted opens the virtual controller itself, and its device-added event asks for it
  // again. SDL counts each open, so a second one would outlast the single close.
  if (open_.contains(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
  if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex))
    open_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = controller;
}

bool PadDevices::Translate(const SDL_Event& event, std::deque<Message>& queue) {
  switch (event.type) {
    // SDL puts a device index in `which` when a controller comes but an instance id when it goes,
    // which is why the removal can look in open_ directly.
    case SDL_CONTROLLERDEVICEADDED:
      Open(event.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = open_.find(event.cdevice.which); it != open_.end()) {
        SDL_GameControllerClose(it->second);
        open_.erase(it);
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (auto button = ButtonOf(event.cbutton.button))
        queue.push_back(Message{
            event.type == SDL_CONTROLLERBUTTONDOWN ? MessageKind::PadDown : MessageKind::PadUp,
            0,
            0,
            static_cast<int>(*button),
            {}});
      return true;
    case SDL_CONTROLLERAXISMOTION:
      TranslateAxis(event.caxis, queue);
      return true;
    default:
      return false;
  }
}

void PadDevices::TranslateAxis(const SDL_ControllerAxisEvent& event, std::deque<Message>& queue) {
  // Reports a trigger only as it crosses the threshold: the values 10000, 20000, 30000, 5000 give
  // one PadDown at 20000 and one PadUp at 5000.
  auto trigger = [&](bool& pressed, PadButton button) {
    const bool now = event.value >= kTriggerPressedAt;
    if (now == pressed) return;
    pressed = now;
    queue.push_back(Message{
        now ? MessageKind::PadDown : MessageKind::PadUp, 0, 0, static_cast<int>(button), {}});
  };
  switch (event.axis) {
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return trigger(leftTrigger_, PadButton::LeftTrigger);
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return trigger(rightTrigger_, PadButton::RightTrigger);
    case SDL_CONTROLLER_AXIS_LEFTX:
    case SDL_CONTROLLER_AXIS_LEFTY: {
      // SDL reports the two axes in separate events while a PadStick message carries both, so the
      // other coordinate is the last one known. A motion too small to change the scaled value
      // gives no message.
      int& coordinate = event.axis == SDL_CONTROLLER_AXIS_LEFTX ? stickX_ : stickY_;
      const int value = Thousandths(event.value);
      if (value == coordinate) return;
      coordinate = value;
      queue.push_back(Message{MessageKind::PadStick, stickX_, stickY_, 0, {}});
      return;
    }
    default:
      return;
  }
}

// The first call attaches and opens the virtual controller; later calls reuse it. Returning true
// means that the device was set, not that a message is queued yet.
bool PadDevices::PlayScripted(const Message& message) {
  if (!started_) return false;
  if (!virtualIndex_) {
    // Scripted input is not the player's: it plays whichever window has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index < 0) return false;
    virtualIndex_ = index;
    // Opened at once: a controller reports its buttons only once it is open.
    Open(index);
    virtual_ = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  }
  // Stays null when the attached device could not be opened. As virtualIndex_ is set by then,
  // later calls end here too instead of attaching another device.
  if (!virtual_) return false;
  if (message.kind == MessageKind::PadStick) {
    SDL_JoystickSetVirtualAxis(virtual_, SDL_CONTROLLER_AXIS_LEFTX, AxisValue(message.x));
    SDL_JoystickSetVirtualAxis(virtual_, SDL_CONTROLLER_AXIS_LEFTY, AxisValue(message.y));
    return true;
  }
  // Checked before the cast below, so that only a number in the range of PadButton is looked up.
  if (message.param < 0 || message.param >= kPadButtonCount) return false;
  const bool down = message.kind == MessageKind::PadDown;
  const SdlControl control = SdlControlOf(static_cast<PadButton>(message.param));
  if (control.axis)
    // The trigger's axis runs from its lowest value at rest to its highest pressed home.
    SDL_JoystickSetVirtualAxis(virtual_, control.index, down ? kAxisFull : SDL_JOYSTICK_AXIS_MIN);
  else
    SDL_JoystickSetVirtualButton(virtual_, control.index, down ? 1 : 0);
  return true;
}

// For example, PadDown with button A for window 7 becomes a key-down of SDLK_RETURN in window 7.
// Stick messages and the remaining buttons give nothing.
std::optional<SDL_Event> InterfaceKeyEvent(const Message& message, Uint32 windowId) {
  if (message.kind != MessageKind::PadDown && message.kind != MessageKind::PadUp)
    return std::nullopt;
  SDL_Keycode key = SDLK_UNKNOWN;
  switch (static_cast<PadButton>(message.param)) {
    case PadButton::A:
      key = SDLK_RETURN;
      break;
    case PadButton::B:
      key = SDLK_ESCAPE;
      break;
    case PadButton::DpadUp:
      key = SDLK_UP;
      break;
    case PadButton::DpadDown:
      key = SDLK_DOWN;
      break;
    case PadButton::DpadLeft:
      key = SDLK_LEFT;
      break;
    case PadButton::DpadRight:
      key = SDLK_RIGHT;
      break;
    default:
      return std::nullopt;
  }
  const bool down = message.kind == MessageKind::PadDown;
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.windowID = windowId;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  return event;
}
