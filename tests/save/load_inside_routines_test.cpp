// A game saved anywhere the call stack holds frames — counted loops, subroutines, the text
// routine, the right-click routine and mixes of them — loads into a fresh engine and plays on
// as the uninterrupted run did.
#include <gtest/gtest.h>

#include "graphics/graphics_state.h"
#include "save/save_game.h"
#include "save/save_state.h"
#include "script/script_state.h"
#include "support/bmp_bytes.h"
#include "support/text_script.h"
#include "text/text_state.h"

namespace {

struct Case {
  const char* name;
  const char* define;
  const char* body;  // saves in slot 1 once; %300 (not saved) traces the steps taken
  const char* input;
  // The input left after the save point, and the trace of the steps after the load.
  const char* inputAfterSave;
  int32_t traceAfterLoad;
};

const Case kCases[] = {
    {"ForLoop", "",
     "for %1=1 to 3\nif %1=2 savegame 1\nmov %300,%300*10+%1:mov %2,%2+%1\nnext\nmov %3,%1", "", "",
     23},
    {"ForLoopWithStepAndNegativeBound", "",
     "for %1=5 to -3 step -4\nif %1=1 savegame 1\nmov %300,%300*10+2:mov %2,%2+%1\nnext", "", "",
     22},
    {"NestedForLoops", "",
     "for %1=1 to 2\nfor %2=1 to 2\nif %1=2 if %2=1 savegame 1\nmov %300,%300*10+%2:mov "
     "%3,%3+%1*%2\nnext\nnext",
     "", "", 12},
    {"Gosub", "",
     "gosub *sub\nmov %300,%300*10+2\nend\n*sub\nsavegame 1\nmov %300,%300*10+1\nreturn", "", "",
     12},
    {"ForInsideGosubInsideFor", "",
     "for %1=1 to 2\ngosub *outer\nnext\nend\n*outer\nfor %2=1 to 2\ngosub *inner\nnext\nreturn\n"
     "*inner\nif %1=2 if %2=2 savegame 1\nmov %300,%300*10+%2:mov %4,%4+%1+%2\nreturn",
     "", "", 2},
    {"UserCommand", "defsub twice",
     "twice 4\nmov %300,%300*10+9\nend\n*twice\ngetparam %1\nsavegame 1\nmov %2,%1*2:mov "
     "%300,%300*10+%1\nreturn",
     "", "", 49},
    {"TextRoutineAfterAPage", "textgosub *routine",
     "あ\\\nmov %300,%300*10+3\nend\n*routine\nmov %300,%300*10+1\ntexec\nsavegame 1\nmov "
     "%300,%300*10+2\nreturn",
     "", "", 23},
    {"TextRoutineInsideAForLoop", "textgosub *routine",
     "for %1=1 to 2\nあ\\\nnext\nend\n*routine\ntexec\nif %1=1 savegame 1\nmov "
     "%300,%300*10+%1\nreturn",
     "", "", 12},
    {"RightClickRoutine", "rgosub *menu",
     "@\nmov %300,%300*10+2\nend\n*menu\nsavegame 1\nmov %300,%300*10+1\nreturn",
     "rclick 10 10\nclick 10 10", "click 10 10", 12},
    // The routine starts from a choice on a page without text: the save resumes at the choice,
    // with the call stack it had there.
    {"RightClickRoutineFromAChoice", "rgosub *menu",
     "gosub *ask\nmov %300,%300*10+4\nend\n*ask\nselect \"左へ\",*a,\"右へ\",*a\ngoto "
     "*ask\n*a\nmov "
     "%300,%300*10+3\nreturn\n*menu\nsavegame 1\nmov %300,%300*10+1\nreturn",
     "rclick 10 10\nkey down\nwait 200\nkey enter", "key down\nwait 200\nkey enter", 34},
    {"APageWithNoTextYet", "", "bg \"a.bmp\",1\nsavegame 1\nmov %300,%300*10+1:mov %1,7", "", "",
     1},
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class LoadInsideRoutines : public testing::TestWithParam<Case> {};

TEST_P(LoadInsideRoutines, TheLoadedGamePlaysOnAsTheUninterruptedRun) {
  const Case& c = GetParam();
  ScratchDir dir;
  dir.Write("a.bmp", Bmp24(2, {0x204060, 0x204060}));
  const ScriptRun whole = RunTextIn(dir, c.define, c.body, c.input);
  ASSERT_FALSE(whole.error) << whole.ErrorMessage();
  ASSERT_TRUE(dir.Exists("save1.dat"));

  const ScriptRun loaded = PlayText(c.inputAfterSave, [](Engine& engine) {
    LoadGame(engine, 1);
    engine.text.gameLoaded = true;
  });
  ASSERT_FALSE(loaded.error) << loaded.ErrorMessage();
  ASSERT_TRUE(loaded.exitStatus);
  EXPECT_EQ(loaded.Num(300), c.traceAfterLoad);
  for (int n = 0; n < 200; ++n) {
    EXPECT_EQ(loaded.Num(n), whole.Num(n)) << "%" << n;
    EXPECT_EQ(loaded.Str(n), whole.Str(n)) << "$" << n;
  }
  EXPECT_EQ(loaded.engine().graphics.run.sprites.backgroundName,
            whole.engine().graphics.run.sprites.backgroundName);
  EXPECT_TRUE(loaded.engine().script.run.callStack.empty());
}

INSTANTIATE_TEST_SUITE_P(Frames, LoadInsideRoutines, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
