/*
 * Looks up a library's effect function and calls it with the display and the scene as picture
 * records, returning when the effect has ended.
 */
#include "plugin/effect_plugin.h"

#include "graphics/graphics_state.h"
#include "kernel/engine.h"
#include "plugin/host_call.h"
#include "plugin/picture_record.h"
#include "plugin/plugin_library.h"

bool RunEffectPlugin(Engine& engine, std::string_view text, const ScreenRect& rect,
                     int durationMs) {
  const LibraryAndArgument split = SplitLibraryText(text);
  const auto effect =
      reinterpret_cast<VeskEffectProc>(GetPluginProc(engine, split.library, "Effect"));
  if (!effect) return false;
  GraphicsState& graphics = engine.graphics;
  VeskPicture display = PictureRecord(graphics.run.display),
              scene = PictureRecord(graphics.run.scene);
  const VeskRect edges{rect.left, rect.top, rect.right, rect.bottom};
  // The records, edges and argument are locals, so their pointers hold only during this call. What
  // Effect returns is not used.
  CallPlugin(engine, effect, static_cast<void*>(&engine.platform), &display, &scene, display.pixels,
             scene.pixels, &edges, split.argument.c_str(), static_cast<int32_t>(durationMs));
  return true;
}
