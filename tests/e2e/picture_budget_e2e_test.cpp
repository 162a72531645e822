// End-to-end: the decoded pictures a game holds share one memory budget. Ten 8192 x 8192
// pictures on ten sprites stop at the first one beyond it with the load error, the file and the
// budget named on stderr, and the program stays far below the memory they would take.
#include <gtest/gtest.h>

#include <string>

#include "support/bmp_bytes.h"
#include "support/png_bytes.h"
#include "support/test_game.h"

namespace {

constexpr long kMemoryCeilingKb = 1024 * 1024;

TEST(PictureBudget, TenHugePicturesStopAtTheBudgetInLessThanAGigabyte) {
  ScratchDir game;
  const std::string png = BlackPng(8192, 8192);
  std::string script = "*define\ngame\n*start\n";
  for (int n = 1; n <= 10; ++n) {
    game.Write("big" + std::to_string(n) + ".png", png);
    script += "lsp " + std::to_string(n) + ",\"big" + std::to_string(n) + ".png\",0,0\n";
  }
  game.Write("0.txt", script + "end\n");
  const ProgramRun run = RunVesk({"--headless", game.Path()});
  EXPECT_EQ(run.status, 1) << run.out << run.err;
  EXPECT_NE(run.err.find("エラー: ロード失敗!"), std::string::npos) << run.err;
  // The first picture fits; loading the second beside it would pass the budget.
  EXPECT_NE(run.err.find("vesk: picture big2.png: a picture of 8192x8192 pixels: "),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("of the 1024 MB picture memory"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("vesk: picture big1.png"), std::string::npos) << run.err;
  EXPECT_LT(run.peakMemoryKb, kMemoryCeilingKb);
}

TEST(PictureBudget, TheOptionSetsTheBudget) {
  ScratchDir game;
  game.Write("wide.bmp", Bmp24(600, std::vector<uint32_t>(600 * 600, 0x808080)));
  game.Write("0.txt", "*define\ngame\n*start\nlsp 1,\"wide.bmp\",0,0\nend\n");
  const ProgramRun small = RunVesk({"--headless", "--picture-memory", "1", game.Path()});
  EXPECT_EQ(small.status, 1) << small.err;
  EXPECT_NE(small.err.find("vesk: picture wide.bmp: a picture of 600x600 pixels: "),
            std::string::npos)
      << small.err;
  EXPECT_NE(small.err.find("of the 1 MB picture memory"), std::string::npos) << small.err;
  EXPECT_EQ(RunVesk({"--headless", "--picture-memory", "3", game.Path()}).status, 0);
  for (const char* bad : {"0", "-5", "lots", "1048577"}) {
    const ProgramRun refused = RunVesk({"--headless", "--picture-memory", bad, game.Path()});
    EXPECT_EQ(refused.status, 2) << bad;
    EXPECT_NE(refused.err.find("--picture-memory needs a number of megabytes"), std::string::npos)
        << refused.err;
  }
}

}  // namespace
