// The application makes the engine: it connects the work each subsystem does for the kernel and
// for the compositor.
#include "kernel/engine.h"

#include "app/command_groups.h"
#include "app/lifetime.h"
#include "app/timer_tick.h"
#include "app/window_proc.h"
#include "archive/archive_state.h"
#include "graphics/compose.h"
#include "graphics/graphics_state.h"
#include "plugin/converters.h"
#include "plugin/effect_plugin.h"
#include "plugin/layers.h"
#include "plugin/plugin_library.h"
#include "plugin/plugin_state.h"
#include "save/persistent.h"
#include "save/read_history.h"
#include "save/save_game.h"
#include "save/save_state.h"
#include "save/slot_menu.h"
#include "save/snapshot.h"
#include "script/error_place.h"
#include "script/script_state.h"
#include "sound/music.h"
#include "sound/sound_lifetime.h"
#include "sound/sound_link.h"
#include "sound/sound_state.h"
#include "sound/voice.h"
#include "text/backlog.h"
#include "text/script_text.h"
#include "text/text_layer.h"
#include "text/text_state.h"
#include "text/traps.h"
#include "text/wait.h"
#include "text/window_screen.h"
#include "ui/buttons.h"
#include "ui/lookback_viewer.h"
#include "ui/right_click.h"
#include "ui/ui_state.h"
#include "ui/window_erase.h"

// Holds the state of every subsystem in one allocation, made by the constructor before the
// engine's own members are set from it. A new subsystem needs a field here and an initialiser in
// the constructor.
struct SubsystemStates {
  ScriptState script;
  TextState text;
  GraphicsState graphics;
  ArchiveState archive;
  SoundState sound;
  UiState ui;
  SaveState save;
  PluginState plugin;
};

// Members are initialised in the order the class declares them, whatever the order written here,
// so states_ has to be declared ahead of the members that read through it. The body runs last and
// can therefore use every member.
Engine::Engine(Platform& platform)
    : states_(std::make_unique<SubsystemStates>()),
      platform(platform),
      script(states_->script),
      text(states_->text),
      graphics(states_->graphics),
      archive(states_->archive),
      sound(states_->sound),
      ui(states_->ui),
      save(states_->save),
      plugin(states_->plugin) {
  // Keeps the address of the table, not a copy, so the table must outlive the engine. This wiring
  // is done once, while GameInit and RestartFromStart run again after resets, so those resets must
  // leave the hooks in place.
  script.commands = &EngineCommandTable();
  // Designated initialisers must follow the order in which ScriptHooks declares its fields, so a
  // new hook goes in at its declared place. The lambdas capture nothing and work on the engine
  // passed to them.
  script.hooks = ScriptHooks{.showText = ShowScriptText,
                             .notePageStart = NoteOrSettlePageStart,
                             .pageStartNote = PendingPageStart,
                             .stopSnapshots = [](Engine& e) { e.save.snapshotOn = false; },
                             .markRead = MarkReadHistory,
                             .checkTraps = CheckTraps,
                             .clearClickTrap = ClearClickTrap,
                             .stopSoundForReset = [](Engine& e) { StopAllSound(e, true); },
                             .stopSoundForProgram = StopSoundForProgram,
                             .voiceShorthand = PlayVoiceShorthandCommand};
  KernelHooks& hooks = kernel.hooks;
  hooks.windowProc = WindowProc;
  // timerTickHasWork is the counterpart of the TimerTick call in WindowProc: it lets a wait sleep
  // through ticks that would do nothing.
  hooks.wait = WaitOwners{.rightClick = RunRightClickAction,
                          .settlePageStart = SettlePendingSnapshot,
                          .wheelForward = OpenLookback,
                          .voicePlaying = VoicePlaying,
                          .autoModeDelay = AutoModeDelay,
                          .eraseWindowWhile = EraseWindowWhile,
                          .refreshScreen = RefreshScreen,
                          .nextCellChange = NextCellChange,
                          .timerTickHasWork = TimerTickHasWork};
  hooks.plugins = PluginServices{.procedure = GetPluginProc,
                                 .loadPicture = LoadPictureWithPlugin,
                                 .convertSound = ConvertSoundBytes,
                                 .runEffect = RunEffectPlugin};
  hooks.errorPlace = ScriptErrorPlace;
  // After a fatal error StopSoundForExit may run here and again in DestroyHandling, so it has to
  // cope with sound that is already stopped.
  hooks.beforeFatalErrorBox = {ErrorSave};
  hooks.afterFatalErrorBox = {StopSoundForExit};
  // The same function that RunGameLoop calls before each Execute, so a restart through the hook
  // also ends at the label "start".
  hooks.restartRun = RestartFromStart;
  text.hooks.writePersistentFiles = WritePersistentFiles;
  ui.hooks.saveOrLoad = SaveOrLoadFromMenu;
  graphics.process.layers.textWindow = TextWindowLayerFunctions();
  graphics.process.layers.plugins = PluginLayers{DrawPluginLayer};
  graphics.process.layers.buttonHighlight = ButtonHighlightLayer{DrawButtonHighlight};
}

// Defaulted here and not in the class, because unique_ptr needs the complete SubsystemStates to
// delete it and that type is defined in this source file.
Engine::~Engine() = default;
