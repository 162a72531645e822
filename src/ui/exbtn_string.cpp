/*
 * Reads a spec string from left to right and carries out each item at once: hiding, moving or
 * re-celling sprites, or starting and stopping effect sounds. ApplyExtendedSpec takes a letter and
 * its first number, and the letter decides what SpecReader reads next. Sprite changes are only
 * marked for redrawing, not drawn here. As items take effect while being read, those before a
 * malformed one are already applied.
 */
#include "ui/exbtn_string.h"

#include <string>

#include "graphics/graphics_state.h"
#include "graphics/sprite_table.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "platform/encoding.h"
#include "script/lexer.h"
#include "sound/sound_effect.h"

namespace {

// Reads the items of one spec; positions past the end read as NUL.
struct SpecReader {
  Engine& engine;
  std::string_view spec;
  size_t pos = 0;

  char Peek() const { return pos < spec.size() ? spec[pos] : '\0'; }
  void SkipBlanks() {
    while (IsBlank(Peek())) ++pos;
  }
  [[noreturn]] void Malformed() const {
    ErrorBox(engine, "エラー", "拡張ボタン指定が間違っています：" + SjisToUtf8(spec));
  }
  // A run of decimal digits (none reads as 0); 19 digits or more are an error.
  int Number() {
    const size_t start = pos;
    while (Peek() >= '0' && Peek() <= '9') ++pos;
    if (pos - start > 18)
      ErrorBox(engine, kSyntaxErrorCaption, "数字が長すぎます。:" + SjisToUtf8(spec));
    return AtoiValue(spec.substr(start, pos - start));
  }
  // The separators between the numbers of an item are single characters, skipped unread.
  int NumberAfterSeparator() {
    ++pos;
    return Number();
  }
};

// Null for a number outside the table, which the callers skip silently instead of reporting.
Sprite* SpriteOrNull(Engine& engine, int n) {
  if (n < 0 || n >= kSpriteCount) return nullptr;
  return &engine.graphics.run.sprites.sprites[n];
}

void Hide(Engine& engine, int first, int last) {
  for (int n = first; n <= last; ++n) {
    Sprite* sprite = SpriteOrNull(engine, n);
    // Sprites already hidden are left unmarked, which saves a needless redraw.
    if (!sprite || !HasPicture(sprite->slot) || !sprite->visible) continue;
    sprite->visible = 0;
    MarkSpriteChange(engine, n);
  }
}

void Move(Engine& engine, int n, int x, int y) {
  Sprite* sprite = SpriteOrNull(engine, n);
  if (!sprite || !HasPicture(sprite->slot)) return;
  // Marked both before and after the move, since the old place has to be repainted as well as the
  // new one.
  if (sprite->visible) MarkSpriteChange(engine, n);
  sprite->visible = 1;
  sprite->x = x;
  sprite->y = y;
  MarkSpriteChange(engine, n);
}

void SetCell(Engine& engine, int n, int cell, bool cellGiven) {
  Sprite* sprite = SpriteOrNull(engine, n);
  if (!sprite) return;
  const bool changed = sprite->slot.currentCell != cell;
  sprite->slot.currentCell = cell;
  // With a cell given, a hidden sprite is shown without asking for a picture; without one, only a
  // sprite that has a picture is shown.
  if (cellGiven ? (!sprite->visible || changed) : HasPicture(sprite->slot)) sprite->visible = 1;
  MarkSpriteChange(engine, n);
}

}  // namespace

void ApplyExtendedSpec(Engine& engine, std::string_view spec) {
  SpecReader reader{engine, spec};
  for (reader.SkipBlanks(); reader.Peek() != '\0'; reader.SkipBlanks()) {
    // Setting this bit folds capitals to small letters, so C and c are the same item.
    const char item = static_cast<char>(reader.Peek() | 0x20);
    ++reader.pos;
    reader.SkipBlanks();
    const int n = reader.Number();
    switch (item) {
      case 'c': {
        // "C5-8" hides sprites 5 to 8 and "C5" only sprite 5; a reversed range hides nothing.
        const int last = reader.Peek() == '-' ? reader.NumberAfterSeparator() : n;
        Hide(engine, n, last);
        break;
      }
      case 'm': {
        const int x = reader.NumberAfterSeparator();
        const int y = reader.NumberAfterSeparator();
        Move(engine, n, x, y);
        break;
      }
      case 'p': {
        const bool cellGiven = reader.Peek() == ',';
        SetCell(engine, n, cellGiven ? reader.NumberAfterSeparator() : 0, cellGiven);
        break;
      }
      case 's': {
        if (reader.Peek() != ',') reader.Malformed();
        ++reader.pos;
        if (reader.Peek() != '(') reader.Malformed();
        const size_t close = spec.find(')', reader.pos);
        // Without a closing parenthesis the rest of the spec is the file name. "S0,()" has an
        // empty one and stops sound 0.
        const size_t end = close == std::string_view::npos ? spec.size() : close;
        const std::string_view file = spec.substr(reader.pos + 1, end - reader.pos - 1);
        reader.pos = close == std::string_view::npos ? spec.size() : close + 1;
        if (file.empty())
          StopEffectSound(engine, n);
        else
          PlayEffectSound(engine, n, file);
        break;
      }
      default:
        reader.Malformed();
    }
  }
}
