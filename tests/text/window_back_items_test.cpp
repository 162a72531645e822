// `windowback` only moves the text window under the front sprites: text drawn outside the page
// (the right-click menu, the slot list, a yes/no question, the backlog, custom-choice buttons)
// looks the same with it as without it, sprites included.
#include <gtest/gtest.h>

#include <vector>

#include "platform/png.h"
#include "support/bmp_bytes.h"
#include "support/pictures.h"
#include "support/text_script.h"

namespace {

struct ItemCase {
  const char* name;
  const char* define;
  const char* body;
  const char* input;  // takes "shot.png" while the items are shown, then closes them
};

// A picture, a sprite behind the standing pictures and one in front, where the items are drawn.
std::vector<uint32_t> ShotOf(const ItemCase& c, bool windowBack) {
  ScratchDir dir;
  std::vector<uint32_t> room(640 * 480);
  for (size_t i = 0; i < room.size(); ++i) room[i] = 0x203040 + static_cast<uint32_t>(i % 640);
  dir.Write("room.bmp", Bmp24(640, room));
  std::vector<uint32_t> front(300 * 200);
  for (size_t i = 0; i < front.size(); ++i) front[i] = 0xc08000 + static_cast<uint32_t>(i % 200);
  dir.Write("front.bmp", Bmp24(300, front));
  // The window lies below the sprites, so only the items' drawing can tell the orders apart.
  const std::string define = std::string(c.define) + (windowBack ? "\nwindowback" : "");
  const std::string body =
      std::string("setwindow 8,400,20,2,26,26,0,2,20,1,1,#999999,0,390,639,479\n") +
      "bg \"room.bmp\",1\nlsp 0,\":c;front.bmp\",150,90\nlsp 700,\":c;front.bmp\",300,150\n"
      "print 1\n" +
      c.body;
  const ScriptRun run = RunTextIn(dir, define, body, c.input);
  EXPECT_FALSE(run.error) << run.ErrorMessage();
  const std::optional<Surface> shot = ReadPng(dir.Path() + "/shot.png");
  EXPECT_TRUE(shot) << "no screenshot";
  return shot ? Pixels(*shot) : std::vector<uint32_t>{};
}

class WindowBackItemsTest : public testing::TestWithParam<ItemCase> {};

TEST_P(WindowBackItemsTest, LookTheSameAsWithoutIt) {
  const std::vector<uint32_t> front = ShotOf(GetParam(), false);
  const std::vector<uint32_t> back = ShotOf(GetParam(), true);
  ASSERT_EQ(front.size(), 640u * 480u);
  ASSERT_EQ(back.size(), front.size());
  size_t differing = 0;
  for (size_t i = 0; i < front.size(); ++i) differing += front[i] != back[i];
  EXPECT_EQ(differing, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Items, WindowBackItemsTest,
    testing::Values(
        ItemCase{"RightClickMenu", "rmenu \"セーブ\",save,\"ロード\",load,\"リセット\",reset",
                 "systemcall rmenu", "screenshot shot.png\nrclick 1 1\n"},
        ItemCase{"SlotList", "", "systemcall save", "screenshot shot.png\nrclick 1 1\n"},
        ItemCase{"YesNo", "", "systemcall reset", "screenshot shot.png\nclick 400 280\n"},
        ItemCase{"Backlog", "", "あいう\\\nsystemcall lookback",
                 "click 1 1\nscreenshot shot.png\nrclick 1 1\n"},
        ItemCase{"CustomChoiceButtons", "",
                 "csel \"左へ\",*a,\"右へ\",*b\n*customsel\n"
                 "cselbtn 0,10,100,100:cselbtn 1,11,100,130\nselectbtnwait %3\n*a\n*b",
                 "screenshot shot.png\nclick 110 140\n"}),
    [](const testing::TestParamInfo<ItemCase>& info) { return info.param.name; });

}  // namespace
