#include "graphics/effect_library.h"

#include <algorithm>
#include <string>

#include "archive/plugin_library.h"
#include "graphics/dirty.h"
#include "graphics/effect.h"
#include "shell/engine.h"
#include "shell/error_box.h"

void RunEffectLibrary(Engine& engine, int durationMs, std::string_view text, ScreenRect rect) {
  const int w = engine.screen.width, h = engine.screen.height;
  rect.left = std::clamp(rect.left, 0, w - 1);
  rect.right = std::clamp(rect.right, 0, w - 1);
  rect.top = std::clamp(rect.top, 0, h - 1);
  rect.bottom = std::clamp(rect.bottom, 0, h - 1);
  const EffectSettings& settings = engine.graphics.effects;
  if (settings.speed == 1) durationMs /= 2;
  if (EffectSkipping(engine) && !settings.cut) durationMs /= 8;
  const size_t slash = text.find('/');
  const std::string library(text.substr(0, slash));
  const std::string argument(slash == std::string_view::npos ? "" : text.substr(slash + 1));
  const auto effect = reinterpret_cast<EffectProcedure>(GetPluginProc(engine, library, "Effect"));
  if (!effect) ErrorBox(engine, "エラー", "エフェクトに指定したDLLが不正です");
  GraphicsState& graphics = engine.graphics;
  int32_t edges[4] = {rect.left, rect.top, rect.right, rect.bottom};
  effect(nullptr, nullptr, nullptr, graphics.display.pixels.data(), graphics.scene.pixels.data(),
         edges, argument.c_str(), durationMs);
  CopyRect(graphics.scene, graphics.display, rect);
  engine.platform.Present(graphics.display);
  engine.platform.Sleep(settings.blank);
  ClearDirty(engine);
}
