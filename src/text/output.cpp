/*
 * Types script text into the window character by character and draws the separate item texts.
 * OutputText hands a line to a Typist, whose Step loop consumes markup or passes a character on to
 * be drawn, paced, wrapped and perhaps followed by a click wait. The window's column and line
 * outlive the call, so the next text continues where this one stopped. DrawItemText shares the
 * glyph drawing but takes its position from the caller and has no markup, pacing or waits.
 */
#include "text/output.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <string>

#include "graphics/graphics_state.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "kernel/wait_loop.h"
#include "platform/encoding.h"
#include "platform/screen_rect.h"
#include "script/script_state.h"
#include "text/backlog.h"
#include "text/glyph.h"
#include "text/line_break.h"
#include "text/page.h"
#include "text/text_digits.h"
#include "text/text_routine.h"
#include "text/text_state.h"
#include "text/wait.h"
#include "text/window_screen.h"

namespace {

constexpr const char* kFullWidthSpace = "\x81\x40";

GlyphShadow WindowShadow(const Engine& engine) {
  if (!engine.text.window.shadow) return GlyphShadow::None;
  return engine.text.game.shadeDistanceGiven ? GlyphShadow::Distance : GlyphShadow::RightPixel;
}

// The typing of one text line.
class Typist {
 public:
  // The line is copied, which gives it a closing NUL that the parser relies on when it looks
  // ahead. The origins are only viewed, so their storage must outlive the Typist.
  Typist(Engine& engine, std::string_view line, std::span<const int> origins)
      : engine_(engine),
        w_(engine.text.window),
        page_(engine.text.page),
        text_(line),
        origins_(origins) {}

  void Run();

 private:
  void PlaceAtCell();
  // Each returns false when the call must end.
  bool Step();
  bool Character(const char* c);
  // `resumeAt`: where the script goes on after a text routine (the cursor when not given).
  bool ClickWait(bool pageEnd, std::optional<int> resumeAt = std::nullopt);
  // The script position of the line's byte at `p` (for text that did not come from the script:
  // the cursor less the bytes left).
  int ScriptPositionOf(const char* p) const {
    const size_t at = static_cast<size_t>(p - text_.c_str());
    if (at < origins_.size()) return origins_[at];
    // Counts back from the cursor: with 10 bytes, the cursor at 50 and p at byte 4, the result is
    // 50 - 6 = 44.
    return engine_.script.cursor - static_cast<int>(text_.size() - at);
  }
  void Pace(uint32_t noted);
  void OpenRuby();
  void CloseRuby();
  void DrawRuby();
  void Record(std::string_view bytes) { RecordPageText(engine_, bytes); }
  uint32_t DrawingColour() const {
    if (!inLink_) return page_.textColour;
    const TextGameSettings& game = engine_.text.game;
    return static_cast<uint32_t>(game.linkRed << 16 | game.linkGreen << 8 | game.linkBlue);
  }
  // Instant typing shows its result once, before a wait or at the end; otherwise characters are
  // presented as they are drawn.
  void PresentWindowIfDrawn() {
    if (instant_ && drew_) PresentDisplay(engine_);
  }

