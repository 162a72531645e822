// The interpreter core against a yardstick: a counted loop in the script language and the same
// loop in Lua 5.4, and building the label table of a large script.
#include <benchmark/benchmark.h>

#include <lua.hpp>
#include <string>

#include "platform/headless/headless_platform.h"
#include "script/executor.h"
#include "script/labels.h"
#include "shell/engine.h"
#include "shell/exit.h"

namespace {

constexpr int kIterations = 10000000;

void ScriptLoop(benchmark::State& state) {
  HeadlessPlatform platform;
  auto engine = std::make_unique<Engine>(platform);
  engine->script.buffer = "*define\ngame\n*start\nfor %0=1 to " + std::to_string(kIterations) +
                          "\nadd %1,1\nnext\nend\n";
  BuildLabelTable(*engine);
  for (auto _ : state) {
    engine->script.numVars[1] = 0;
    JumpToLabel(*engine, "start");
    try {
      Execute(*engine, false);
    } catch (const ProcessExit&) {
    }
    if (engine->script.numVars[1] != kIterations) state.SkipWithError("wrong count");
  }
}
BENCHMARK(ScriptLoop)->Unit(benchmark::kMillisecond);

void LuaLoop(benchmark::State& state) {
  lua_State* lua = luaL_newstate();
  luaL_openlibs(lua);
  for (auto _ : state) {
    if (luaL_dostring(lua, "x = 0 for i=1,1e7 do x=x+1 end") != LUA_OK)
      state.SkipWithError("lua failed");
  }
  lua_close(lua);
}
BENCHMARK(LuaLoop)->Unit(benchmark::kMillisecond);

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
