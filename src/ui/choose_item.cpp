/*
 * Puts choices on the screen and waits until one is picked, the player backs out or the wait is
 * interrupted. Each entry point lays out ChoiceItems, fills in ChoiceRules and runs a ChoiceLoop
 * over them. The loop calls Pass during the wait, and the highlight follows the pointer there;
 * arrow keys only move the pointer, so keyboard and mouse share one path. Outcome or MenuOutcome
 * then turns the result into an int. The draw closures refer to the caller's texts, which must
 * outlive the loop.
 */
#include "ui/choose_item.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "graphics/blend.h"
#include "graphics/compose.h"
#include "graphics/dirty.h"
#include "graphics/graphics_state.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "kernel/pump.h"
#include "kernel/wait_loop.h"
#include "platform/encoding.h"
#include "script/script_state.h"
#include "sound/sound_link.h"
#include "text/output.h"
#include "text/page.h"
#include "text/text_state.h"
#include "text/wait.h"
#include "text/window_screen.h"
#include "ui/pointer_move.h"
#include "ui/self_voicing.h"
#include "ui/ui_state.h"

namespace {

constexpr uint32_t kArrowRepeatMs = 125;

// One choice on the screen: where the pointer selects it (inclusive), where the keyboard puts
// the pointer, how it is drawn in a colour and its colour while not highlighted.
struct ChoiceItem {
  ScreenRect box;
  PointerPosition target;
  std::function<void(uint32_t colour)> draw;
  uint32_t rest = 0;
  std::string_view text;  // Shift-JIS, said when it is highlighted (self-voicing)
};

// What differs between the three uses of the loop. Pass calls arrowTarget without testing it, so
// it must be set; refused may stay empty.
struct ChoiceRules {
  uint32_t on = 0;
  std::string moveSound, refusedSound;
  bool menu = false;          // right click and Escape cancel; no wheel, no screen refresh
  bool enterChooses = false;  // the yes/no question takes Enter as a click
  // The item the arrow keys go to from the highlighted one (-1 none); step -1 up, +1 down.
  std::function<int(int highlight, int step)> arrowTarget;
  // Items that cannot be chosen: a click on one plays the refused sound and the choice goes on.
  std::function<bool(int index)> refused;
};

enum class ChoiceEnd { Chosen, Cancelled, Interrupted };

// The index is the item highlighted at the end, even after a cancel or an interruption, so look at
// `end` first.
struct ChoiceResult {
  ChoiceEnd end;
  int index = -1;
};

void PlaySound(Engine& engine, const std::string& file) {
  if (!file.empty()) PlayClickSound(engine, file);
}

int ItemAt(const std::vector<ChoiceItem>& items, int x, int y) {
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    const ScreenRect& b = items[i].box;
    if (x >= b.left && x <= b.right && y >= b.top && y <= b.bottom) return i;
  }
  return -1;
}

void PrepareInput(Engine& engine) {
  DiscardClickMessages(engine);
  engine.input.leftClick = engine.input.rightClick = false;
  // Run hit-tests clickX and clickY when this is LeftButtonUp, so the kind left by an earlier
  // click must not survive into the new wait.
  engine.input.lastMessage = MessageKind::Timer;
  if (!engine.ui.game.modeKanade) {
    const PointerPosition p = engine.platform.Pointer();
    // Reports the pointer's present place as a move, so that a resting mouse is taken into account
    // too.
    engine.platform.PostMessage(Message{MessageKind::MouseMove, p.x, p.y, 0, {}});
  }
}

// The choice loop shared by the text-window mode, the menu mode and the yes/no question.
class ChoiceLoop {
 public:
  ChoiceLoop(Engine& engine, std::vector<ChoiceItem>& items, const ChoiceRules& rules)
      : engine_(engine), items_(items), rules_(rules) {}