  Engine& engine_;
  TextWindow& w_;
  TextPage& page_;
  std::string text_;
  std::span<const int> origins_;
  const char* p_ = nullptr;
  // Pixel position of the next character. It moves alongside w_.column, and PlaceAtCell brings the
  // two together again after a line break or a new page.
  int x_ = 0, y_ = 0;
  bool instant_ = false;
  bool drew_ = false;
  // Set once a page wait has cleared the page; the end of the line then adds no line break.
  bool pageEnded_ = false;
  bool inLink_ = false;
  // Set by "_" and used up by the next character, whether or not that one is a click character.
  bool noClickString_ = false;
  bool swappedSizes_ = true;  // the start of a vertical text uses the swapped font sizes
  // Ruby markup being read.
  bool inRuby_ = false, inRubyText_ = false;
  // The reading's start before the base text is shifted, the pixels by which it is longer than its
  // base, and the length it is spread over.
  int rubyX_ = 0, rubyY_ = 0, rubyExcess_ = 0, rubySpan_ = 0;
  const char* rubyOpen_ = nullptr;
  std::string rubyText_;
};

void Typist::PlaceAtCell() {
  const CellPoint cell = CellPosition(engine_, w_.column, w_.line);
  x_ = cell.x;
  y_ = cell.y;
  if (!page_.ruby.on) return;
  // With ruby on, the character is pushed to the far side of its line and the reading uses the
  // gap. For horizontal text, an advance of 34 and a font height of 24 move it down by 10.
  if (w_.vertical)
    x_ = ClampPosition(int64_t{x_} + w_.fontWidth - w_.advanceX);
  else
    y_ = ClampPosition(int64_t{y_} + w_.advanceY - w_.fontHeight);
}

void Typist::Run() {
  RubySettings& ruby = page_.ruby;
  // -1 stands for half the text size, so a 24-pixel font gets 12-pixel readings.
  ruby.drawWidth = ruby.width == -1 ? w_.fontWidth / 2 : ruby.width;
  ruby.drawHeight = ruby.height == -1 ? w_.fontHeight / 2 : ruby.height;
  // A requested change of direction waits for an empty page, so one page does not mix both
  // layouts. ClickWait applies it at a page end too.
  if (w_.column == 0 && w_.line == 0) w_.vertical = w_.pendingVertical;
  // A game loaded before this text has been resumed: the flag must not end a later wait.
  engine_.text.gameLoaded = false;
  // Counts byte pairs, markup included.
  page_.lastTextChars = static_cast<int>(text_.size() / 2);
  PlaceAtCell();
  const ScreenRect window = ClampedWindowRect(engine_);
  w_.x1 = window.left, w_.y1 = window.top, w_.x2 = window.right, w_.y2 = window.bottom;
  // With an empty window area the line is dropped before anything is drawn or recorded.
  if (w_.x2 < w_.x1 || w_.y2 < w_.y1) return;
  if (page_.textMode != 0) ShowTextWindow(engine_);
  const int speed = w_.textSpeed;
  // Settled once per line: a "!s" within the line changes the window's speed, but this flag keeps
  // its value until the next line.
  instant_ = speed == 0 || (speed == -1 && CharacterDelay(engine_) == 0);
  p_ = text_.c_str();
  while (Step()) {
  }
  PresentWindowIfDrawn();
}

bool Typist::Step() {
  const char c = *p_;
  // Collects the reading without interpreting markup. Second bytes in Shift-JIS start at 0x40, so
  // ")" cannot be half of a character.
  if (inRubyText_ && c != ')' && c != '\0') {
    rubyText_ += c;
    Record(std::string_view(p_, 1));
    ++p_;
    return true;
  }
  switch (c) {
    case '\0':
      // The script's line ends here, wherever the layout broke the line before.
      RecordSpokenText(engine_, "\n");
      // A wrap just made leaves column 0, and a second break would then add an empty line.
      if (!pageEnded_ && w_.column != 0) LayoutNewLine(engine_);
      return false;
    case ' ':
    case '\t':
      RecordSpokenText(engine_, " ");
      ++p_;
      return true;
    case '!': {
      const char kind = p_[1];
      // Tested before the plain "s", which expects digits after it. A "!" followed by none of the
      // known letters is dropped.
      if (kind == 's' && p_[2] == 'd') {
        w_.textSpeed = engine_.text.game.sliderInUse ? engine_.text.game.speedValues[0] : -1;
        p_ += 3;
      } else if (kind == 'w' || kind == 'd' || kind == 's') {
        p_ += 2;
        const int n = ReadTextDigits(p_);
        if (kind == 's')
          w_.textSpeed = n;
        else
          WaitTime(engine_, n, kind == 'd');
      } else {
        ++p_;
      }
      return true;
    }
    case '#':
      // "#" and six hex digits; a shorter tag at the end of the line ends there.
      page_.textColour = ReadTextColour(engine_, p_ + 1);
      p_ += 1 + strnlen(p_ + 1, 6);
      return true;
    case '&': {
      ++p_;
      const int n = ReadTextDigits(p_);
      // A number outside the table leaves the colour as it was.
      if (n >= 0 && n < 256) page_.textColour = page_.colourTable[n];
      return true;
    }
    case '@':
    case '\\':
      ++p_;
      return ClickWait(c == '\\');
    case '_':
      ++p_;
      // Before an explicit wait sign, "_" removes that wait; before other text it suppresses the
      // click-string wait of the next character.
      if (*p_ == '@' || *p_ == '\\')
        ++p_;
      else
        noClickString_ = true;
      return true;
    case '(':
      OpenRuby();
      return true;
    case '/':
      if (inRuby_) {
        // The byte count includes the "(", which DrawRuby balances with its own + 1. Two base
        // characters at advance 24 give 5 * 24 / 2 = 60, plus the excess.
        rubySpan_ = rubyExcess_ + static_cast<int>(p_ - rubyOpen_) * w_.advanceX / 2;
        inRubyText_ = true;
        Record("/");
        ++p_;
        return true;
      }
      if (p_[1] != '\0')
        ErrorBox(engine_, "エラー", "表示文中の、/の次は改行文字でなければなりません。");
      // Ends the line without the break made at the NUL, so the next text continues from the same
      // cell.
      return false;
    case ')':
      if (inRuby_) CloseRuby();
      ++p_;
      return true;
    case '<': {
      ++p_;
      // The end starts equal to the beginning and is filled in when ">" arrives.
      page_.links.push_back(TextLink{ReadTextDigits(p_), x_, y_, x_});
      inLink_ = true;
      return true;
    }
    case '>':
      if (inLink_) page_.links.back().endX = x_;
      inLink_ = false;
      ++p_;
      return true;
    default:
      if (p_[1] == '\0') {
        ++p_;
        return true;  // a lone last byte: the line ends at the NUL after it
      }
      // Taking both bytes together keeps a second byte such as 0x5C from being read as markup.
      return Character(p_);
  }
}

bool Typist::Character(const char* c) {
  if (page_.textMode == 0)
    ErrorBox(engine_, "エラー！", "textmodeが非表示設定なのに文字を書こうとしました。");
  // A cell that reaches the right or bottom limit exactly counts as outside: 616 + 24 on a
  // 640-pixel screen does.
  if (x_ < 0 || y_ < 0 || x_ + w_.fontWidth >= engine_.screen.width ||
      y_ + w_.fontHeight >= engine_.screen.height || x_ < w_.x1 || y_ < w_.y1 ||
      x_ + w_.fontWidth >= w_.x2 || y_ + w_.fontHeight >= w_.y2)
    ErrorBox(engine_, "エラー！", "文字がウィンドウからはみ出ました");
  const std::string_view chars(c, 2);
  Record(chars);
  // Taken before drawing, so the time spent on drawing and presenting counts towards the
  // character's delay.
  const uint32_t noted = engine_.platform.Ticks();
  GlyphDraw draw;
  draw.x = x_;
  draw.y = y_;
  draw.cellWidth = w_.fontWidth;
  draw.cellHeight = w_.fontHeight;
  draw.font = GlyphFont(w_.currentFace, w_.fontWidth, w_.fontHeight, w_.vertical, w_.bold,
                        w_.vertical && swappedSizes_);
  draw.bold = w_.bold;
  draw.colour = DrawingColour();
  draw.shadow = WindowShadow(engine_);
  draw.shadeDx = engine_.text.game.shadeDx;
  draw.shadeDy = engine_.text.game.shadeDy;
  draw.typed = true;
  DrawGlyph(engine_, chars, draw);
  drew_ = true;
  if (!instant_) PresentDisplay(engine_);
  Pace(noted);
  p_ = c + 2;
  const Lookahead ahead = LookAhead(p_);
  if (w_.vertical)
    y_ += w_.advanceY;
  else
    x_ += w_.advanceX;
  ++w_.column;
  const int cells = w_.vertical ? w_.lines : w_.charsPerLine;
  // Breaks early if the following characters must move together: with 20 cells, the break comes
  // after the 20th character, or after the 19th when the run is 1.
  if (w_.column + KinsokuRun(ahead.characters) >= cells) {
    LayoutNewLine(engine_);
    // An indent as wide as the line already puts the next character past its end.
    const int indent = std::min(w_.indent, cells);
    w_.column += indent;
    for (int i = 0; i < indent; ++i) RecordLayoutText(engine_, kFullWidthSpace);
    PlaceAtCell();
  }
  const bool suppressed = noClickString_;
  noClickString_ = false;
  const std::string& clicks = engine_.text.game.clickStrings;
  // An explicit wait right behind the character replaces the automatic one, so the reader does not
  // have to click twice.
  if (suppressed || ahead.explicitWait || !ListHasCharacter(clicks, SjisCodeAt(c))) return true;
  // In a row of click characters, the wait comes after the last one.
  if (!ahead.characters.empty() && ListHasCharacter(clicks, ahead.characters.front())) return true;
  // The line number already includes a wrap made above. The position is passed so that a text
  // routine can return to just behind this character.
  return ClickWait(w_.line >= w_.lines - engine_.text.game.clickLines, ScriptPositionOf(p_));
}

void Typist::Pace(uint32_t noted) {
  InputState& input = engine_.input;
  // Four separate reasons to go without a delay; skip mode is read afresh for each character, so a
  // change takes effect within a line.
  if (instant_ || page_.pageSkip || page_.restInstant || input.skipMode) return;
  WaitSpec spec;
  spec.deadline = noted + static_cast<uint32_t>(std::max(CharacterDelay(engine_), 0));
  spec.clickEnds = spec.skipEnds = true;
  const WaitEnd end = Wait(engine_, spec).end;
  if (end != WaitEnd::Click && end != WaitEnd::SkipKey) return;
  // A click or the skip key while typing shows the rest of the text at once.
  page_.restInstant = true;
  // restInstant ends at the next wait that is carried out, while pageSkip also passes over click
  // waits until the page ends.
  if (engine_.text.game.clickSkipPage) page_.pageSkip = true;
}

bool Typist::ClickWait(bool pageEnd, std::optional<int> resumeAt) {
  // A page end resets the skip and takes over the pending direction even if the text is hidden and
  // no wait follows. Click waits are passed over during a page skip or in page mode.
  if (pageEnd) {
    w_.vertical = w_.pendingVertical;
    page_.pageSkip = false;
  } else if (page_.pageSkip || engine_.text.choices.pageMode) {
    return true;
  }
  if (page_.textMode == 0) return true;
  // Instant text has not been shown yet and must be visible before the wait begins.
  PresentWindowIfDrawn();
  page_.restInstant = false;
  if (TextRoutineSet(engine_)) {
    // The script's routine takes over the wait, so this call ends and the script resumes at the
    // given position. Explicit wait signs pass none and use the cursor.
    CallTextRoutine(engine_, pageEnd, resumeAt.value_or(engine_.script.cursor));
    return false;
  }
  WaitSettings& wait = engine_.text.wait;
  wait.waitKind = pageEnd ? WaitKind::Page : WaitKind::Click;
  wait.activeCursor = pageEnd ? 1 : 0;
  const ClickCursor& cursor = wait.cursors[wait.activeCursor];
  // A relative cursor is offset from the next character's position: offset 4 at x 120 gives 124.
  // An absolute one uses its offset as the screen position.
  wait.cursorX = ClampPosition(int64_t{cursor.offsetX} + (cursor.relative ? x_ : 0));
  wait.cursorY = ClampPosition(int64_t{cursor.offsetY} + (cursor.relative ? y_ : 0));
  const WaitResult result = WaitClick(engine_);
  swappedSizes_ = false;
  // An interruption or a right click that had an effect ends the line here, before the page is
  // cleared.
  if (WaitInterrupted(engine_) || result.rightClick != RightClickOutcome::None) return false;
  if (!pageEnd) return true;
  // The page is committed before ClearPage empties it, and the position is then taken from the new
  // page's cell.
  CommitPage(engine_);
  ClearPage(engine_);
  PlaceAtCell();
  pageEnded_ = true;
  return true;
}

void Typist::OpenRuby() {
  // Looks ahead for both "/" and ")" so that ruby mode is not entered with incomplete markup.
  const char* slash = std::strchr(p_, '/');
  const char* close = slash ? std::strchr(slash, ')') : nullptr;
  Record("(");
  if (!close) {
    ++p_;  // no complete markup: the "(" is dropped
    return;
  }
  const RubySettings& ruby = page_.ruby;
  inRuby_ = true;
  // Saved before the shift below, so the reading starts at the edge of the widened space.
  rubyX_ = x_;
  rubyY_ = y_;
  rubyOpen_ = p_;
  rubyText_.clear();
  const int baseChars = static_cast<int>(slash - p_ - 1) / 2;
  const int rubyChars = static_cast<int>(close - slash - 1) / 2;
  rubyExcess_ = 0;
  if (ruby.on) {
    // Compares the reading's length with the base's: three 12-pixel readings over one 24-pixel
    // character give 36 - 24 = 12. A shorter reading gives a negative value, which becomes 0.
    const int excess = w_.vertical ? rubyChars * ruby.drawHeight - baseChars * w_.fontHeight
                                   : rubyChars * ruby.drawWidth - baseChars * w_.fontWidth;
    rubyExcess_ = std::max(excess, 0);
  }
  // Half the excess goes before the base and CloseRuby adds the other half after it, which centres
  // the base under its reading.
  if (w_.vertical)
    y_ += rubyExcess_ / 2;
  else
    x_ += rubyExcess_ / 2;
  ++p_;
}

void Typist::CloseRuby() {
  Record(")");
  // The widening also uses up cells, counted in whole advances: an excess of 30 at advance 24 adds
  // one column.
  if (w_.advanceX != 0) w_.column += rubyExcess_ / w_.advanceX;
  if (w_.vertical)
    y_ += rubyExcess_ / 2;
  else
    x_ += rubyExcess_ / 2;
  DrawRuby();
  inRuby_ = inRubyText_ = false;
}

void Typist::DrawRuby() {
  const RubySettings& ruby = page_.ruby;
  const int bytes = static_cast<int>(rubyText_.size());
  int pitch;
  if (w_.vertical)
    pitch = std::max(bytes >= 2 ? rubySpan_ / (bytes / 2) / 2 : 0, ruby.drawHeight);
  else
    pitch = rubySpan_ * 2 / (bytes + 1);
  const int extent = w_.vertical ? ruby.drawHeight : ruby.drawWidth;
  // Centres each reading in its step: a pitch of 24 and a size of 12 give an offset of 6.
  const int offset = pitch > extent ? (pitch - extent) / 2 : 0;
  GlyphDraw draw;
  draw.cellWidth = ruby.drawWidth;
  draw.cellHeight = ruby.drawHeight;
  // Weight comes from the bold font alone, since draw.bold stays false and the glyph is not drawn
  // twice.
  draw.font = GlyphFont(ruby.face.empty() ? w_.currentFace : ruby.face, ruby.drawWidth,
                        ruby.drawHeight, w_.vertical, true, false);
  draw.colour = DrawingColour();
  draw.shadow = w_.shadow ? GlyphShadow::RubyQuarter : GlyphShadow::None;
  draw.typed = true;
  // Takes whole byte pairs; an odd last byte is not drawn.
  for (int i = 0; i + 1 < bytes; i += 2) {
    const int step = i / 2 * pitch + offset;
    // Readings run down the right side of vertical text and directly above horizontal text.
    draw.x = w_.vertical ? rubyX_ + w_.fontWidth : rubyX_ + step;
    draw.y = w_.vertical ? rubyY_ + step : rubyY_ - ruby.drawHeight;
    DrawGlyph(engine_, std::string_view(rubyText_).substr(i, 2), draw);
    drew_ = true;
  }
  if (!instant_) PresentDisplay(engine_);
}

}  // namespace

