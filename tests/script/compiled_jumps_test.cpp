// Jumps and conditions run again at the same place take their target and their comparisons
// from the first run. A game must then end exactly as it does when every statement is read
// from its text: the same variables, call stack, label log and errors.
#include <gtest/gtest.h>

#include "kernel/engine.h"
#include "kernel/exit.h"
#include "platform/encoding.h"
#include "platform/headless/headless_platform.h"
#include "script/executor.h"
#include "script/labels.h"
#include "script/script_state.h"
#include "support/script_runner.h"

namespace {

ScriptRun RunRemembering(const std::string& script, bool remember) {
  ScriptRun run;
  run.dir = std::make_unique<ScratchDir>();
  run.dir->Write("0.txt", Utf8ToSjis(script));
  run.test = std::make_unique<TestEngine>();
  run.engine().script.rememberStatements = remember;
  RunGame(run);
  return run;
}

struct Case {
  const char* define;
  const char* body;
  std::vector<NumExpectation> expected;  // with the memory on; the run without it must agree
};

class CompiledJumps : public testing::TestWithParam<Case> {};

TEST_P(CompiledJumps, EndAsReadingEveryStatementDoes) {
  const std::string script = GameScript(GetParam().define, GetParam().body);
  const ScriptRun read = RunRemembering(script, false);
  const ScriptRun remembered = RunRemembering(script, true);
  ASSERT_EQ(remembered.ErrorMessage(), read.ErrorMessage()) << GetParam().body;
  const ScriptState& a = remembered.engine().script;
  const ScriptState& b = read.engine().script;
  EXPECT_EQ(a.numVars, b.numVars) << GetParam().body;
  EXPECT_EQ(a.strVars, b.strVars) << GetParam().body;
  EXPECT_EQ(a.run.callStack, b.run.callStack) << GetParam().body;
  EXPECT_EQ(a.labelLog.entries, b.labelLog.entries) << GetParam().body;
  for (const NumExpectation& e : GetParam().expected)
    EXPECT_EQ(remembered.Num(e.number), e.value) << GetParam().body << " %" << e.number;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CompiledJumps,
    testing::Values(
        // A loop made of a label, a condition and a goto; any spacing of the operator.
        Case{"",
             "*top\nadd %1,1\nadd %2,%1\nif %1 < 50 goto *top\nif %1>=50 mov %3,1",
             {{1, 50}, {2, 1275}, {3, 1}}},
        Case{"", "*top\ninc %1\nif %1<>9 if %1 != 30 goto *TOP\nif %1==9 goto *top", {{1, 30}}},
        // Two conditions, negative literals, notif, variables on both sides.
        Case{"",
             "mov %9,-3\nfor %0=-5 to 20\nnotif %0 > 5 & %0 < -3 inc %1:add %2,%0\n"
             "if %0 >= %9 && %0 <= 4 inc %3\nif -2 = %0 inc %4\nnext",
             {{1, 9}, {2, 9}, {3, 8}, {4, 1}}},
        // Three conditions and conditions that continue as expressions are read each time.
        Case{"",
             "for %0=1 to 9\nif %0>1 & %0<9 & %0<>5 inc %1\nif %0 < 2+3 inc %2\nnext",
             {{1, 6}, {2, 4}}},
        // Strings compared byte by byte.
        Case{"",
             "mov $1,\"a\"\n*l\nadd $1,\"b\"\nlen %1,$1\nif $1 != \"abbbb\" goto *l\n"
             "if \"abc\" < $1 inc %2\nif $1 == \"abbbb\" inc %3\nif $1 > \"ab\" inc %4",
             {{1, 5}, {2, 0}, {3, 1}, {4, 1}}},
        // Subroutines, nested, from a loop.
        Case{"",
             "for %0=1 to 30\ngosub *sub\nnext\ngoto *done\n*sub\nadd %1,%0\n"
             "if %0 > 20 gosub *deeper\nreturn\n*deeper\ninc %2\nreturn\n*done",
             {{1, 465}, {2, 10}}},
        // A user command moves its return position past its arguments.
        Case{"defsub twice",
             "for %0=1 to 5\ntwice %0 , 2\nnext\ngoto *done\n*twice\ngetparam %5,%6\n"
             "add %1,%5*%6\nreturn\n*done",
             {{1, 30}}},
        // Relative jumps: by marks and by lines, forward and back.
        Case{"", "for %0=1 to 10\nif %0 > 5 jumpf\ninc %1\n~inc %2\nnext", {{1, 5}, {2, 10}}},
        Case{"", "~inc %1\nif %1 < 7 jumpb\nmov %2,%1", {{1, 7}, {2, 7}}},
        Case{"", "for %0=1 to 6\nif %0 > 3 skip 2\ninc %1\ninc %2\nnext", {{1, 3}, {2, 6}}},
        Case{"", "inc %1\nif %1 < 4 skip -1\nmov %2,%1", {{1, 4}, {2, 4}}},
        // With the label log kept, every jump records its label.
        Case{"labellog",
             "*top\ninc %1\nif %1 < 3 gosub *sub\nif %1 < 5 goto *top\nend\n*sub\nreturn",
             {{1, 5}}},
        // A reset inside a subroutine drops the frames; the next run takes the same forms.
        Case{"",
             "inc %200\nfor %0=1 to 3\ngosub *s\nnext\ngoto *done\n*s\nadd %201,%0\n"
             "if %0 == 2 if %200 < 3 reset\nreturn\n*done",
             {{200, 3}, {201, 12}}},
        // A save in a subroutine inside a loop, loaded after the loop ended.
        Case{"",
             "for %0=1 to 5\ngosub *s\nnext\nif %300 == 0 mov %300,1:loadgame 1\ngoto *done\n"
             "*s\nadd %1,%0\nif %0 == 3 savegame 1\nreturn\n*done",
             {{1, 15}, {300, 1}}},
        // Errors are the handlers': a return without a gosub, a stack full of returns.
        Case{"", "for %0=1 to 3\ngosub *s\nnext\n*s\ninc %1\nreturn", {{1, 4}}},
        Case{"", "*r\ninc %1\ngosub *r", {{1, 1001}}}));

// A new script text builds a new label table: a goto remembered at the same place in the old
// text goes to the label's new place.
TEST(CompiledJumpsAfterNewText, GoToTheLabelsNewPlace) {
  HeadlessPlatform platform;
  auto engine = std::make_unique<Engine>(platform);
  const auto run = [&](const std::string& rest) {
    engine->script.buffer = "*start\ngoto *p\n" + rest;
    BuildLabelTable(*engine);
    for (int pass = 0; pass < 2; ++pass) {
      JumpToLabel(*engine, "start");
      try {
        Execute(*engine, false);
      } catch (const ProcessExit&) {
      }
    }
    return engine->script.numVars[1];
  };
  EXPECT_EQ(run("*p\nmov %1,1\nend\n"), 1);
  EXPECT_EQ(run("*q\nmov %1,3\nend\n*p\nmov %1,2\nend\n"), 2);
}

}  // namespace
