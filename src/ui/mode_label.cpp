/*
 * Names the running mode for the window's label; skip wins over auto.
 */
#include "ui/mode_label.h"

#include "kernel/engine.h"

std::string ModeLabel(const Engine& engine) {
  if (engine.input.skipMode) return "スキップ";
  if (engine.input.autoMode) return "オート";
  return {};
}

void ShowModeLabel(Engine& engine) {
  engine.platform.SetModeLabel(ModeLabel(engine));
}