// The origins hold one script position per byte of the line and may be empty, in which case
// positions are counted back from the cursor.
void OutputText(Engine& engine, std::string_view line, std::span<const int> scriptOrigins) {
  Typist(engine, line, scriptOrigins).Run();
}

namespace {

// The sizes item texts are drawn with: the text window's, or the system menu's while it is open.
struct ItemForm {
  int fontWidth, fontHeight, advanceX, advanceY;
  bool bold, shadow;
  ScreenRect clip;
};

ItemForm ItemFormOf(Engine& engine) {
  const TextWindow& w = engine.text.window;
  if (!engine.text.menuMode)
    return {w.fontWidth,
            w.fontHeight,
            w.advanceX,
            w.advanceY,
            w.bold,
            w.shadow,
            ClampedWindowRect(engine)};
  const MenuFont& m = engine.text.game.menuFont;
  return {m.fontWidth,
          m.fontHeight,
          m.advanceX,
          m.advanceY,
          m.bold,
          m.shadow,
          ScreenRect{0, 0, engine.screen.width - 1, engine.screen.height - 1}};
}

// Puts the cell's background into the display Surface: recomposed, or in a system menu the
// dimmed scene as it stands.
void PrepareItemCell(Engine& engine, ScreenRect cell) {
  // Glyphs blend with what the display holds, so without this step an item redrawn in another
  // colour would keep traces of the old one at its edges.
  if (!engine.text.menuMode) return RecomposeCell(engine, cell);
  cell = ClipToSurface(cell, engine.screen.width, engine.screen.height);
  if (cell.Width() > 0 && cell.Height() > 0)
    CopyRect(engine.graphics.run.scene, engine.graphics.run.display, cell);
}

}  // namespace

