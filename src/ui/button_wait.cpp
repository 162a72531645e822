/*
 * Runs the waits in which a script stops until the player picks a button or a text link. For
 * buttons, a ButtonWait object first brings messages, modes and highlight into a known state, then
 * stays in Wait while its callback Pass follows the pointer. Pass ends the wait by filling
 * result_, which the wait's condition watches; clicks, keys, wheel and deadline come back as end
 * codes that Loop turns into script values. Finish and TimedOut record the elapsed time in the
 * shared run state. The link wait is simpler: it searches the page's links and keeps its highlight
 * in a local variable.
 */
#include "ui/button_wait.h"

#include <optional>
#include <vector>

#include "graphics/compose.h"
#include "graphics/dirty.h"
#include "graphics/graphics_state.h"
#include "kernel/engine.h"
#include "kernel/pump.h"
#include "kernel/wait_loop.h"
#include "sound/sound_link.h"
#include "text/backlog.h"
#include "text/page.h"
#include "text/text_state.h"
#include "text/wait.h"
#include "text/window_screen.h"
#include "ui/buttons.h"
#include "ui/pad_input.h"
#include "ui/pointer_move.h"

namespace {

constexpr int kKeyC = 0x43, kKeyX = 0x58, kKeyZ = 0x5a;
// Also the longest time WaitKeyRelease waits for a key to come up.
constexpr uint32_t kArrowRepeatMs = 125;

// A key the wait reports, with the value it returns and when it is asked for.
struct KeyReturn {
  int key;
  int value;
  bool (*wanted)(const Engine&);
};

const KeyCaptures& Captures(const Engine& e) {
  return e.ui.run.settings.keys;
}

bool EscSpcWanted(const Engine& e) {
  return e.ui.game.useEscSpc;
}

// In the order the wait tests them.
const std::vector<KeyReturn>& KeyReturns() {
  // Built once, on first use. The conditions take the engine as an argument, so the table itself
  // holds no settings and serves every wait.
  static const std::vector<KeyReturn> table = [] {
    std::vector<KeyReturn> t = {
        {key::kPageUp, -12, [](const Engine& e) { return Captures(e).pageUp || Captures(e).page; }},
        {key::kPageDown, -13, [](const Engine& e) { return Captures(e).page; }},
        {key::kInsert, -50, [](const Engine& e) { return Captures(e).insert; }},
        {kKeyZ, -51, [](const Engine& e) { return Captures(e).zxc; }},
        {kKeyX, -52, [](const Engine& e) { return Captures(e).zxc; }},
        {kKeyC, -53, [](const Engine& e) { return Captures(e).zxc; }},
        {key::kEnter, -19, [](const Engine& e) { return Captures(e).enter; }},
        {key::kTab, -20, [](const Engine& e) { return Captures(e).tab; }},
    };
    // F1 to F12 return -21 to -32; this relies on their key codes being consecutive.
    for (int f = 0; f < 12; ++f)
      t.push_back({key::kF1 + f, -21 - f, [](const Engine& e) { return Captures(e).function; }});
    const int arrows[] = {key::kUp, key::kRight, key::kDown, key::kLeft};
    // Up, Right, Down and Left return -40, -41, -42 and -43.
    for (int i = 0; i < 4; ++i)
      t.push_back({arrows[i], -40 - i, [](const Engine& e) { return Captures(e).cursor; }});
    // When space counts as a click it must not be reported as a key as well.
    t.push_back({key::kSpace, -11, [](const Engine& e) {
                   return EscSpcWanted(e) && !e.ui.run.settings.spaceIsClick;
                 }});
    t.push_back({key::kEscape, -10, EscSpcWanted});
    return t;
  }();
  return table;
}

// Does not ask whether the key is wanted, because the wait only listens for keys that passed that
// test at its start.
int KeyValue(int key) {
  for (const KeyReturn& r : KeyReturns())
    if (r.key == key) return r.value;
  return 0;
}

// Waits until the key is let go, at most 125 ms, and drops the characters it typed.
void WaitKeyRelease(Engine& engine, int key) {
  WaitSpec spec = WaitSpec::Timed(engine.platform.Ticks() + kArrowRepeatMs);
  spec.until = [&engine, key] { return !KeyDown(engine, key); };
  Wait(engine, spec);
  while (engine.platform.RemovePending(MessageKind::Character)) {
  }
}

// Serves a single wait: its flags and start values are not reset for a second Run. Whether the
// page is cleaned at the end is decided in the constructor, from the buttons defined at that time.
class ButtonWait {
 public:
  ButtonWait(Engine& engine, ButtonWaitMode mode)
      : engine_(engine),
        mode_(mode),
        settings_(engine.ui.run.settings),
        textMode_(mode == ButtonWaitMode::TextButton),
        cleansPage_(mode != ButtonWaitMode::SelectButton && HasTextButtons(engine)) {}