  ChoiceResult Run() {
    PrepareInput(engine_);
    static constexpr int kMenuKeys[] = {key::kEscape, key::kEnter};
    WaitSpec spec;
    spec.playerWait = true;
    spec.clickEnds = true;
    if (rules_.menu) {
      spec.rightClickEnds = true;
      // The span takes the first one or two entries, so Escape has to stay ahead of Enter in
      // kMenuKeys.
      spec.keys = std::span<const int>(kMenuKeys, rules_.enterChooses ? 2 : 1);
      spec.refresh = false;
    } else {
      spec.rightClickRoutes = true;
      spec.wheelRoutes = true;
    }
    spec.eachPass = [this](uint32_t now) { Pass(now); };
    for (;;) {
      const WaitResult r = Wait(engine_, spec);
      if (r.end == WaitEnd::Interrupted) return Leave(ChoiceEnd::Interrupted);
      if (r.end == WaitEnd::Click || (r.end == WaitEnd::Key && r.key == key::kEnter)) {
        // A button release is tested where it happened, since the pointer may have moved since the
        // last pass. Outside the boxes this clears the highlight and the wait starts again. Other
        // clicks and Enter take the item already highlighted.
        if (r.end == WaitEnd::Click && engine_.input.lastMessage == MessageKind::LeftButtonUp)
          Highlight(ItemAt(items_, engine_.input.clickX, engine_.input.clickY));
        if (highlight_ < 0) continue;
        if (rules_.refused && rules_.refused(highlight_)) {
          PlaySound(engine_, rules_.refusedSound);
          continue;
        }
        return Leave(ChoiceEnd::Chosen);
      }
      if (r.end == WaitEnd::Key || r.end == WaitEnd::RightClick) {
        // Enter was handled above, so of kMenuKeys only Escape gets here. If it were still held on
        // return, it could cancel the caller's next menu as well.
        if (rules_.menu) WaitEscapeRelease();
        engine_.input.rightClick = false;
        return Leave(ChoiceEnd::Cancelled);
      }
    }
  }

 private:
  // Puts the highlighted item back in its resting colour, whatever the end, but keeps its index
  // for the result.
  ChoiceResult Leave(ChoiceEnd end) {
    const int index = highlight_;
    if (index >= 0) items_[index].draw(items_[index].rest);
    return {end, index};
  }

  void WaitEscapeRelease() {
    if (!KeyDown(engine_, key::kEscape)) return;
    WaitSpec spec = WaitSpec::Until([this] { return !KeyDown(engine_, key::kEscape); });
    spec.refresh = false;
    Wait(engine_, spec);
  }

  void Highlight(int index) {
    // Pass calls this over and over; without this return the move sound and the speech would
    // repeat while the pointer rests on an item.
    if (index == highlight_) return;
    if (index >= 0) PlaySound(engine_, rules_.moveSound);
    if (highlight_ >= 0) items_[highlight_].draw(items_[highlight_].rest);
    highlight_ = index;
    if (index >= 0) {
      items_[index].draw(rules_.on);
      SpeakSjis(engine_, items_[index].text);
    }
  }

  void Pass(uint32_t now) {
    Highlight(ItemAt(items_, engine_.input.pointerX, engine_.input.pointerY));
    const bool up =
        KeyDown(engine_, key::kUp) || (rules_.enterChooses && KeyDown(engine_, key::kLeft));
    const bool down =
        KeyDown(engine_, key::kDown) || (rules_.enterChooses && KeyDown(engine_, key::kRight));
    // A held arrow repeats; each new press moves at once.
    if (!up && !down) lastArrow_.reset();
    // The unsigned difference stays right when the millisecond counter wraps: from 4294967290 to
    // 10 it is 16, still below the repeat time.
    if ((!up && !down) || (lastArrow_ && now - *lastArrow_ < kArrowRepeatMs)) return;
    lastArrow_ = now;
    const int target = rules_.arrowTarget(highlight_, up ? -1 : 1);
    if (target < 0 || target >= static_cast<int>(items_.size())) return;
    // The highlight is not changed here: a pass sets it once the pointer is found over the item.
    // Each target therefore has to lie inside its own box.
    MovePointerTo(engine_, items_[target].target.x, items_[target].target.y);
  }

  Engine& engine_;
  std::vector<ChoiceItem>& items_;
  const ChoiceRules& rules_;
  int highlight_ = -1;
  std::optional<uint32_t> lastArrow_;  // when an arrow key last moved the pointer
};