int DrawItemText(Engine& engine, std::string_view text, int& column, int& line, uint32_t colour) {
  TextWindow& w = engine.text.window;
  const ItemForm form = ItemFormOf(engine);
  const bool menu = engine.text.menuMode;
  // A negative value is a pixel position with its sign turned, so a column of -120 means x 120;
  // zero and above are cells counted from the window's origin.
  const bool absoluteX = column < 0, absoluteY = line < 0;
  int x = absoluteX ? -column : w.originX + column * form.advanceX;
  int y = absoluteY ? -line : w.originY + line * form.advanceY;
  const ScreenRect& clip = form.clip;
  const std::string chars(text);
  GlyphDraw draw;
  draw.cellWidth = form.fontWidth;
  draw.cellHeight = form.fontHeight;
  draw.font =
      GlyphFont(w.currentFace, form.fontWidth, form.fontHeight, w.vertical, form.bold, false);
  draw.bold = form.bold;
  draw.colour = colour;
  draw.shadow = form.shadow ? WindowShadow(engine) : GlyphShadow::None;
  draw.shadeDx = engine.text.game.shadeDx;
  draw.shadeDy = engine.text.game.shadeDy;
  const int cells = w.vertical ? w.lines : w.charsPerLine;
  int drawn = 0;
  // Needs two bytes to go on, so a lone last byte is left out.
  for (const char* p = chars.c_str(); *p && p[1];) {
    if (*p == ' ' || *p == '\t') {
      ++p;
      continue;
    }
    // Characters wholly outside the area are not drawn but still take up their place. Those that
    // overlap its edge are drawn.
    if (x + form.advanceX >= clip.left && y + form.advanceY >= clip.top && x <= clip.right &&
        y <= clip.bottom) {
      // The rectangle includes its last pixel: x 100 with advance 26 covers 100 to 125.
      PrepareItemCell(engine, ScreenRect{x, y, x + form.advanceX - 1, y + form.advanceY - 1});
      draw.x = x;
      draw.y = y;
      DrawGlyph(engine, std::string_view(p, 2), draw);
      PresentDisplay(engine);
    }
    p += 2;
    if (w.vertical)
      y += form.advanceY;
    else
      x += form.advanceX;
    // Text at a pixel position is neither counted nor wrapped, so it returns 0.
    if (absoluteX || absoluteY) continue;
    ++column;
    // Capped at one line's length, so a wrapped text reports at most charsPerLine.
    drawn = std::min(drawn + 1, w.charsPerLine);
    // Menu texts do not wrap. Others use the item form of the line-breaking rule, not the typing
    // one.
    if (!menu && column + ItemKinsokuRun(LookAhead(p).characters) >= cells) {
      x = w.originX;
      y += form.advanceY;
      column = 0;
      ++line;
    }
  }
  // For cell positions, leaves the caller at the start of a fresh line; a text that wrapped on its
  // last character is already there.
  if (column != 0) {
    column = 0;
    ++line;
  }
  return drawn;
}
