#include "text/text_lifetime.h"

#include "graphics/image_load.h"
#include "shell/engine.h"
#include "text/backlog.h"
#include "text/page.h"

namespace {

constexpr const char* kDefaultCursors[2] = {":l/3,160,2;cursor0.bmp", ":l/3,160,2;cursor1.bmp"};

// The default cursors are optional: a game without the files waits without a cursor.
void LoadDefaultCursors(Engine& engine) {
  bool& silent = engine.graphics.imageLoad.noLoadError;
  const bool wasSilent = silent;
  silent = true;
  for (int i = 0; i < 2; ++i) {
    ClickCursor& cursor = engine.text.wait.cursors[i];
    cursor = ClickCursor{};
    LoadImageSpec(engine, cursor.slot, kDefaultCursors[i]);
  }
  silent = wasSilent;
}

}  // namespace

void ResetTextForGame(Engine& engine) {
  TextState& text = engine.text;
  TextWindow& w = text.window;
  w.defaultFace = kDefaultFaceName;
  w.shadeDistanceGiven = false;
  w.shadeDx = w.shadeDy = 0;
  w.windowChips.clear();
  w.linkRed = w.linkGreen = 255;
  w.linkBlue = 64;
  w.spriteFont = SpriteTextFont{};
  const WaitSettings defaults;
  WaitSettings& wait = text.wait;
  wait.speedValues = defaults.speedValues;
  wait.sliderInUse = false;
  wait.sliderMin = defaults.sliderMin;
  wait.sliderMax = defaults.sliderMax;
  wait.autoEnabled = false;
  wait.clickSkipPage = false;
  wait.clickStrings.clear();
  wait.clickLines = 0;
  wait.clickVoiceAt.clear();
  wait.clickVoicePage.clear();
  wait.waveDemo = false;
  text.linePage = text.linePage2 = false;
  text.linePage2Lines = 0;
}

void AdoptDefaultFace(Engine& engine) {
  TextWindow& w = engine.text.window;
  w.selectedFace = w.defaultFace;
  w.currentFace = w.defaultFace;
}

void ResetTextForRun(Engine& engine) {
  TextState& text = engine.text;
  const TextWindow kept = text.window;
  TextWindow& w = text.window;
  w = TextWindow{};
  w.x2 = engine.screen.width;
  w.y2 = engine.screen.height;
  w.selectedFace = kept.selectedFace;
  w.currentFace = kept.selectedFace;
  w.defaultFace = kept.defaultFace;
  w.shadeDistanceGiven = kept.shadeDistanceGiven;
  w.shadeDx = kept.shadeDx;
  w.shadeDy = kept.shadeDy;
  w.windowChips = kept.windowChips;
  w.linkRed = kept.linkRed;
  w.linkGreen = kept.linkGreen;
  w.linkBlue = kept.linkBlue;
  w.spriteFont = kept.spriteFont;
  TextPage& page = text.page;
  page.textColour = 0xffffff;
  page.links.clear();
  page.pageSkip = page.restInstant = false;
  page.textHidden = false;
  ClearPage(engine);
  FlushBacklog(engine);
  engine.input.skipMode = engine.input.autoMode = false;
  text.wait.autoclickMs = 0;
  text.windowEffect = WindowEffect{};
  text.wait.waitKind = 0;
  LoadDefaultCursors(engine);
}
