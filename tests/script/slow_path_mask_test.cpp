// The executor's slow-path mask: each bit is on exactly while the thing it stands for is armed or
// kept, whoever changed it, so the fast paths never skip a trap, a read mark or a label log entry.
#include <gtest/gtest.h>

#include <string>

#include "script/script_state.h"
#include "support/script_runner.h"
#include "support/text_script.h"

namespace {

struct MaskCase {
  const char* name;
  const char* define;
  const char* body;
  bool traps, readHistory, labelLog;
};

const MaskCase kCases[] = {
    {"Nothing", "", "mov %0,1\nend", false, false, false},
    {"ClickTrapArmed", "", "trap *t\nmov %0,1\nend\n*t\nend", true, false, false},
    {"ClickTrapTurnedOff", "", "trap *t\ntrap off\nend\n*t\nend", false, false, false},
    {"TimerTrapArmed", "", "timertrap *t,100000\nend\n*t\nend", true, false, false},
    {"TimerTrapFired", "", "timertrap *t,0\nmov %0,1\nmov %0,2\nend\n*t\nend", false, false, false},
    {"ReadHistoryKept", "kidokuskip", "mov %0,1\nend", false, true, false},
    {"LabelLogKept", "labellog", "mov %0,1\nend", false, false, true},
};

class SlowPathMask : public testing::TestWithParam<MaskCase> {};

TEST_P(SlowPathMask, FollowsWhatIsArmedOrKept) {
  const MaskCase& c = GetParam();
  const ScriptRun run = RunText(c.define, c.body);
  ASSERT_EQ(run.exitStatus, 0) << (run.error ? run.error->text : "");
  const ScriptState& script = run.engine().script;
  EXPECT_EQ(HasSlowPath(script, SlowPath::Traps), c.traps);
  EXPECT_EQ(HasSlowPath(script, SlowPath::ReadHistory), c.readHistory);
  EXPECT_EQ(HasSlowPath(script, SlowPath::LabelLog), c.labelLog);
}

INSTANTIATE_TEST_SUITE_P(Cases, SlowPathMask, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