  int Run() {
    // An early result leaves before the observer is told and before the clock starts.
    if (std::optional<int> early = Prepare()) return *early;
    if (PlayObserver* observer = engine_.kernel.observer)
      observer->PlayerWaitBegins(PlayerWaitKind::Buttons);
    start_ = engine_.platform.Ticks();
    // Taken after Prepare, which may switch skip mode off. An earlier value would differ from the
    // mode in the first Pass, and with getskipoff the wait would end at once with -60.
    startSkip_ = engine_.input.skipMode;
    startAuto_ = engine_.input.autoMode;
    for (const KeyReturn& r : KeyReturns())
      if (r.wanted(engine_)) keys_.push_back(r.key);
    const int value = Loop();
    // Only the index is dropped and nothing is redrawn, so the chosen button keeps its highlighted
    // look on the screen.
    DropHighlight(engine_);
    return value;
  }

 private:
  std::optional<int> Prepare() {
    Engine& e = engine_;
    if (!e.ui.game.noWindowErase && mode_ == ButtonWaitMode::Plain) HideTextWindow(e);
    // Text mode keeps skip mode, because TextModeEnds below has to see it.
    if (!textMode_) e.input.skipMode = false;
    if (mode_ == ButtonWaitMode::SelectButton) e.platform.RemovePending(MessageKind::Command);
    if (textMode_) {
      // Both kinds of release are taken, whichever is waiting.
      const bool left = e.platform.RemovePending(MessageKind::LeftButtonUp);
      const bool right = e.platform.RemovePending(MessageKind::RightButtonUp);
      if (left || right) e.input.skipMode = e.input.autoMode = false;
    }
    // Clicks made before the wait must not answer it.
    DiscardClickMessages(e);
    while (e.platform.RemovePending(MessageKind::RightButtonUp)) {
    }
    e.input.leftClick = e.input.rightClick = false;
    // A neutral value: a button-down left from earlier would end a btndown wait in its first pass,
    // and a button-up would make ClickedNumber use an old click position.
    e.input.lastMessage = MessageKind::Timer;
    // Comes before the sprites are reset and shown, since drawing the highlight layer reads this
    // index.
    DropHighlight(e);
    ResetButtonSprites(e);
    if (textMode_ && TextModeEnds()) return 0;
    DrawTextButtons(e, e.ui.game.selectOff);
    if (!e.ui.game.modeKanade) {
      // Posts a move to where the pointer already is, so that a button under a resting pointer can
      // light up without the player moving it.
      const PointerPosition p = e.platform.Pointer();
      e.platform.PostMessage(Message{MessageKind::MouseMove, p.x, p.y, 0, {}});
    }
    return std::nullopt;
  }

  bool TextModeEnds() { return engine_.input.skipMode || SkipKeyDown(engine_); }

