#include "graphics/effect.h"

#include "graphics/dirty.h"
#include "graphics/effect_frame.h"
#include "graphics/effect_library.h"
#include "graphics/graphics_state.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "kernel/pump.h"

namespace {

struct EffectKind {
  int first, last;  // the types it plays
  void (*play)(const EffectRun&);
  bool presentsAtEnd;  // the rectangle is copied to the display Surface afterwards
};

void PlayNothing(const EffectRun&) {}

constexpr EffectKind kEffects[] = {
    {1, 1, PlayNothing, true},     {2, 5, RunBlinds, true},     {6, 9, RunCurtain, true},
    {10, 10, RunCrossFade, true},  {11, 14, RunScroll, true},   {15, 15, RunRuleWipe, true},
    {16, 16, RunMosaicOut, false}, {17, 17, RunMosaicIn, true}, {18, 18, RunSoftRuleWipe, true},
    {90, 90, RunHold, false},
};

const EffectKind* FindEffect(int type) {
  for (const EffectKind& kind : kEffects)
    if (type >= kind.first && type <= kind.last) return &kind;
  return nullptr;
}

}  // namespace

bool EffectSkipping(Engine& engine) {
  return engine.input.skipMode || SkipKeyDown(engine);
}

void RunEffect(Engine& engine, int type, int durationMs, std::string_view image,
               const ScreenRect* rect) {
  const GraphicsGameSettings& settings = engine.graphics.game;
  const int speed = engine.graphics.run.effectSpeed;
  const bool skipping = EffectSkipping(engine);
  const bool instant = speed == 2 || (settings.effectCut && skipping);
  if (type == 99 && !instant) {
    RunEffectLibrary(engine, durationMs, image, rect ? *rect : ScreenArea(engine));
    return;
  }
  if (type == -1) ErrorBox(engine, "エラー", "未定義のエフェクトを使いました");
  if (type == 0) return;
  const ScreenRect area =
      ClipToSurface(rect ? *rect : ScreenArea(engine), engine.screen.width, engine.screen.height);
  ClearDirty(engine);
  if (speed == 1) durationMs /= 2;
  if (instant)
    type = 1;
  else if (skipping)
    durationMs /= 8;
  if (area.Width() < 1 || area.Height() < 1) return;
  const EffectKind* kind = FindEffect(type);
  if (!kind)
    ErrorBox(engine, "エラー", "不正なエフェクト番号です。EFFECT命令をチェックしてください。");
  kind->play(EffectRun{engine, type, durationMs, image, area});
  if (!kind->presentsAtEnd) return;
  CopyRect(engine.graphics.scene, engine.graphics.display, area);
  engine.platform.Present(engine.graphics.display);
  if (type != 1) engine.platform.Sleep(settings.effectBlank);
}
