#include "text/wait.h"

#include <algorithm>
#include <optional>

#include "graphics/blend.h"
#include "graphics/graphics_state.h"
#include "kernel/engine.h"
#include "kernel/pump.h"
#include "kernel/wait_loop.h"
#include "sound/sound_link.h"
#include "text/text_state.h"
#include "text/window_screen.h"

namespace {

// The click cursor on the screen and the display pixels it covers.
class CursorOverlay {
 public:
  CursorOverlay(Engine& engine, ClickCursor& cursor, int x, int y)
      : engine_(engine), cursor_(cursor), x_(x), y_(y) {
    width_ = VisibleWidth(cursor.slot) + 1;
    height_ = cursor.slot.surface.height + 1;
    saved_ = MakeSurface(width_, height_);
    Copy(engine.graphics.run.display, x_, y_, saved_, 0, 0);
    drawn_ = saved_;
  }

  // A recomposition of the scene while the cursor waits (a layer plug-in's timer) paints over
  // it: the pixels that no longer show what the cursor left are the new picture behind it, and
  // the cursor is drawn again on top.
  void Repair() {
    const Surface& display = engine_.graphics.run.display;
    bool repainted = false;
    for (int j = 0; j < height_; ++j)
      for (int i = 0; i < width_; ++i) {
        const int x = x_ + i, y = y_ + j;
        if (x < 0 || y < 0 || x >= display.width || y >= display.height) continue;
        const uint8_t* now = display.Row(y) + 3 * x;
        const uint8_t* left = drawn_.Row(j) + 3 * i;
        if (now[0] == left[0] && now[1] == left[1] && now[2] == left[2]) continue;
        for (Surface* kept : {&saved_, &drawn_}) {
          uint8_t* pixel = kept->Row(j) + 3 * i;
          pixel[0] = now[0], pixel[1] = now[1], pixel[2] = now[2];
        }
        repainted = true;
      }
    if (repainted && shown_) Draw();
  }

  // Steps the animation when its interval has passed and draws the new cell.
  void Animate(uint32_t now) {
    SpriteSlot& slot = cursor_.slot;
    const std::optional<int> interval = Interval();
    if (!interval || static_cast<int64_t>(now) - cursor_.lastChange <= *interval) return;
    int cell = slot.currentCell + slot.animationDirection;
    if (cell >= slot.cellCount || cell < 0) {
      if (slot.animationMode == 1) return;
      if (slot.animationMode == 2) {
        cell = slot.currentCell - slot.animationDirection;
        slot.animationDirection = -slot.animationDirection;
      } else {
        cell = 0;
      }
    }
    slot.currentCell = cell;
    Draw();
    cursor_.lastChange = now;
  }

  void Remove() {
    Restore();
    PresentDisplay(engine_);
  }

  // The engine time of the next step; nothing when the cursor does not animate or has stopped
  // on its last cell.
  std::optional<uint32_t> NextChange() const {
    const SpriteSlot& slot = cursor_.slot;
    const std::optional<int> interval = Interval();
    const int cell = slot.currentCell + slot.animationDirection;
    // This mirrors the stepping in Animate. Without it, a cursor stopped in mode 1 would keep
    // asking for a pass that changes nothing.
    if (!interval || ((cell >= slot.cellCount || cell < 0) && slot.animationMode == 1))
      return std::nullopt;
    return static_cast<uint32_t>(cursor_.lastChange + std::max(*interval, 0) + 1);
  }

 private:
  // How long the current cell stays, in ms; nothing for a single cell.
  std::optional<int> Interval() const {
    const SpriteSlot& slot = cursor_.slot;
    if (slot.cellCount < 2) return std::nullopt;
    // A cell beyond the end of the duration table falls back to cellInterval.
    return slot.cellInterval == kPerCellDurations &&
                   slot.currentCell < static_cast<int>(slot.cellDurations.size())
               ? slot.cellDurations[slot.currentCell]
               : slot.cellInterval;
  }

  // Copies what of a width_ x height_ block at (fx, fy) lies inside both surfaces.
  void Copy(const Surface& from, int fx, int fy, Surface& to, int tx, int ty) {
    for (int j = 0; j < height_; ++j)
      for (int i = 0; i < width_; ++i) {
        const int sx = fx + i, sy = fy + j, dx = tx + i, dy = ty + j;
        if (sx < 0 || sy < 0 || sx >= from.width || sy >= from.height || dx < 0 || dy < 0 ||
            dx >= to.width || dy >= to.height)
          continue;
        const uint8_t* s = from.Row(sy) + 3 * sx;
        uint8_t* d = to.Row(dy) + 3 * dx;
        d[0] = s[0], d[1] = s[1], d[2] = s[2];
      }
  }
  void Restore() { Copy(saved_, 0, 0, engine_.graphics.run.display, x_, y_); }

