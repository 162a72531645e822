// The interpreter core against a yardstick: a counted loop and a string-heavy loop in the script
// language and the same loops in Lua 5.4, and building the label table of a large script.
#include <benchmark/benchmark.h>

#include <lua.hpp>
#include <string>

#include "kernel/engine.h"
#include "kernel/exit.h"
#include "platform/headless/headless_platform.h"
#include "script/executor.h"
#include "script/labels.h"
#include "script/script_state.h"

namespace {

constexpr int kIterations = 10000000;
constexpr int kStringIterations = 1000000;

// Runs the script from *start once per benchmark iteration; `check` tells a right result.
template <typename Check>
void RunScript(benchmark::State& state, const std::string& body, Check check) {
  HeadlessPlatform platform;
  auto engine = std::make_unique<Engine>(platform);
  engine->script.buffer = "*define\ngame\n*start\n" + body + "end\n";
  BuildLabelTable(*engine);
  for (auto _ : state) {
    engine->script.numVars[1] = 0;
    JumpToLabel(*engine, "start");
    try {
      Execute(*engine, false);
    } catch (const ProcessExit&) {
    }
    if (!check(*engine)) state.SkipWithError("wrong result");
  }
}

void RunLua(benchmark::State& state, const char* chunk) {
  lua_State* lua = luaL_newstate();
  luaL_openlibs(lua);
  for (auto _ : state) {
    if (luaL_dostring(lua, chunk) != LUA_OK) state.SkipWithError("lua failed");
  }
  lua_close(lua);
}

void ScriptLoop(benchmark::State& state) {
  RunScript(state, "for %0=1 to " + std::to_string(kIterations) + "\nadd %1,1\nnext\n",
            [](const Engine& engine) { return engine.script.numVars[1] == kIterations; });
}
BENCHMARK(ScriptLoop)->Unit(benchmark::kMillisecond);

void LuaLoop(benchmark::State& state) {
  RunLua(state, "x = 0 for i=1,1e7 do x=x+1 end");
}
BENCHMARK(LuaLoop)->Unit(benchmark::kMillisecond);

void LuaLocalLoop(benchmark::State& state) {
  RunLua(state, "local x = 0 for i=1,1e7 do x=x+1 end");
}
BENCHMARK(LuaLocalLoop)->Unit(benchmark::kMillisecond);

// A loop made of a label, two additions and a conditional jump back.
void IfGotoLoop(benchmark::State& state) {
  RunScript(
      state,
      "mov %2,0\n*top\nadd %1,1\nadd %2,1\nif %1 < " + std::to_string(kIterations) + " goto *top\n",
      [](const Engine& engine) { return engine.script.numVars[2] == kIterations; });
}
BENCHMARK(IfGotoLoop)->Unit(benchmark::kMillisecond);

void LuaGotoLoop(benchmark::State& state) {
  RunLua(state, "local i = 0 local x = 0 ::top:: i = i + 1 x = x + 1 if i < 1e7 then goto top end");
}
BENCHMARK(LuaGotoLoop)->Unit(benchmark::kMillisecond);

// A subroutine called from a counted loop.
void GosubLoop(benchmark::State& state) {
  RunScript(state,
            "for %0=1 to " + std::to_string(kIterations) +
                "\ngosub *sub\nnext\nend\n*sub\nadd %1,1\nreturn\n",
            [](const Engine& engine) { return engine.script.numVars[1] == kIterations; });
}
BENCHMARK(GosubLoop)->Unit(benchmark::kMillisecond);

void LuaCallLoop(benchmark::State& state) {
  RunLua(state, "local x = 0 local function sub() x = x + 1 end for i=1,1e7 do sub() end");
}
BENCHMARK(LuaCallLoop)->Unit(benchmark::kMillisecond);

// Strings: a literal stored, two strings joined, a part cut out and its length summed.
void ScriptStringLoop(benchmark::State& state) {
  RunScript(state,
            "mov $2,\"ijklmnop\"\nfor %0=1 to " + std::to_string(kStringIterations) +
                "\nmov $1,\"abcdefgh\"\nadd $1,$2\nmid $3,$1,2,5\nlen %2,$3\nadd %1,%2\nnext\n",
            [](const Engine& engine) { return engine.script.numVars[1] == 5 * kStringIterations; });
}
BENCHMARK(ScriptStringLoop)->Unit(benchmark::kMillisecond);

void LuaStringLoop(benchmark::State& state) {
  RunLua(state,
         "s2 = 'ijklmnop' x = 0 for i=1,1e6 do s1 = 'abcdefgh' s1 = s1 .. s2 "
         "s3 = string.sub(s1, 3, 7) l = #s3 x = x + l end");
}
BENCHMARK(LuaStringLoop)->Unit(benchmark::kMillisecond);

// 10 MB of script with 10,000 labels spread through it.
void LabelTableBuild(benchmark::State& state) {
  std::string script;
  const std::string line = "mov %0,%1+2:add $1,\"テキスト\"\n";
  int label = 0;
  while (script.size() < 10 * 1024 * 1024) {
    if (label < 10000 && script.size() / 1048 >= static_cast<size_t>(label))
      script += "*label" + std::to_string(label++) + "\n";
    script += line;
  }
  HeadlessPlatform platform;
  auto engine = std::make_unique<Engine>(platform);
  engine->script.buffer = script;
  for (auto _ : state) {
    BuildLabelTable(*engine);
    benchmark::DoNotOptimize(engine->script.game.labels.size());
  }
  state.counters["labels"] = static_cast<double>(engine->script.game.labels.size());
}
BENCHMARK(LabelTableBuild)->Unit(benchmark::kMillisecond);

}  // namespace
