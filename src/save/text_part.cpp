// The text subsystem's part of a save: the window and its font settings, the click cursors,
// the window effect, the text modes, ruby and the page's text length.
#include "graphics/graphics_state.h"
#include "graphics/image_load.h"
#include "kernel/engine.h"
#include "save/save_image.h"
#include "save/save_parts.h"
#include "text/page.h"
#include "text/text_state.h"

namespace {

// Used in both directions: WriteTextPart compares the live specs with these, and ReloadCursors
// falls back on them. The comparison is by exact text.
constexpr const char* kDefaultCursors[2] = {":l/3,160,2;cursor0.bmp", ":l/3,160,2;cursor1.bmp"};

// Visits each `setwindow` value beside its saved field.
template <typename Window, typename Saved, typename Copy>
void EachGeometryField(Window& w, Saved& s, Copy copy) {
  // One list serves both saving and loading, with the direction set by the `copy` passed in. A
  // field added here is therefore written and read back alike; the live value always comes first,
  // the saved one second.
  copy(w.originX, s.textLeft);
  copy(w.originY, s.textTop);
  copy(w.charsPerLine, s.charsPerLine);
  copy(w.lines, s.lines);
  copy(w.fontWidth, s.fontWidth);
  copy(w.fontHeight, s.fontHeight);
  copy(w.advanceX, s.advanceX);
  copy(w.advanceY, s.advanceY);
  copy(w.colour, s.colour);
  copy(w.textSpeed, s.textSpeed);
  copy(w.x1, s.left);
  copy(w.y1, s.top);
  copy(w.x2, s.right);
  copy(w.y2, s.bottom);
}

// The saved click cursors, or the default ones when none is named; missing files are skipped
// silently, as at start-up.
void ReloadCursors(Engine& engine, const SaveImage& image) {
  // A reference to the engine's own flag, so setting it affects the loads below. The earlier value
  // is kept and put back, because errors may already have been silenced by the game.
  bool& silent = engine.graphics.game.imageLoad.noLoadError;
  const bool wasSilent = silent;
  silent = true;
  const bool defaults = image.cursorSpecs[0].empty();
  for (int i = 0; i < 2; ++i)
    LoadImageSpec(engine, engine.text.wait.cursors[i].slot,
                  defaults ? std::string(kDefaultCursors[i]) : image.cursorSpecs[i]);
  silent = wasSilent;
}

}  // namespace

// Copies plain values and the specs of the pictures, not their pixels; ReadTextPart loads the
// pictures again from those specs.
void WriteTextPart(const Engine& engine, SaveImage& image) {
  const TextState& text = engine.text;
  const TextWindow& w = text.window;
  image.bold = w.bold;
  image.shadow = w.shadow;
  // Only the length of the page's text is stored here, not the text itself.
  image.pageTextLength = static_cast<int32_t>(text.page.pageRecord.size());
  // The colour is packed as 0xRRGGBB and saved as three numbers: 0x3366ff gives 51, 102 and 255.
  image.red = static_cast<int32_t>((text.page.textColour >> 16) & 0xff);
  image.green = static_cast<int32_t>((text.page.textColour >> 8) & 0xff);
  image.blue = static_cast<int32_t>(text.page.textColour & 0xff);
  for (int i = 0; i < 2; ++i) {
    const ClickCursor& cursor = text.wait.cursors[i];
    // A default cursor is saved as an empty spec, which is how ReloadCursors knows to use the
    // built-in one.
    const bool isDefault = cursor.slot.specText == kDefaultCursors[i];
    image.cursorSpecs[i] = isDefault ? std::string() : cursor.slot.specText;
    image.cursorRelative[i] = cursor.relative;
    image.cursorOffsetX[i] = cursor.offsetX;
    image.cursorOffsetY[i] = cursor.offsetY;
  }
  image.windowEffectType = text.windowEffect.type;
  image.windowEffectDuration = text.windowEffect.durationMs;
  image.windowEffectImage = text.windowEffect.image;
  EachGeometryField(w, image.window, [](const auto& live, int32_t& saved) { saved = live; });
  image.windowImage = w.image.specText;
  image.eraseTextWindowMode = text.page.eraseTextWindow;
  image.textMode = text.page.textMode;
  image.textSpeedChoice = engine.text.choices.textSpeed;
  image.backlogEnabled = text.page.recording;
  image.textWindowErase = text.page.textHidden;
  image.rubyOn = text.page.ruby.on;
  image.rubyWidth = text.page.ruby.width;
  image.rubyHeight = text.page.ruby.height;
  image.rubyFace = text.page.ruby.face;
}

// Restores the plain values first, then reloads the cursor and window pictures, and last empties
// the page. The saved text length is not used here.
void ReadTextPart(Engine& engine, const SaveImage& image) {
  TextState& text = engine.text;
  TextWindow& w = text.window;
  w.bold = image.bold != 0;
  w.shadow = image.shadow != 0;
  // Each channel is masked to 8 bits, so an out-of-range number cannot spill into its neighbour: a
  // green of 256 becomes 0 and leaves red alone.
  text.page.textColour = (static_cast<uint32_t>(image.red & 0xff) << 16) |
                         (static_cast<uint32_t>(image.green & 0xff) << 8) |
                         static_cast<uint32_t>(image.blue & 0xff);
  for (int i = 0; i < 2; ++i) {
    ClickCursor& cursor = text.wait.cursors[i];
    cursor.relative = image.cursorRelative[i] != 0;
    cursor.offsetX = image.cursorOffsetX[i];
    cursor.offsetY = image.cursorOffsetY[i];
  }
  text.windowEffect = {image.windowEffectType, image.windowEffectDuration, image.windowEffectImage};
  // The same field list as in WriteTextPart, now copying from the saved field to the live one.
  EachGeometryField(w, image.window, [](auto& live, const int32_t& saved) { live = saved; });
  text.page.eraseTextWindow = image.eraseTextWindowMode;
  text.page.textMode = image.textMode;
  engine.text.choices.textSpeed = image.textSpeedChoice;
  text.page.recording = image.backlogEnabled != 0;
  text.page.textHidden = image.textWindowErase != 0;
  text.page.ruby.on = image.rubyOn != 0;
  text.page.ruby.width = image.rubyWidth;
  text.page.ruby.height = image.rubyHeight;
  text.page.ruby.face = image.rubyFace;

  ReloadCursors(engine, image);
  // Cleared before the test below, so that a save without a window picture does not keep the
  // present window's spec, which the next snapshot would store. The picture is loaded only when
  // the saved colour is -1; with any other colour the spec stays empty.
  w.image.specText.clear();
  if (!image.windowImage.empty() && image.window.colour == -1)
    LoadImageSpec(engine, w.image, image.windowImage);
  // An empty page in a window that is not shown.
  w.shown = w.drawn = false;
  // The page record and the unsaid text belong to the game being left, so both are emptied before
  // the page is cleared.
  text.page.pageRecord.clear();
  text.page.unsaid.clear();
  ClearPage(engine);
}