// Up goes to the previous item (the last from the first or none), Down to the next.
std::function<int(int, int)> CyclingArrows(int count) {
  return [count](int highlight, int step) {
    if (step < 0) return highlight <= 0 ? count - 1 : highlight - 1;
    // With a count of 0 the two directions give -1 and 0, and Pass rejects both as outside the
    // items.
    return highlight < 0 || highlight >= count - 1 ? 0 : highlight + 1;
  };
}

// Unlike MenuOutcome, this turns an interruption into 0 and not into -1.
int Outcome(const ChoiceResult& r) {
  switch (r.end) {
    case ChoiceEnd::Chosen:
      return r.index;
    case ChoiceEnd::Cancelled:
      return -1;
    case ChoiceEnd::Interrupted:
      break;
  }
  return 0;
}

void DrawAt(Engine& engine, const std::string& text, int x, int y, uint32_t colour) {
  // Pixel positions are passed negated where ChooseItem passes a column and a line: 320, 100
  // becomes -320, -100. They are locals because DrawItemText takes variables it can move on.
  int column = -x, line = -y;
  DrawItemText(engine, text, column, line, colour);
}

// Redraws the whole screen without the text window, dims it by the menu colour and shows it.
void DimScreen(Engine& engine) {
  TextWindow& window = engine.text.window;
  const bool drawn = window.drawn;
  // Off only while Compose runs and then put back, so the window's own state is the same
  // afterwards.
  window.drawn = false;
  Compose(engine, nullptr);
  window.drawn = drawn;
  Surface& scene = engine.graphics.run.scene;
  const uint32_t dim = engine.text.game.menuFont.dimColour;
  // The lowest byte of the colour scales the first byte of each pixel and the third byte the last:
  // 0xAABBCC multiplies by CC, BB and AA in that order.
  const uint8_t* factors[3] = {kMulTable.values[dim & 0xff].data(),
                               kMulTable.values[dim >> 8 & 0xff].data(),
                               kMulTable.values[dim >> 16 & 0xff].data()};
  for (int y = 0; y < scene.height; ++y) {
    uint8_t* p = scene.Row(y);
    for (int x = 0; x < scene.width * 3; ++x) p[x] = factors[x % 3][p[x]];
  }
  CopyRect(scene, engine.graphics.run.display, ScreenArea(engine));
  PresentDisplay(engine);
}

// A line drawn at its own position, chosen inside `box`, drawn at once in its resting colour.
ChoiceItem AbsoluteItem(Engine& engine, const MenuLine& line, ScreenRect box) {
  // The closure and the text view refer to `line` itself, so it must be an object that outlives
  // the item, never a temporary.
  ChoiceItem item{box, PointerPosition{line.x, line.y},
                  [&engine, &line](uint32_t c) { DrawAt(engine, line.text, line.x, line.y, c); },
                  line.colour, line.text};
  item.draw(item.rest);
  return item;
}

// The rules of the system menu's choices: menu colours and sounds, cancelled by a right click.
ChoiceRules MenuRules(const UiGameState& ui, std::function<int(int, int)> arrows) {
  ChoiceRules rules;
  rules.on = ui.menuOn;
  rules.moveSound = ui.menuSounds.move;
  rules.refusedSound = ui.menuSounds.refused;
  rules.menu = true;
  rules.arrowTarget = std::move(arrows);
  return rules;
}

// Plays the sound of how a menu choice ended: `chosen` for a choice, cancel for a cancel.
int MenuOutcome(Engine& engine, const ChoiceResult& result, const std::string& chosen) {
  if (result.end == ChoiceEnd::Chosen) {
    PlaySound(engine, chosen);
    return result.index;
  }
  // An interruption plays no sound and gives -1 like a cancel.
  if (result.end == ChoiceEnd::Cancelled) PlaySound(engine, engine.ui.game.menuSounds.cancel);
  return -1;
}

// Keeps the menu mode on while a menu routine runs and puts back what it was.
class MenuModeScope {
 public:
  explicit MenuModeScope(Engine& engine) : flag_(engine.text.menuMode), was_(flag_) {
    flag_ = true;
  }
  ~MenuModeScope() { flag_ = was_; }
  MenuModeScope(const MenuModeScope&) = delete;
  MenuModeScope& operator=(const MenuModeScope&) = delete;

