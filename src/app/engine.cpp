// The application makes the engine: it connects the work each subsystem does for the kernel and
// for the compositor.
#include "kernel/engine.h"

#include "app/lifetime.h"
#include "app/timer_tick.h"
#include "app/window_proc.h"
#include "graphics/compose.h"
#include "plugin/converters.h"
#include "plugin/effect_plugin.h"
#include "plugin/layers.h"
#include "plugin/plugin_library.h"
#include "save/save_game.h"
#include "save/snapshot.h"
#include "sound/sound_lifetime.h"
#include "sound/sound_link.h"
#include "text/backlog.h"
#include "text/text_layer.h"
#include "text/window_screen.h"
#include "ui/buttons.h"
#include "ui/right_click.h"

Engine::Engine(Platform& platform) : platform(platform) {
  KernelHooks& hooks = shell.hooks;
  hooks.windowProc = WindowProc;
  hooks.wait = WaitOwners{.rightClick = RunRightClickAction,
                          .settlePageStart = SettlePendingSnapshot,
                          .wheelForward = OpenLookback,
                          .voicePlaying = VoicePlaying,
                          .refreshScreen = RefreshScreen,
                          .nextCellChange = NextCellChange,
                          .timerTickHasWork = TimerTickHasWork};
  hooks.plugins = PluginServices{.procedure = GetPluginProc,
                                 .loadPicture = LoadPictureWithPlugin,
                                 .convertSound = ConvertSoundBytes,
                                 .runEffect = RunEffectPlugin};
  hooks.beforeFatalErrorBox = {ErrorSave};
  hooks.afterFatalErrorBox = {StopSoundForExit};
  hooks.restartRun = RestartFromStart;
  graphics.layers.textWindow = TextWindowLayerFunctions();
  graphics.layers.plugins = PluginLayers{DrawPluginLayer};
  graphics.layers.buttonHighlight = ButtonHighlightLayer{DrawButtonHighlight};
}