  WaitSpec Spec() {
    WaitSpec spec = WaitSpec::PlayerClick();
    spec.wheelEnds = engine_.ui.game.useWheel;
    spec.skipEnds = spec.autoEnds = textMode_;
    spec.keys = keys_;
    // A negative timeout sets no deadline, while 0 ends the wait almost at once.
    if (settings_.timeoutMs >= 0)
      spec.deadline = start_ + static_cast<uint32_t>(settings_.timeoutMs) + 1;
    // The callbacks capture this object, so the spec must not outlive it.
    spec.until = [this] { return result_.has_value(); };
    spec.eachPass = [this](uint32_t now) { Pass(now); };
    return spec;
  }

  int Loop() {
    // One spec serves all rounds. Its deadline is an absolute time, so a key that does not end the
    // wait does not prolong it.
    const WaitSpec spec = Spec();
    for (;;) {
      const WaitResult r = Wait(engine_, spec);
      switch (r.end) {
        case WaitEnd::Condition:
          return Finish(*result_);
        case WaitEnd::Deadline:
          return TimedOut();
        case WaitEnd::Click:
          return Finish(ClickedNumber());
        case WaitEnd::RightClick:
          return Finish(-1);
        case WaitEnd::Wheel:
          return Finish(r.key > 0 ? -2 : -3);
        case WaitEnd::Key:
          if (std::optional<int> value = KeyEnd(r.key)) return *value;
          break;
        default:
          return 0;  // skip, auto or a reset
      }
    }
  }

  // The value of a key end, or nothing when the wait goes on.
  std::optional<int> KeyEnd(int key) {
    // An Enter still held from before the wait does not count; some pass must first have seen the
    // key up.
    if (key == key::kEnter && !enterSeenUp_) return std::nullopt;
    // With escoutcursor, Escape on a highlighted button moves the pointer to the given point and
    // the wait goes on. With no button highlighted, Escape returns -10.
    if (key == key::kEscape && settings_.escPointer && engine_.ui.run.highlight >= 0) {
      MovePointerTo(engine_, settings_.escX, settings_.escY);
      return std::nullopt;
    }
    // Otherwise the same key press could still be down when the script starts its next wait.
    WaitKeyRelease(engine_, key);
    return KeyValue(key);
  }

  int ClickedNumber() {
    const InputState& input = engine_.input;
    // A mouse click counts at the position of its release, which may differ from where the last
    // pass saw the pointer. Other clicks take the current highlight.
    if (input.lastMessage == MessageKind::LeftButtonUp)
      SetHighlight(engine_, ButtonAt(engine_, input.clickX, input.clickY));
    return HighlightedNumber();
  }

  int HighlightedNumber() const {
    const int index = engine_.ui.run.highlight;
    return index >= 0 ? engine_.ui.saved.buttons[index].number : 0;
  }

  int Finish(int value) {
    // The unsigned difference stays right when the tick counter wraps around.
    engine_.ui.run.elapsedMs = static_cast<int>(engine_.platform.Ticks() - start_);
    // For -4 LeaveArea has already committed and cleared the page.
    if (cleansPage_ && value != -4) {
      CommitPage(engine_);
      ClearPage(engine_);
    }
    return value;
  }

  int TimedOut() {
    if (settings_.timeoutWaitsVoice && VoicePlaying(engine_)) {
      Wait(engine_, WaitSpec::Until([this] { return !VoicePlaying(engine_); }));
    }
    WritePersistentFilesOfWait(engine_);
    // Reports the time that was set, not the longer one that waiting for the voice may have taken.
    engine_.ui.run.elapsedMs = settings_.timeoutMs;
    // With the wheel in use -2 already means a wheel turn, so the timeout gets its own value.
    return engine_.ui.game.useWheel ? -5 : -2;
  }

  bool OutsideArea(int y) const {
    // The sign picks the side: 400 puts y below 400 outside, -400 puts y above 400 outside, and 0
    // sets no limit.
    const int limit = settings_.areaLimit;
    return (limit > 0 && y < limit) || (limit < 0 && y > -limit);
  }

