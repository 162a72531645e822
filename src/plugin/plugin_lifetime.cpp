/*
 * Replaces the game or run plug-in state with defaults, keeping loaded libraries.
 */
#include "plugin/plugin_lifetime.h"

#include "kernel/engine.h"
#include "plugin/plugin_state.h"

void ResetPluginsForGame(Engine& engine) {
  engine.plugin.game = {};
}

void ResetPluginsForRun(Engine& engine) {
  engine.plugin.run = {};
}
