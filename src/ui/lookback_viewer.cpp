// The lookback viewer: shows one committed page at a time in the text window, in the lookback
// colour, with up and down buttons; the wheel, Page Up/Down, the arrow keys and the buttons page
// through the Backlog, a click elsewhere, the right button or Escape close it.
#include "ui/lookback_viewer.h"

#include <optional>

#include "graphics/blend.h"
#include "graphics/dirty.h"
#include "graphics/graphics_state.h"
#include "kernel/engine.h"
#include "kernel/pump.h"
#include "kernel/wait_loop.h"
#include "sound/sound_link.h"
#include "text/backlog.h"
#include "text/output.h"
#include "text/page.h"
#include "text/text_state.h"
#include "text/window_screen.h"
#include "ui/ui_state.h"

namespace {

// The button under the pointer; None also stands for a button that is not offered on the current
// page.
enum class Hover { None, Up, Down };
// Indices into lookback_.buttonImages, so their order must match the way that array is filled. The
// On picture is drawn while the pointer is over the button, the Off picture otherwise.
enum ButtonImage { kUpOn, kUpOff, kDownOn, kDownOff };

// One session of the viewer, good for a single Run. Page 1 is the newest page and higher numbers
// are older. The constructor copies the game's text layer and coverage before anything is drawn,
// and Close moves the copies back, so nothing may use them after that.
class Viewer {
 public:
  explicit Viewer(Engine& engine)
      : engine_(engine),
        w_(engine.text.window),
        lookback_(engine.text.game.lookback),
        keptLayer_(engine.text.page.layer),
        keptCoverage_(engine.text.page.coverage) {}

  // Each pass waits for one decision and then draws the page it leads to. Both ways out go through
  // Close, which is what clears viewerActive and gives the game its page back.
  bool Run() {
    engine_.text.backlog.viewerActive = true;
    HideTextWindow(engine_);
    Show(true);
    for (;;) {
      const std::optional<int> step = NextStep();
      if (!step) return Close(false);
      if (*step == 0) return Close(true);
      // The lower bound must not exceed the upper one for std::clamp, which is why OpenLookback
      // turns an empty backlog away first. With 5 pages, an older step on page 5 gives 6 and is
      // clamped back to 5; the page sound still plays.
      page_ = std::clamp(page_ + (*step > 0 ? 1 : -1), 1, BacklogCount(engine_));
      if (!lookback_.pageSound.empty()) PlayClickSound(engine_, lookback_.pageSound);
      Show(false);
    }
  }

 private:
  bool OlderExists() const { return page_ < BacklogCount(engine_); }
  // Sprites are used only when both numbers are set; with just one of them the viewer falls back
  // to the button images.
  bool UseSprites() const { return lookback_.upSprite >= 0 && lookback_.downSprite >= 0; }
  Sprite& ButtonSprite(bool up) {
    return engine_.graphics.run.sprites.sprites[up ? lookback_.upSprite : lookback_.downSprite];
  }

  // +1 older, -1 newer (closing on the newest page), 0 close, nothing when a reset came.
  std::optional<int> NextStep() {
    static constexpr int kKeys[] = {key::kPageUp, key::kUp, key::kPageDown, key::kDown,
                                    key::kEscape};
    WaitSpec spec = WaitSpec::PlayerClick();
    spec.wheelEnds = true;
    spec.keys = kKeys;
    // The wait ends as soon as the pointer enters or leaves a button, compared with what hover_
    // last recorded.
    spec.until = [this] {
      return HoverAt(engine_.input.pointerX, engine_.input.pointerY) != hover_;
    };
    for (;;) {
      const WaitResult r = Wait(engine_, spec);
      switch (r.end) {
        case WaitEnd::Condition:
          // hover_ must be updated before the next wait, or its condition would hold again at once
          // and the loop would redraw without end.
          hover_ = HoverAt(engine_.input.pointerX, engine_.input.pointerY);
          Show(false);
          continue;
        case WaitEnd::Wheel:
          return r.key > 0 ? Older() : Newer();
        case WaitEnd::Key:
          if (r.key == key::kEscape) return WaitEscapeRelease();
          return r.key == key::kPageUp || r.key == key::kUp ? Older() : Newer();
        case WaitEnd::Click:
          // The position stored with the click decides, not the pointer's present one, which may
          // have moved on since.
          switch (HoverAt(engine_.input.clickX, engine_.input.clickY)) {
            case Hover::Up:
              return Older();
            case Hover::Down:
              return Newer();
            case Hover::None:
              return 0;
          }
          return 0;
        case WaitEnd::RightClick:
          return 0;
        // Every other end counts as a reset: the empty result makes Run close without redrawing
        // the game's page.
        default:
          return std::nullopt;
      }
    }
  }

  // The same page is shown again when there is no older one.
  std::optional<int> Older() const { return 1; }
  // From page 3 this leads to page 2; from page 1 there is nothing newer, so the result 0 closes
  // the viewer.
  std::optional<int> Newer() const { return page_ > 1 ? -1 : 0; }

  // Holds the closing back until the key is up, so that the same press is not still down when the
  // game goes on.
  std::optional<int> WaitEscapeRelease() {
    const WaitSpec spec = WaitSpec::Until([this] { return !KeyDown(engine_, key::kEscape); });
    if (Wait(engine_, spec).end == WaitEnd::Interrupted) return std::nullopt;
    return 0;
  }