  void LeaveArea() {
    Engine& e = engine_;
    if (!e.ui.game.noWindowErase) {
      // Copies the composed scene over the display, which removes what was drawn on the display
      // alone.
      CopyRect(e.graphics.run.scene, e.graphics.run.display, ScreenArea(e));
      PresentDisplay(e);
    }
    if (cleansPage_) {
      CommitPage(e);
      ClearPage(e);
    }
    result_ = -4;
  }

  // The arrows have a button to move to.
  bool AnyFocusable() const {
    // With getcursor the arrows are reported to the script as keys and do not move between
    // buttons.
    if (settings_.keys.cursor) return false;
    for (const auto& button : engine_.ui.saved.buttons)
      if (button.x > 0 && button.y > 0) return true;
    return false;
  }

  // The keyboard moves the pointer between the buttons: Up to the previous, Down to the next.
  void Arrows(uint32_t now) {
    if (settings_.keys.cursor) return;
    const int step = KeyDown(engine_, key::kUp) ? -1 : KeyDown(engine_, key::kDown) ? 1 : 0;
    // A held arrow repeats; each new press moves at once.
    if (step == 0) lastArrow_.reset();
    if (step == 0 || (lastArrow_ && now - *lastArrow_ < kArrowRepeatMs)) return;
    lastArrow_ = now;
    const auto& buttons = engine_.ui.saved.buttons;
    const int count = static_cast<int>(buttons.size());
    int index = engine_.ui.run.highlight;
    // At most one full round, so the search also ends when no button qualifies. With no buttons
    // the loop does not run and the index stays -1.
    for (int tries = 0; tries < count; ++tries) {
      // Without a highlight, Down begins just before the first button and Up just behind the last.
      // With 3 buttons, Down then gives index 0 and Up index 2; from index 2, Down wraps to 0.
      if (index < 0) index = step > 0 ? -1 : count;
      index += step;
      if (index < 0) index = count - 1;
      if (index >= count) index = 0;
      if (buttons[index].x > 0 && buttons[index].y > 0) break;
    }
    if (index < 0 || index >= count) return;
    // Only the pointer moves here; the highlight follows when a later pass finds the button under
    // it.
    if (std::optional<PointerPosition> p = ButtonPointerTarget(engine_, index))
      MovePointerTo(engine_, p->x, p->y);
  }

  void Pass(uint32_t now) {
    if (result_) return;
    Engine& e = engine_;
    if (settings_.keys.skipOff && e.input.skipMode != startSkip_) result_ = -60;
    // Tested second, so -61 wins if both modes changed.
    if (settings_.keys.skipOff && e.input.autoMode != startAuto_) result_ = -61;
    if (result_) return;
    // Written once, after a full second, so a wait that is answered quickly does not write the
    // files here.
    if (!persisted_ && now - start_ >= 1000) {
      persisted_ = true;
      WritePersistentFilesOfWait(e);
    }
    if (!KeyDown(e, key::kEnter)) enterSeenUp_ = true;
    const int x = e.input.pointerX, y = e.input.pointerY;
    // Checked before the highlight, so no button lights up outside the area.
    if (OutsideArea(y)) return LeaveArea();
    SetHighlight(e, ButtonAt(e, x, y));
    Arrows(now);
    if (!AnyFocusable()) MovePointerWithStick(e, now);
    // With btndown the press itself ends the wait, on the highlight set just above; a press beside
    // the buttons gives 0.
    if (settings_.pressMode && e.input.lastMessage == MessageKind::LeftButtonDown) {
      result_ = HighlightedNumber();
      return;
    }
    const int number = HighlightedNumber();
    if (e.ui.run.highlight >= 0 && settings_.mouseOverMin > 0 && number >= settings_.mouseOverMin &&
        number <= settings_.mouseOverMax)
      result_ = number;
  }

