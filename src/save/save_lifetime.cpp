/*
 * Sets the slot menu's Shift-JIS titles, its slot prefix and its count to their defaults, and
 * switches the label log off.
 */
#include "save/save_lifetime.h"

#include "kernel/engine.h"
#include "platform/encoding.h"
#include "save/save_state.h"
#include "script/script_state.h"

void ResetSaveForGame(Engine& engine) {
  SaveState& save = engine.save;
  save.saveTitle = Utf8ToSjis("＜セーブ＞");
  save.loadTitle = Utf8ToSjis("＜ロード＞");
  save.slotPrefix = Utf8ToSjis("しおり");
  save.slotCount = 9;
  SetSlowPath(engine.script, SlowPath::LabelLog, false);
}
