// Commands of the effect table, presentation and screen shakes.
#include <string>

#include "graphics/compose.h"
#include "graphics/effect.h"
#include "graphics/graphics_commands.h"
#include "graphics/graphics_state.h"
#include "graphics/quake.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "script/lexer.h"
#include "script/variables.h"

namespace {

// Only looks at the next character after any spaces; the comma stays unread, so a caller that gets
// true still calls ExpectComma.
bool CommaFollows(Engine& engine) {
  return SkipSpaces(engine) == ',';
}

// Fills the table entry in place as the operands are read, and the type decides how many there
// are. "effect 5,10,800" stores type 10 and 800 ms and leaves the image as it was; "effect 5,1"
// stops after the type, and only the two rule wipes read an image.
void Effect(Engine& engine) {
  const int n = ReadNumber(engine);
  if (n < 2 || n > 255)
    ErrorBox(engine, "パラメータエラー", "effect命令の第一パラメータは2～255です。");
  EffectDefinition& entry = engine.graphics.game.effects[n];
  ExpectComma(engine);
  entry.type = static_cast<EffectType>(ReadNumber(engine));
  if (entry.type == EffectType::Instant) return;
  ExpectComma(engine);
  entry.duration = ReadNumber(engine);
  if (!UsesRuleImage(entry.type)) return;
  ExpectComma(engine);
  ReadString(engine, entry.image);
}

void EffectBlank(Engine& engine) {
  engine.graphics.game.effectBlank = ReadNumber(engine);
}

void EffectCut(Engine& engine) {
  engine.graphics.game.effectCut = true;
}

void SetEffectSpeed(Engine& engine) {
  engine.graphics.saved.effectSpeed = static_cast<EffectSpeed>(ReadNumber(engine));
}

void GetEffectSpeed(Engine& engine) {
  const int target = ReadNumVarTarget(engine, "geteffectspeedの第一引数は数字変数です。");
  SetNumVar(engine, target, static_cast<int32_t>(engine.graphics.saved.effectSpeed));
}

void Print(Engine& engine) {
  RunEffectOperand(engine);
}

// Shows the composed scene with an Instant effect of zero duration, without consulting the effect
// table.
void Repaint(Engine& engine) {
  Compose(engine, nullptr);
  RunEffect(engine, EffectType::Instant, 0, "", nullptr);
}

// quake, quakex, quakey: amplitude n, duration ms.
template <void (*Shake)(Engine&, int, int)>
void ShakeCommand(Engine& engine) {
  // Read in its own statement because C++ does not fix the order in which call arguments are
  // evaluated, and the amplitude has to be consumed first.
  const int n = ReadNumber(engine);
  ExpectComma(engine);
  Shake(engine, n, ReadNumber(engine));
}

void FlushOutCommand(Engine& engine) {
  FlushOut(engine, ReadNumber(engine));
}

constexpr CommandRow kRows[] = {
    {"effect", true, Effect, "nn[n[s]]"},
    {"effectblank", true, EffectBlank, "n"},
    {"effectcut", true, EffectCut, ""},
    {"seteffectspeed", false, SetEffectSpeed, "n"},
    {"geteffectspeed", false, GetEffectSpeed, "v"},
    {"print", false, Print, "e"},
    {"repaint", false, Repaint, ""},
    {"quake", false, ShakeCommand<Quake>, "nn"},
    {"quakex", false, ShakeCommand<QuakeX>, "nn"},
    {"quakey", false, ShakeCommand<QuakeY>, "nn"},
    {"flushout", false, FlushOutCommand, "n"},
    {"yugami", false, FlushOutCommand, "n"},
};

}  // namespace

// A number alone picks a table entry, while a number followed by a comma is itself the effect
// type: "print 10" runs entry 10, "print 10,500" runs type 10 for 500 ms with an empty image.
void RunEffectOperand(Engine& engine) {
  const int n = ReadNumber(engine);
  if (CommaFollows(engine)) {
    ExpectComma(engine);
    const int duration = ReadNumber(engine);
    std::string image;
    if (CommaFollows(engine)) {
      ExpectComma(engine);
      ReadString(engine, image);
    }
    PresentDirty(engine, static_cast<EffectType>(n), duration, image);
    return;
  }
  // Only a lone 0 returns here without presenting; "0,500" has already gone to PresentDirty as a
  // type.
  if (n == 0) return;
  // Numbers beyond the table are as undefined as an unset entry.
  if (n < 0 || n > 255) ErrorBox(engine, "エラー", "未定義のエフェクトを使いました");
  const EffectDefinition& entry = engine.graphics.game.effects[n];
  PresentDirty(engine, entry.type, entry.duration, entry.image);
}

std::span<const CommandRow> EffectCommandRows() {
  return kRows;
}
