/*
 * Turns each window message into a change of the input state or a call to the subsystem concerned.
 * Clicks and keys are mostly just recorded in InputState, to be read after this function has
 * returned. Menu commands from the menu, from Alt+Enter and from scripted names all meet in
 * HandleMenuCommand. Some reactions are posted as a new Command message and come back through the
 * same switch. The timer message drives the periodic work.
 */
#include "app/window_proc.h"

#include "app/timer_tick.h"
#include "graphics/graphics_state.h"
#include "kernel/debug.h"
#include "kernel/engine.h"
#include "kernel/exit.h"
#include "kernel/window_requests.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/png.h"
#include "plugin/plugin_state.h"
#include "script/script_state.h"
#include "sound/wave.h"
#include "ui/menu_commands.h"
#include "ui/menu_model.h"
#include "ui/menu_table.h"
#include "ui/mode_label.h"
#include "ui/pad_input.h"
#include "ui/self_voicing.h"

namespace {

// Writes the display as PNG (scripted input and --screenshot); the name is UTF-8.
void SaveScreenshot(Engine& engine, std::string_view utf8Name) {
  // Converted because the engine's file functions take names in Shift-JIS.
  WritePng(ResolveForWriting(Utf8ToSjis(utf8Name)), engine.graphics.run.display);
}

void RecordPointer(InputState& input, const Message& message) {
  input.pointerX = message.x;
  input.pointerY = message.y;
}

// The click has its own position because later mouse moves overwrite the pointer's, and the click
// may be handled only after them.
void RecordClick(InputState& input, const Message& message) {
  RecordPointer(input, message);
  input.clickX = message.x;
  input.clickY = message.y;
}

// A button release while skip or auto mode runs only ends those modes.
bool EndSkipAndAuto(InputState& input) {
  // True tells the caller to drop the release, so the click that stops skipping does not also
  // count as a click in the game.
  if (!input.autoMode && !input.skipMode) return false;
  input.autoMode = false;
  input.skipMode = false;
  return true;
}

// Every character ends skip mode but leaves auto mode alone. For 'n' the skip command is posted,
// not run at once, so it is handled after skipMode was cleared here. Space and Enter count as a
// left click but leave the last click position as it was.
void HandleCharacter(Engine& engine, int character) {
  InputState& input = engine.input;
  input.skipMode = false;
  input.lastKey = character;
  if (character == 'n')
    engine.platform.PostMessage(Message{MessageKind::Command, 0, 0, menu::kSkip, {}});
  else if (character == ' ' || character == '\r')
    input.leftClick = true;
  else if (character == 'd' && engine.script.plainText)
    OpenDebugWindow(engine);
  else if (character == 'v')
    ToggleSelfVoicing(engine);
}

// At y 19 the menu bar shows, at y 20 it is hidden. In a window menuHidden is left alone.
void HandleMouseMove(Engine& engine, const Message& message) {
  InputState& input = engine.input;
  RecordPointer(input, message);
  // In full screen the menu bar shows while the pointer is in the top 20 pixels.
  if (input.fullScreen) input.menuHidden = message.y >= 20;
}

}  // namespace

void WindowProc(Engine& engine, const Message& message) {
  InputState& input = engine.input;
  input.lastMessage = message.kind;
  switch (message.kind) {
    case MessageKind::Character:
      HandleCharacter(engine, message.param);
      break;
    case MessageKind::KeyDown:
      input.lastKeyDown = message.param;
      if (message.param == key::kEnter && engine.platform.KeyDown(key::kAlt))
        HandleMenuCommand(engine, menu::kToggleFullScreen);
      break;
    case MessageKind::KeyUp:
      // Releasing Alt brings the menu bar back without the mouse; the next mouse move decides
      // again by its height.
      if (message.param == key::kAlt && input.fullScreen && input.menuHidden)
        input.menuHidden = false;
      break;
    case MessageKind::MouseMove:
      HandleMouseMove(engine, message);
      break;
    case MessageKind::LeftButtonDown:
      input.leftButtonHeld = true;
      RecordClick(input, message);
      break;
    case MessageKind::RightButtonDown:
      RecordClick(input, message);
      break;
    case MessageKind::LeftButtonUp:
      // Cleared before the early break below, or a release that only ends skip or auto mode would
      // leave the button marked as held.
      input.leftButtonHeld = false;
      if (EndSkipAndAuto(input)) break;
      input.leftClick = true;
      CutClickVoice(engine);
      RecordClick(input, message);
      break;
    case MessageKind::RightButtonUp:
      if (EndSkipAndAuto(input)) break;
      input.rightClick = true;
      RecordClick(input, message);
      break;
    case MessageKind::Wheel:
      // The wheel shares lastKey with typed characters, so the later of the two replaces the
      // earlier.
      input.lastKey = message.param;
      break;
    case MessageKind::Close:
      HandleCloseRequest(engine);
      break;
    case MessageKind::Stop:
      EndAsClosed(engine);
      break;
    case MessageKind::Command:
      HandleMenuCommand(engine, message.param);
      break;
    case MessageKind::MenuByName:
      // Command names are tried first; only when none matches is the menu bar built and the text
      // looked up as an item path. Text that fits neither is ignored.
      if (auto id = MenuCommandId(message.text))
        HandleMenuCommand(engine, *id);
      else if (auto item = MenuItemAtPath(BuildMenuBarModel(engine), message.text))
        HandleMenuCommand(engine, *item);
      break;
    case MessageKind::User:
      input.lastUserMessage = message.param;
      break;
    case MessageKind::Paint:
      // A plug-in drawing into the window itself keeps its picture.
      if (!engine.plugin.run.externalDrawing)
        engine.platform.PresentWhole(engine.graphics.run.display);
      break;
    case MessageKind::Restored:
      if (input.fullScreen) {
        // Cleared before posting, so the command handler already finds the engine out of full
        // screen.
        input.fullScreen = false;
        engine.platform.PostMessage(Message{MessageKind::Command, 0, 0, menu::kFull, {}});
      }
      break;
    case MessageKind::Screenshot:
      SaveScreenshot(engine, message.text);
      break;
    case MessageKind::DebugClosed:
      CloseDebugWindow(engine);
      break;
    case MessageKind::PadDown:
    case MessageKind::PadUp:
    case MessageKind::PadStick:
      HandlePadMessage(engine, message);
      break;
    case MessageKind::Timer:
      // TimerTickHasWork answers only for TimerTick, not for the menu bar and the mode label
      // refreshed here.
      RefreshMenuBar(engine);  // items follow the engine's state (autoclick disables some)
      ShowModeLabel(engine);
      TimerTick(engine);
      break;
  }
}
