// The selection routine as the system menu uses it: the menu mode's centred layout, its hit
// areas, cancelling, the dimmed screen, the yes/no question, and the slot menu laid out over it.
#include "ui/choose_item.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/graphics_state.h"
#include "graphics/sprite_slot.h"
#include "platform/input_script.h"
#include "save/save_state.h"
#include "save/slot_menu.h"
#include "support/text_fixture.h"
#include "text/text_state.h"
#include "ui/ui_state.h"

namespace {

// A white screen with the scripted input.
struct MenuScreen {
  explicit MenuScreen(const std::string& input) {
    Engine& e = text.engine();
    CreateSurface(e.graphics.run.sprites.background, e.screen.width, e.screen.height);
    FillSurface(e.graphics.run.sprites.background.surface, 0xffffff);
    text.test.platform.SetInput(InputFeeder(ParseInputScript(input)));
  }
  Engine& engine() { return text.engine(); }
  TextEngine text;
};

uint32_t PixelOf(const Surface& surface, int x, int y) {
  const uint8_t* p = surface.Row(y) + 3 * x;
  return static_cast<uint32_t>(p[2] << 16 | p[1] << 8 | p[0]);
}

// Three items, the widest 6 bytes: x from 320 - 26 * 6 / 4 = 281 to 358; item j from
// y = 240 + (j - 1) * 28, one advance of 28 high.
const std::vector<std::string> kItems = {Sjis("セーブ"), Sjis("ロード"), Sjis("終了")};

struct MenuCase {
  const char* name;
  const char* input;
  int expected;
};

class MenuMode : public testing::TestWithParam<MenuCase> {};

TEST_P(MenuMode, ChoosesByTheCentredLayout) {
  MenuScreen screen(GetParam().input);
  EXPECT_EQ(ChooseMenuItem(screen.engine(), kItems), GetParam().expected);
  EXPECT_FALSE(screen.engine().text.menuMode);
}

const MenuCase kMenuCases[] = {
    {"TopLeftOfTheFirst", "click 281 212", 0},
    {"BottomRightOfTheSecond", "click 358 267", 1},
    {"LeftOfTheItemsIsNothing", "click 280 212\nclick 300 270", 2},
    {"RightOfTheItemsIsNothing", "click 359 240\nclick 300 240", 1},
    {"AboveTheFirstIsNothing", "click 300 211\nclick 300 295", 2},
    {"RightClickCancels", "rclick 300 240", -1},
    {"EscapeCancels", "key escape", -1},
    {"KeyboardDownDownEnter", "key down\nwait 200\nkey down\nwait 200\nkey enter", 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, MenuMode, testing::ValuesIn(kMenuCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MenuMode, DimsTheScreenByTheMenuColour) {
  MenuScreen screen("click 300 240");
  Engine& e = screen.engine();
  e.text.game.menuFont.dimColour = 0x804020;
  ChooseMenuItem(e, kItems);
  EXPECT_EQ(PixelOf(e.graphics.run.display, 10, 10), 0x804020u);
}

struct YesNoCase {
  const char* name;
  const char* input;
  int expected;
};

class YesNo : public testing::TestWithParam<YesNoCase> {};

TEST_P(YesNo, AnswersByTheItemBoxes) {
  MenuScreen screen(GetParam().input);
  EXPECT_EQ(ConfirmYesNo(screen.engine(), Sjis("終了しますか？")), GetParam().expected);
}

// "はい　" from x = 320 - 4 * 26 = 216, "いいえ" from 320 + 2 * 26 = 372, both three advances
// wide and one window advance (28) high from y = 240 + 28 = 268.
const YesNoCase kYesNoCases[] = {
    {"Yes", "click 216 268", 1},
    {"YesRightEdge", "click 293 295", 1},
    {"No", "click 372 268", 0},
    {"NoRightEdge", "click 449 295", 0},
    {"BetweenIsNothing", "click 300 280\nclick 400 280", 0},
    {"BelowIsNothing", "click 230 296\nclick 230 290", 1},
    {"RightClickCancels", "rclick 300 280", -1},
    {"EscapeCancels", "key escape", -1},
    {"LeftArrowThenEnterIsYes", "key left\nwait 200\nkey enter", 1},
    {"RightArrowThenEnterIsYes", "key right\nwait 200\nkey enter", 1},
    {"RightTwiceThenEnterIsNo", "key right\nwait 200\nkey right\nwait 200\nkey enter", 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, YesNo, testing::ValuesIn(kYesNoCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The slot menu with slot 2 saved and the others empty. Nine slots: the title "＜セーブ＞" (10
// bytes) starts at x 320 - 10 * 26 / 4 = 255, y 240 - (9 / 2 + 1) * 28 = 100; the labels (34
// bytes) at x 320 - 34 * 26 / 4 = 99, slot 1 from y 240 - (9 / 2 - 1) * 28 = 156, one advance of
// 28 each, chosen up to x 320 + 221 = 540.
struct SlotMenu {
  explicit SlotMenu(const std::string& input, int slots = 9) : screen(input) {
    screen.text.dir.Write("save2.dat", "");
    Engine& e = engine();
    e.save.slotCount = slots;
    e.save.saveTitle = Sjis("＜セーブ＞");
    e.save.loadTitle = Sjis("＜ロード＞");
    e.save.slotPrefix = Sjis("しおり");
    e.text.page.textColour = 0x00ff00;
  }
  Engine& engine() { return screen.engine(); }
  MenuScreen screen;
};

struct SlotCase {
  const char* name;
  bool saving;
  const char* input;
  int expected;  // the chosen slot, -1 cancelled
};

class SlotMenuChoice : public testing::TestWithParam<SlotCase> {};

TEST_P(SlotMenuChoice, ChoosesByTheRows) {
  SlotMenu menu(GetParam().input);
  EXPECT_EQ(ChooseSaveSlot(menu.engine(), GetParam().saving).slot, GetParam().expected);
}

const SlotCase kSlotCases[] = {
    {"FirstRowTopLeft", true, "click 99 156", 1},
    {"SecondRowBottomRight", true, "click 539 211", 2},
    {"LastRow", true, "click 300 380", 9},
    {"TitleIsNoRow", true, "click 300 110\nrclick 10 10", -1},
    {"RightOfTheRowsIsNothing", true, "click 540 170\nclick 300 170", 1},
    {"EmptySlotIsRefusedForLoading", false, "click 300 170\nclick 300 190", 2},
    {"RefusedSlotLeavesTheMenuUp", false, "click 300 170\nrclick 10 10", -1},
    {"EscapeCancels", true, "key escape", -1},
};

INSTANTIATE_TEST_SUITE_P(Cases, SlotMenuChoice, testing::ValuesIn(kSlotCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The title in the text colour, an empty slot in the third colour (again once the pointer has
// left it), a saved slot in the resting colour, the dimmed screen around them.
TEST(SlotMenuLayout, TitleAndRowsInTheirColours) {
  SlotMenu menu("move 300 170\nmove 10 10\nrclick 10 10");
  Engine& e = menu.engine();
  ChooseSaveSlot(e, true);
  const Surface& shown = e.graphics.run.display;
  EXPECT_EQ(PixelOf(shown, 256, 101), 0x00ff00u);
  EXPECT_EQ(PixelOf(shown, 256, 99), 0x999999u);
  EXPECT_EQ(PixelOf(shown, 100, 157), 0x555599u);
  EXPECT_EQ(PixelOf(shown, 100, 185), 0xaaaaaau);
  EXPECT_EQ(PixelOf(shown, 98, 157), 0x999999u);
}

// Twenty slots reach above the screen's top: the title and the first row are both held at y 1
// (the title drawn, at the first row's height), and the rows keep their advance from there, so
// y 20 is still on slot 1.
TEST(SlotMenuLayout, CoordinatesAboveTheTopStayOnTheScreen) {
  SlotMenu menu("click 300 20", 20);
  Engine& e = menu.engine();
  EXPECT_EQ(ChooseSaveSlot(e, true).slot, 1);
  const auto& calls = menu.screen.text.font->calls;
  const auto first = [&](const char* utf8) {
    return std::find_if(calls.begin(), calls.end(),
                        [&](const TestFont::Call& c) { return c.chars == Sjis(utf8); });
  };
  const auto title = first("＜"), label = first("し");
  ASSERT_NE(title, calls.end());
  ASSERT_NE(label, calls.end());
  EXPECT_EQ(title->y, label->y);
}

}  // namespace