  Engine& engine_;
  ButtonWaitMode mode_;
  const ButtonSettings& settings_;
  bool textMode_;
  bool cleansPage_;
  uint32_t start_ = 0;
  bool startSkip_ = false, startAuto_ = false;
  std::vector<int> keys_;
  // Once set, Pass does nothing more and the wait's condition ends it.
  std::optional<int> result_;
  bool enterSeenUp_ = false;
  bool persisted_ = false;
  std::optional<uint32_t> lastArrow_;  // when an arrow key last moved the pointer
};

// The link under the pointer: its index in the page's link table, or -1.
int LinkAt(const Engine& engine, int x, int y) {
  const auto& links = engine.text.page.links;
  const int advanceY = engine.text.window.advanceY;
  // Searched from the end, so the later of two overlapping links wins. A link is one line high,
  // and endX is the first column after it.
  for (int i = static_cast<int>(links.size()) - 1; i >= 0; --i) {
    const TextLink& link = links[i];
    if (link.startX <= x && x <= link.endX - 1 && link.startY <= y &&
        y <= link.startY + advanceY - 1)
      return i;
  }
  return -1;
}

// Shows a link plain (from the screen copy) or underlined in the link colour.
void DrawLink(Engine& engine, const Surface& copy, int index, bool underlined) {
  // Allows the caller to pass -1 for no link.
  if (index < 0) return;
  const TextLink& link = engine.text.page.links[index];
  const TextWindow& w = engine.text.window;
  Surface& display = engine.graphics.run.display;
  const ScreenRect area =
      ClipToSurface({link.startX, link.startY, link.endX, link.startY + w.advanceY - 1},
                    display.width, display.height);
  if (area.Width() <= 0 || area.Height() <= 0) return;
  CopyRect(copy, display, area);
  // The underline is the second-lowest row of the line: startY 100 with advanceY 30 gives row 128.
  const int y = link.startY + w.advanceY - 2;
  if (underlined && y >= area.top && y <= area.bottom) {
    const TextGameSettings& g = engine.text.game;
    const uint32_t colour = static_cast<uint32_t>(g.linkRed << 16 | g.linkGreen << 8 | g.linkBlue);
    FillRect(display, {area.left, y, std::min(area.right, link.endX - 1), y}, colour);
  }
  PresentDisplay(engine);
}

}  // namespace

int RunButtonWait(Engine& engine, ButtonWaitMode mode) {
  return ButtonWait(engine, mode).Run();
}

int RunLinkWait(Engine& engine) {
  engine.input.skipMode = false;
  DiscardClickMessages(engine);
  engine.input.leftClick = engine.input.rightClick = false;
  // Taken before anything is underlined, so it can restore a link to its plain look.
  const Surface copy = engine.graphics.run.display;
  if (!engine.ui.game.modeKanade) {
    const PointerPosition p = engine.platform.Pointer();
    engine.platform.PostMessage(Message{MessageKind::MouseMove, p.x, p.y, 0, {}});
  }
  int highlight = -1;
  WaitSpec spec = WaitSpec::PlayerClick();
  spec.eachPass = [&](uint32_t) {
    const int now = LinkAt(engine, engine.input.pointerX, engine.input.pointerY);
    if (now == highlight) return;
    // The old link is restored first; doing it afterwards could wipe part of the new underline
    // where the two areas touch.
    DrawLink(engine, copy, highlight, false);
    DrawLink(engine, copy, now, true);
    highlight = now;
  };
  const WaitResult r = Wait(engine, spec);
  if (r.end == WaitEnd::RightClick) return -1;
  if (r.end != WaitEnd::Click) return 0;
  // A click of the mouse counts where it was made; Enter and space take the highlighted link.
  const InputState& input = engine.input;
  const int at = input.lastMessage == MessageKind::LeftButtonUp
                     ? LinkAt(engine, input.clickX, input.clickY)
                     : highlight;
  return at >= 0 ? engine.text.page.links[at].number : 0;
}