 private:
  // Has to stay declared before was_, whose initializer reads the old mode through this reference.
  bool& flag_;
  bool was_;
};

}  // namespace

int ChooseItem(Engine& engine, std::span<const std::string> texts, int startColumn, int startLine) {
  const UiGameState& ui = engine.ui.game;
  PlaySound(engine, ui.selectSounds.shown);
  engine.input.skipMode = false;
  TextWindow& w = engine.text.window;
  // Read before the flag is set below: a window already on the screen is presented plainly, a new
  // one with its window effect.
  const bool wasShown = w.shown;
  w.drawn = true;
  MarkScreenDirty(engine);
  if (wasShown)
    PresentNow(engine);
  else
    PresentDirtyWithWindowEffect(engine);
  w.shown = true;

  std::vector<int> firstLines;
  int widest = 0, line = startLine;
  for (const std::string& text : texts) {
    firstLines.push_back(line);
    int column = startColumn;
    widest = std::max(widest, DrawItemText(engine, text, column, line, ui.selectOff));
  }
  firstLines.push_back(line);
  // `line` is one past the last line used, so a value equal to the window's line count still fits.
  // The count is known only after drawing.
  if (line > TextWindowLineCount(engine))
    ErrorBox(engine, "エラー", "選択肢が文字枠に収まりません。");
  // Leaves the text position at the start of the line below the choices.
  w.column = 0;
  w.line = line;

  std::vector<ChoiceItem> items;
  const int left = w.originX + startColumn * w.advanceX;
  for (size_t i = 0; i < texts.size(); ++i) {
    const int top = w.originY + firstLines[i] * w.advanceY;
    const int bottom = w.originY + firstLines[i + 1] * w.advanceY - 1;
    const std::string& text = texts[i];
    const int first = firstLines[i];
    items.push_back({ScreenRect{left + 1, top, left + widest * w.advanceX, bottom},
                     PointerPosition{left + 1, top},
                     [&engine, &text, startColumn, first](uint32_t c) {
                       // Fresh copies for each redraw, because DrawItemText advances the line it
                       // is given and the item must return to the same place.
                       int column = startColumn, itemLine = first;
                       DrawItemText(engine, text, column, itemLine, c);
                     },
                     ui.selectOff, text});
  }
  ChoiceRules rules;
  rules.on = ui.selectOn;
  rules.moveSound = ui.selectSounds.move;
  rules.arrowTarget = CyclingArrows(static_cast<int>(items.size()));
  engine.script.run.waitResume = false;
  if (PlayObserver* observer = engine.kernel.observer)
    observer->PlayerWaitBegins(PlayerWaitKind::Choice);
  const ChoiceResult result = ChoiceLoop(engine, items, rules).Run();
  if (result.end == ChoiceEnd::Chosen) PlaySound(engine, ui.selectSounds.click);
  return Outcome(result);
}

int MenuLineHalfWidth(const Engine& engine, size_t bytes) {
  // Ten bytes are five full-width characters; at an advance of 24 they are 120 pixels wide, and
  // this gives 60.
  return static_cast<int>(bytes) * engine.text.game.menuFont.advanceX / 4;
}

int ChooseMenuItem(Engine& engine, std::span<const std::string> texts) {
  const UiGameState& ui = engine.ui.game;
  const MenuFont& font = engine.text.game.menuFont;
  size_t bytes = 0;
  for (const std::string& text : texts) bytes = std::max(bytes, text.size());
  // This is half the widest row in pixels, so the rows share one left edge and 2 * quarter is
  // their common width.
  const int quarter = MenuLineHalfWidth(engine, bytes);
  const int count = static_cast<int>(texts.size());
  std::vector<MenuLine> rows;
  // The integer half of the count centres the rows: three rows on a 480-pixel screen with an
  // advance of 30 start at 210, 240 and 270.
  for (int j = 0; j < count; ++j)
    rows.push_back({texts[j], engine.screen.width / 2 - quarter,
                    engine.screen.height / 2 + (j - count / 2) * font.advanceY, ui.menuOff});
  return ChooseMenuLine(engine, nullptr, rows, 2 * quarter, {});
}

