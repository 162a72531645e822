// The slot menu: the title over one row per save slot, centred on the dimmed screen, empty slots
// in the menu's third colour and saved ones in its resting colour.
#include "save/slot_menu.h"

#include <algorithm>
#include <vector>

#include "kernel/engine.h"
#include "kernel/wait_loop.h"
#include "platform/files.h"
#include "save/save_game.h"
#include "save/save_paths.h"
#include "save/save_state.h"
#include "save/slot_label.h"
#include "text/text_state.h"
#include "ui/choose_item.h"
#include "ui/ui_state.h"

SlotChoice ChooseSaveSlot(Engine& engine, bool saving) {
  const UiGameState& ui = engine.ui.game;
  // A negative count is treated as 0, which leaves no rows and returns a cancelled choice before
  // any menu is shown.
  const int count = std::max(engine.save.slotCount, 0);
  const int centre = engine.screen.width / 2, middle = engine.screen.height / 2;
  const int advance = engine.text.game.menuFont.advanceY;
  const std::string& title = saving ? engine.save.saveTitle : engine.save.loadTitle;
  // The heading sits two lines above the first row. With 9 slots it is 5 advances above the
  // middle, and the rows run from 3 above to 5 below.
  const MenuLine heading{title, std::max(1, centre - MenuLineHalfWidth(engine, title.size())),
                         std::max(1, middle - (count / 2 + 1) * advance),
                         engine.text.page.textColour};
  std::vector<MenuLine> rows;
  std::vector<bool> saved;
  for (int slot = 1; slot <= count; ++slot) {
    // Read once per slot, so that the label, the colour and the refusal of empty slots all agree.
    const auto savedAt = FileModificationTime(SlotFile(engine, slot, ".dat"));
    rows.push_back({SlotMenuLabel(engine, slot, savedAt), 0,
                    std::max(1, middle - (count / 2 - 1) * advance) + (slot - 1) * advance,
                    savedAt ? ui.menuOff : ui.menuDisabled});
    saved.push_back(savedAt.has_value());
  }
  if (rows.empty()) return {};
  // The first row's width stands for all of them; the labels are padded to equal length for this.
  const int half = MenuLineHalfWidth(engine, rows.front().text.size());
  const int left = std::max(1, centre - half);
  for (MenuLine& row : rows) row.x = left;
  // The callback returns true for a row to be refused: when loading, one whose slot has no file.
  // Saving accepts every row.
  const int chosen = ChooseMenuLine(engine, &heading, rows, centre + half - left, [&](int row) {
    return !saving && !saved[static_cast<size_t>(row)];
  });
  // An interrupted wait discards even a chosen row, and the default SlotChoice reports slot -1.
  if (chosen < 0 || WaitInterrupted(engine)) return {};
  return {chosen + 1, ChosenSlotLabel(engine, chosen + 1)};
}

SlotMenuEnd SaveOrLoadFromMenu(Engine& engine, bool saving) {
  for (;;) {
    const SlotChoice choice = ChooseSaveSlot(engine, saving);
    // Tested before the slot, because ChooseSaveSlot returns -1 for an interruption as well as for
    // a cancel.
    if (WaitInterrupted(engine)) return SlotMenuEnd::Interrupted;
    if (choice.slot < 0) return SlotMenuEnd::Cancelled;
    const int answer = ConfirmMenuQuestion(
        engine,
        saving ? "%sにセーブします。よろしいですか？" : "%sをロードします。よろしいですか？",
        choice.label);
    if (WaitInterrupted(engine)) return SlotMenuEnd::Interrupted;
    // Any answer but 1 goes back to the slot menu, whose rows are built afresh from the files.
    if (answer != 1) continue;
    if (!saving) {
      LoadGame(engine, choice.slot);
      engine.text.gameLoaded = true;
      return SlotMenuEnd::Loaded;
    }
    SaveGame(engine, choice.slot);
    return SlotMenuEnd::Saved;
  }
}