  // A button counts only while there is a page in its direction, the same tests Show uses to draw
  // it. Sprites are tested at their own position, button images in the right-hand corners of the
  // text window.
  Hover HoverAt(int x, int y) {
    if (UseSprites()) {
      const auto inside = [&](Sprite& s) {
        return s.visible && HasPicture(s.slot) && x >= s.x && x <= s.x + VisibleWidth(s.slot) - 1 &&
               y >= s.y && y <= s.y + s.slot.surface.height - 1;
      };
      if (OlderExists() && inside(ButtonSprite(true))) return Hover::Up;
      if (page_ > 1 && inside(ButtonSprite(false))) return Hover::Down;
      return Hover::None;
    }
    const SpriteSlot& up = lookback_.buttonImages[kUpOff];
    const SpriteSlot& down = lookback_.buttonImages[kDownOff];
    // The borders themselves are excluded: with x2 at 600 and a picture 20 wide, x from 581 to 599
    // hits.
    if (OlderExists() && HasPicture(up) && x > w_.x2 - VisibleWidth(up) && x < w_.x2 && y > w_.y1 &&
        y < w_.y1 + up.surface.height)
      return Hover::Up;
    if (page_ > 1 && HasPicture(down) && x > w_.x2 - VisibleWidth(down) && x < w_.x2 &&
        y > w_.y2 - down.surface.height && y < w_.y2)
      return Hover::Down;
    return Hover::None;
  }

  void SetButtonSprite(bool up, bool shown, bool hovered) {
    Sprite& s = ButtonSprite(up);
    s.visible = shown ? 1 : 0;
    // Cell 1 is the highlighted look; a sprite with a single cell keeps cell 0 under the pointer.
    s.slot.currentCell = hovered && s.slot.cellCount > 1 ? 1 : 0;
  }

  void DrawButtonImage(ButtonImage image, int x, int y) {
    SpriteSlot& slot = lookback_.buttonImages[image];
    if (!HasPicture(slot)) return;
    BlitSlot(slot, engine_.graphics.run.display, std::nullopt, x, y, engine_.screen.width,
             engine_.screen.height);
  }

  // The order matters: sprite states are set before ShowArea, while the text and the button images
  // come after it so that they lie on top. PresentDisplay comes last, when the picture is
  // complete.
  void Show(bool first) {
    if (UseSprites()) {
      SetButtonSprite(true, OlderExists(), hover_ == Hover::Up);
      SetButtonSprite(false, page_ > 1, hover_ == Hover::Down);
    }
    w_.drawn = true;
    ShowArea(engine_, ScreenArea(engine_), first, ScreenRect{w_.x1, w_.y1, w_.x2 + 2, w_.y2 + 2});
    w_.shown = true;
    int line = 0;
    for (const std::string& text : PageLines(BacklogPage(engine_, page_))) {
      int column = 0;
      const int before = line;
      DrawItemText(engine_, text, column, line, lookback_.colour);
      if (line == before) ++line;
    }
    if (!UseSprites()) {
      if (OlderExists()) {
        // The Off picture gives the position even when the On picture is drawn, so the button
        // stays where HoverAt looks for it.
        const SpriteSlot& up = lookback_.buttonImages[kUpOff];
        DrawButtonImage(hover_ == Hover::Up ? kUpOn : kUpOff, w_.x2 - VisibleWidth(up), w_.y1);
      }
      if (page_ > 1) {
        const SpriteSlot& down = lookback_.buttonImages[kDownOff];
        DrawButtonImage(hover_ == Hover::Down ? kDownOn : kDownOff, w_.x2 - VisibleWidth(down),
                        w_.y2 - down.surface.height);
      }
    }
    PresentDisplay(engine_);
  }

  // The kept layer goes back and the button sprites are hidden before the redraw, which would
  // otherwise show the viewer's leftovers. After a reset only the state is restored and nothing is
  // redrawn.
  bool Close(bool closedByPlayer) {
    engine_.text.backlog.viewerActive = false;
    // The glyphs of the viewer went into the TextLayer as well: the game's page comes back.
    engine_.text.page.layer = std::move(keptLayer_);
    engine_.text.page.coverage = std::move(keptCoverage_);
    if (UseSprites()) {
      SetButtonSprite(true, false, false);
      SetButtonSprite(false, false, false);
    }
    if (!closedByPlayer) return false;
    HideTextWindow(engine_);
    w_.drawn = true;
    ShowArea(engine_, ScreenArea(engine_), true);
    w_.shown = true;
    return true;
  }

  Engine& engine_;
  TextWindow& w_;
  LookbackSettings& lookback_;
  Surface keptLayer_;
  std::vector<uint8_t> keptCoverage_;
  int page_ = 1;
  Hover hover_ = Hover::None;
};

}  // namespace

// An empty backlog leaves the screen and the text window untouched; the player hears the refusal
// sound if one is set.
bool OpenLookback(Engine& engine) {
  if (engine.text.backlog.pages.empty()) {
    const std::string& refused = engine.ui.game.menuSounds.refused;
    if (!refused.empty()) PlayClickSound(engine, refused);
    return false;
  }
  return Viewer(engine).Run();
}