int ChooseMenuLine(Engine& engine, const MenuLine* heading, std::span<const MenuLine> rows,
                   int width, const std::function<bool(int)>& refused) {
  const UiGameState& ui = engine.ui.game;
  // Comes first so that an empty menu neither plays a sound nor dims the screen.
  if (rows.empty()) return -1;
  MenuModeScope menuMode(engine);
  PlaySound(engine, ui.menuSounds.shown);
  DimScreen(engine);
  if (heading) DrawAt(engine, heading->text, heading->x, heading->y, heading->colour);
  std::vector<ChoiceItem> items;
  for (const MenuLine& row : rows)
    items.push_back(AbsoluteItem(engine, row,
                                 ScreenRect{row.x, row.y, row.x + width - 1,
                                            row.y + engine.text.game.menuFont.advanceY - 1}));
  ChoiceRules rules = MenuRules(ui, CyclingArrows(static_cast<int>(rows.size())));
  rules.refused = refused;
  return MenuOutcome(engine, ChoiceLoop(engine, items, rules).Run(), ui.menuSounds.click);
}

int ConfirmYesNo(Engine& engine, std::string_view question) {
  const UiGameState& ui = engine.ui.game;
  const MenuFont& font = engine.text.game.menuFont;
  TextWindow& w = engine.text.window;
  // Outside the menu mode the text window, with 2 pixels around it, is shown first. In the menu
  // mode the question goes straight onto the dimmed screen.
  if (!engine.text.menuMode) {
    const ScreenRect window = {w.x1 - 2, w.y1 - 2, w.x2 + 2, w.y2 + 2};
    w.drawn = true;
    ShowArea(engine, ClipToSurface(window, engine.screen.width, engine.screen.height), false);
  }
  w.drawn = w.shown = true;
  engine.input.skipMode = false;
  PlaySound(engine, ui.menuSounds.shown);
  const int half = engine.screen.width / 2, middle = engine.screen.height / 2;
  // A long question is held at x 1 or more, which also keeps the column DrawAt passes on negative.
  DrawAt(engine, std::string(question),
         std::max(1, half - MenuLineHalfWidth(engine, question.size())), middle - font.advanceY,
         engine.text.page.textColour);
  // "いいえ" and "はい　" in Shift-JIS; index 0 is no, index 1 yes.
  const int y = middle + font.advanceY;
  // The order of the array gives the return values, not the order on the screen: with a width of
  // 640 and an advance of 24, no stands at 368 and yes to its left at 224.
  const MenuLine answers[2] = {
      {"\x82\xa2\x82\xa2\x82\xa6", half + 2 * font.advanceX, y, ui.menuOff},
      {"\x82\xcd\x82\xa2\x81\x40", half - 4 * font.advanceX, y, ui.menuOff}};
  std::vector<ChoiceItem> items;
  for (const MenuLine& answer : answers)
    items.push_back(AbsoluteItem(
        engine, answer,
        ScreenRect{answer.x, y, answer.x + 3 * font.advanceX - 1, y + w.advanceY - 1}));
  ChoiceRules rules = MenuRules(ui, [](int highlight, int step) {
    // Either direction switches between the two answers, and from no highlight both go to yes.
    if (step < 0) return highlight == 1 ? 0 : 1;
    return highlight <= 0 ? 1 : 0;
  });
  rules.enterChooses = true;
  const ChoiceResult result = ChoiceLoop(engine, items, rules).Run();
  // After a cancel or an interruption MenuOutcome ignores the sound passed here.
  return MenuOutcome(engine, result, result.index == 1 ? ui.menuSounds.yes : ui.menuSounds.no);
}

int ConfirmMenuQuestion(Engine& engine, std::string_view question, const std::string& label) {
  // Converted before the label goes in, as the label is Shift-JIS already. Only the first "%s" is
  // replaced; without one the label is unused.
  std::string text = Utf8ToSjis(question);
  if (const size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, label);
  return ConfirmMenuYesNo(engine, text);
}

int ConfirmMenuYesNo(Engine& engine, std::string_view question) {
  // Must be set before ConfirmYesNo runs, or that would show the text window over the dimmed
  // screen.
  MenuModeScope menuMode(engine);
  DimScreen(engine);
  return ConfirmYesNo(engine, question);
}
