/*
 * Chooses how a rectangle of the scene reaches the window. RunEffect settles the speed and skip
 * rules, finds the player in kEffects and runs it, then for most types copies the finished
 * rectangle to the display Surface and presents it. Library effects branch off early to
 * RunEffectLibrary.
 */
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
  EffectType first, last;  // the types it plays
  void (*play)(const EffectRun&);
  bool presentsAtEnd;  // the rectangle is copied to the display Surface afterwards
};

void PlayNothing(const EffectRun&) {}

using enum EffectType;
// A row covers a run of neighbouring EffectType values, so the enum order matters here; the player
// receives the exact type in EffectRun.
constexpr EffectKind kEffects[] = {
    {Instant, Instant, PlayNothing, true},
    {BlindsLeftToRight, BlindsBottomToTop, RunBlinds, true},
    {CurtainLeftToRight, CurtainBottomToTop, RunCurtain, true},
    {CrossFade, CrossFade, RunCrossFade, true},
    {ScrollRight, ScrollUp, RunScroll, true},
    {RuleWipe, RuleWipe, RunRuleWipe, true},
    {MosaicOut, MosaicOut, RunMosaicOut, false},
    {MosaicIn, MosaicIn, RunMosaicIn, true},
    {SoftRuleWipe, SoftRuleWipe, RunSoftRuleWipe, true},
    {Hold, Hold, RunHold, false},
};

const EffectKind* FindEffect(EffectType type) {
  for (const EffectKind& kind : kEffects)
    if (type >= kind.first && type <= kind.last) return &kind;
  return nullptr;
}

}  // namespace

bool EffectSkipping(Engine& engine) {
  return engine.input.skipMode || SkipKeyDown(engine);
}

void RunEffect(Engine& engine, EffectType type, int durationMs, std::string_view image,
               const ScreenRect* rect) {
  const GraphicsGameSettings& settings = engine.graphics.game;
  const EffectSpeed speed = engine.graphics.saved.effectSpeed;
  const bool skipping = EffectSkipping(engine);
  // effectCut matters only while skipping; the Instant speed applies regardless.
  const bool instant = speed == EffectSpeed::Instant || (settings.effectCut && skipping);
  // Comes before the duration is shortened, so a library receives the full time even while
  // skipping. When instant, a library effect falls through and is shown as Instant.
  if (type == EffectType::Library && !instant) {
    RunEffectLibrary(engine, durationMs, image, rect ? *rect : ScreenArea(engine));
    return;
  }
  if (type == EffectType::Undefined) ErrorBox(engine, "エラー", "未定義のエフェクトを使いました");
  // Returns before ClearDirty, so the marked area stays for a later presentation.
  if (type == EffectType::None) return;
  const ScreenRect area =
      ClipToSurface(rect ? *rect : ScreenArea(engine), engine.screen.width, engine.screen.height);
  ClearDirty(engine);
  // Both reductions can apply: 1000 ms at half speed setting becomes 500, and skipping then makes
  // it 62.
  if (speed == EffectSpeed::Halved) durationMs /= 2;
  if (instant)
    type = EffectType::Instant;
  else if (skipping)
    durationMs /= 8;
  if (area.Width() < 1 || area.Height() < 1) return;
  const EffectKind* kind = FindEffect(type);
  if (!kind)
    ErrorBox(engine, "エラー", "不正なエフェクト番号です。EFFECT命令をチェックしてください。");
  kind->play(EffectRun{engine, type, durationMs, image, area});
  if (!kind->presentsAtEnd) return;
  CopyRect(engine.graphics.run.scene, engine.graphics.run.display, area);
  engine.platform.Present(engine.graphics.run.display);
  // An effect cut to Instant above also goes without this pause.
  if (type != EffectType::Instant) PauseAfterEffect(engine);
}
