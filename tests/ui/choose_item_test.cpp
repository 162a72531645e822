// The selection routine as the system menu uses it: the menu mode's centred layout, its hit
// areas, cancelling, the dimmed screen, and the yes/no question.
#include "ui/choose_item.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/sprite_slot.h"
#include "platform/input_script.h"
#include "support/text_fixture.h"

namespace {

// A white screen with the scripted input.
struct MenuScreen {
  explicit MenuScreen(const std::string& input) {
    Engine& e = text.engine();
    CreateSurface(e.graphics.sprites.background, e.screen.width, e.screen.height);
    FillSurface(e.graphics.sprites.background.surface, 0xffffff);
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
  EXPECT_FALSE(screen.engine().ui.run.menuMode);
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
  e.ui.game.menuFont.dimColour = 0x804020;
  ChooseMenuItem(e, kItems);
  EXPECT_EQ(PixelOf(e.graphics.display, 10, 10), 0x804020u);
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

}  // namespace
