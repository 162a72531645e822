// Effect type 99: the transition performed by an effect library.
#include "graphics/effect_library.h"

#include <algorithm>
#include <string>

#include "graphics/dirty.h"
#include "graphics/effect.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "plugin/host_call.h"
#include "plugin/picture_record.h"
#include "plugin/plugin_library.h"

void RunEffectLibrary(Engine& engine, int durationMs, std::string_view text, ScreenRect rect) {
  const int w = engine.screen.width, h = engine.screen.height;
  rect.left = std::clamp(rect.left, 0, w - 1);
  rect.right = std::clamp(rect.right, 0, w - 1);
  rect.top = std::clamp(rect.top, 0, h - 1);
  rect.bottom = std::clamp(rect.bottom, 0, h - 1);
  const GraphicsGameSettings& settings = engine.graphics.game;
  if (engine.graphics.run.effectSpeed == 1) durationMs /= 2;
  if (EffectSkipping(engine) && !settings.effectCut) durationMs /= 8;
  const LibraryAndArgument split = SplitLibraryText(text);
  const auto effect =
      reinterpret_cast<VeskEffectProc>(GetPluginProc(engine, split.library, "Effect"));
  if (!effect) ErrorBox(engine, "エラー", "エフェクトに指定したDLLが不正です");
  GraphicsState& graphics = engine.graphics;
  VeskPicture display = PictureRecord(graphics.display), scene = PictureRecord(graphics.scene);
  const VeskRect edges{rect.left, rect.top, rect.right, rect.bottom};
  CallPlugin(engine, effect, static_cast<void*>(&engine.platform), &display, &scene, display.pixels,
             scene.pixels, &edges, split.argument.c_str(), static_cast<int32_t>(durationMs));
  CopyRect(graphics.scene, graphics.display, rect);
  engine.platform.Present(graphics.display);
  engine.platform.Sleep(settings.effectBlank);
  ClearDirty(engine);
}