  // The current cell over the picture behind it, noting what the cursor left on the display.
  void Draw() {
    Restore();
    Surface& display = engine_.graphics.run.display;
    BlitSlot(cursor_.slot, display, ClipRect{x_, y_, x_ + width_ - 2, y_ + height_ - 2}, x_, y_,
             engine_.screen.width, engine_.screen.height);
    Copy(display, x_, y_, drawn_, 0, 0);
    shown_ = true;
    PresentDisplay(engine_);
  }

  Engine& engine_;
  ClickCursor& cursor_;
  int x_, y_, width_, height_;
  Surface saved_;  // the picture behind the cursor
  Surface drawn_;  // the display's pixels as the cursor left them
  bool shown_ = false;
};

}  // namespace

void WritePersistentFilesOfWait(Engine& engine) {
  if (engine.text.hooks.writePersistentFiles) engine.text.hooks.writePersistentFiles(engine);
}

void DiscardClickMessages(Engine& engine) {
  engine.platform.RemovePending(MessageKind::LeftButtonUp);
  engine.platform.RemovePending(MessageKind::Character);
}

int CharacterDelay(const Engine& engine) {
  const int speed = engine.text.window.textSpeed;
  if (speed != -1) return speed;
  return engine.text.game.speedValues[std::clamp(engine.text.choices.textSpeed, 0, 2)];
}

int64_t AutoModeDelay(const Engine& engine) {
  const int autoTime = engine.text.game.autoTime;
  if (autoTime >= 0) return autoTime;
  return -static_cast<int64_t>(engine.text.page.lastTextChars) * autoTime;
}

WaitResult WaitClick(Engine& engine) {
  WaitSettings& wait = engine.text.wait;
  InputState& input = engine.input;
  // Stale clicks are dropped; scripted input starts only once the wait itself runs.
  PumpPendingMessage(engine);
  DiscardClickMessages(engine);
  input.leftClick = input.rightClick = false;
  const bool autoclick = wait.autoclickMs != 0;
  const bool skipKey = SkipKeyDown(engine);
  if (!autoclick && (skipKey || input.skipMode)) {
    wait.waitKind = WaitKind::None;
    return {skipKey ? WaitEnd::SkipKey : WaitEnd::SkipMode};
  }
  if (engine.text.readAloud) engine.text.readAloud(engine);
  if (PlayObserver* observer = engine.kernel.observer)
    observer->PlayerWaitBegins(PlayerWaitKind::Click);
  std::optional<CursorOverlay> cursor;
  if (wait.waitKind != WaitKind::None && HasPicture(wait.cursors[wait.activeCursor].slot))
    cursor.emplace(engine, wait.cursors[wait.activeCursor], wait.cursorX, wait.cursorY);
  const uint32_t start = engine.platform.Ticks();
  // The read history and the global variables are written once the player has been reading
  // this page for a second.
  const uint32_t writeFilesAt = start + 1001;
  bool filesWritten = false;
  WaitSpec spec;
  spec.playerWait = true;
  spec.autoEnds = true;
  if (autoclick) {
    spec.deadline = start + static_cast<uint32_t>(wait.autoclickMs);
  } else {
    spec.clickEnds = spec.skipEnds = true;
    spec.rightClickRoutes = wait.waitKind != WaitKind::None;
  }
  spec.wheelRoutes = wait.waitKind != WaitKind::None;
  spec.eachPass = [&](uint32_t now) {
    if (!filesWritten && static_cast<int32_t>(now - writeFilesAt) >= 0) {
      WritePersistentFilesOfWait(engine);
      filesWritten = true;
    }
    if (cursor) {
      cursor->Repair();
      cursor->Animate(now);
    }
  };
  spec.nextPass = [&]() -> std::optional<uint32_t> {
    std::optional<uint32_t> next = cursor ? cursor->NextChange() : std::nullopt;
    if (!filesWritten && (!next || static_cast<int32_t>(writeFilesAt - *next) < 0))
      next = writeFilesAt;
    return next;
  };
  const WaitResult result = Wait(engine, spec);
  if (!input.skipMode) {
    const std::string& sound = wait.waitKind == WaitKind::Page ? engine.text.game.clickVoicePage
                                                               : engine.text.game.clickVoiceAt;
    if (!sound.empty()) PlayClickSound(engine, sound);
  }
  if (cursor) cursor->Remove();
  wait.waitKind = WaitKind::None;
  return result;
}

void WaitTime(Engine& engine, int ms, bool clickCancels) {
  DiscardClickMessages(engine);
  WaitSpec spec = WaitSpec::Timed(engine.platform.Ticks() + static_cast<uint32_t>(std::max(ms, 0)));
  spec.releaseEnds = spec.skipEnds = clickCancels;
  spec.enterReleaseEnds = true;
  Wait(engine, spec);
}
