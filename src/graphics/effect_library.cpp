// Effect type 99: the transition performed by an effect library.
#include "graphics/effect_library.h"

#include <algorithm>
#include <string>

#include "graphics/dirty.h"
#include "graphics/effect.h"
#include "graphics/effect_frame.h"
#include "graphics/graphics_state.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"

void RunEffectLibrary(Engine& engine, int durationMs, std::string_view text, ScreenRect rect) {
  const int w = engine.screen.width, h = engine.screen.height;
  // Edges are inclusive, so on a 640-pixel screen a right edge of 640 becomes 639.
  rect.left = std::clamp(rect.left, 0, w - 1);
  rect.right = std::clamp(rect.right, 0, w - 1);
  rect.top = std::clamp(rect.top, 0, h - 1);
  rect.bottom = std::clamp(rect.bottom, 0, h - 1);
  const GraphicsGameSettings& settings = engine.graphics.game;
  // The two reductions multiply: 1600 ms becomes 800 at halved speed and 100 when skipping as
  // well. effectCut turns off only the second.
  if (engine.graphics.saved.effectSpeed == EffectSpeed::Halved) durationMs /= 2;
  if (EffectSkipping(engine) && !settings.effectCut) durationMs /= 8;
  if (!engine.kernel.hooks.plugins.runEffect(engine, text, rect, durationMs))
    ErrorBox(engine, "エラー", "エフェクトに指定したDLLが不正です");
  GraphicsState& graphics = engine.graphics;
  // Copied after the library has run, so the display picture holds the new scene before it is
  // presented and the dirty state is cleared.
  CopyRect(graphics.run.scene, graphics.run.display, rect);
  engine.platform.Present(graphics.run.display);
  PauseAfterEffect(engine);
  ClearDirty(engine);
}
