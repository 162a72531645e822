// The plugin subsystem's rows of the command table: one-shot plug-ins and layer plug-ins.
#include <algorithm>
#include <cstring>

#include "graphics/dirty.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "plugin/host_call.h"
#include "plugin/plugin_commands.h"
#include "plugin/plugin_library.h"
#include "plugin/plugin_state.h"
#include "script/lexer.h"
#include "script/script_state.h"

namespace {

// The return register as the plug-in sees it: the value and a 256-byte text buffer, copied
// back after the call (the text ends at the buffer's last byte at the latest).
template <typename Call>
int32_t CallWithReturnRegister(Engine& engine, Call call) {
  ScriptState& script = engine.script;
  char text[VESK_RETURN_TEXT_SIZE] = {};
  // At most 255 bytes of a 256-byte buffer are copied; the zeroed rest ends the text.
  std::memcpy(text, script.returnText.data(), std::min(script.returnText.size(), sizeof text - 1));
  // The plug-in writes the number straight into the script's register, while the text goes through
  // the local buffer. An exception held during the call is rethrown here, and the text is then not
  // copied back.
  const int32_t result = call(&script.returnValue, text);
  // The assignment below reads up to a NUL, which a plug-in that filled the whole buffer would not
  // have left.
  text[sizeof text - 1] = '\0';
  script.returnText = text;
  return result;
}

void ExecDll(Engine& engine) {
  std::string text;
  ReadString(engine, text);
  const LibraryAndArgument split = SplitLibraryText(text);
  // The cast is unchecked: the signature must match what the plug-in was built with.
  const auto main =
      reinterpret_cast<VeskPlugInMainProc>(GetPluginProc(engine, split.library, "VeskPlugInMain"));
  if (!main) ErrorBox(engine, "エラー", "exec_dllへのDLL指定が不正です");
  engine.plugin.run.externalDrawing = true;
  const int32_t result = CallWithReturnRegister(engine, [&](int32_t* value, char* buffer) {
    return CallPlugin(engine, main, static_cast<void*>(&engine),
                      static_cast<void*>(&engine.platform), split.argument.c_str(), value, buffer);
  });
  engine.plugin.run.externalDrawing = false;
  // Only a result of exactly 1 asks for a repaint, and it is posted as a message rather than drawn
  // here.
  if (result == 1) engine.platform.PostMessage(Message{MessageKind::Paint, 0, 0, 0, {}});
}

template <typename Proc>
Proc LayerProc(Engine& engine, const std::string& library, const char* name) {
  return reinterpret_cast<Proc>(GetPluginProc(engine, library, name));
}

// Arguments are read in script order: layer number, interval, then the library text. This only
// fills the slot; none of the library's layer functions is called here.
void SetLayer(Engine& engine) {
  const int layer = ReadNumber(engine);
  // The number indexes the layer array, so it must lie in 0 to kLayerCount - 1 before the slot is
  // taken.
  if (layer < 0 || layer >= kLayerCount) ErrorBox(engine, "エラー", "レイヤ番号が不正です");
  LayerSlot& slot = engine.plugin.game.layers[layer];
  ExpectComma(engine);
  slot.interval = ReadNumber(engine);
  ExpectComma(engine);
  std::string text;
  ReadString(engine, text);
  const LibraryAndArgument split = SplitLibraryText(text);
  slot.argument = split.argument;
  // All five entries are overwritten, a missing function giving null, so none from an earlier
  // library stays in the slot. Code that uses a slot has to test the entry first, as LayerMessage
  // does.
  slot.initialize = LayerProc<VeskLayerInitializeProc>(engine, split.library, "Initialize");
  slot.finalize = LayerProc<VeskLayerFinalizeProc>(engine, split.library, "Finalize");
  slot.draw = LayerProc<VeskLayerDrawProc>(engine, split.library, "Draw");
  slot.timer = LayerProc<VeskLayerTimerProc>(engine, split.library, "Timer");
  slot.message = LayerProc<VeskLayerMessageProc>(engine, split.library, "Message");
}

void LayerMessage(Engine& engine) {
  const int layer = ReadNumber(engine);
  ExpectComma(engine);
  std::string message;
  ReadString(engine, message);
  // A layer number out of range becomes a null function, so it ends in the same error box as a
  // layer whose library has no Message.
  const VeskLayerMessageProc proc =
      layer >= 0 && layer < kLayerCount ? engine.plugin.game.layers[layer].message : nullptr;
  if (!proc) ErrorBox(engine, "エラー", "そのレイヤにはメッセージ関数がありません。");
  const int32_t result = CallWithReturnRegister(engine, [&](int32_t* value, char* buffer) {
    return CallPlugin(engine, proc, message.c_str(), value, buffer);
  });
  // Any nonzero result marks the screen for redrawing, unlike exec_dll, which looks for 1.
  if (result != 0) MarkScreenDirty(engine);
}

// The last column has one letter for each argument the handler reads: n for ReadNumber, s for
// ReadString. The two must be changed together.
constexpr CommandRow kRows[] = {
    {"exec_dll", false, ExecDll, "s"},
    {"setlayer", true, SetLayer, "nns"},
    {"layermessage", false, LayerMessage, "ns"},
};

}  // namespace

// The span points at a static table, so it stays valid for the whole run.
std::span<const CommandRow> PluginCommands() {
  return kRows;
}
