// End-to-end: game files that are not what they claim — an archive entry that lies about its
// unpacked length, a FIFO or a device where a picture or the script should be — end with a
// clear error or load in little memory, and never hang.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "archive/archive_fixture.h"
#include "support/test_game.h"

namespace {

constexpr long kMemoryCeilingKb = 1024 * 1024;

struct HostileCase {
  const char* name;
  std::function<void(const ScratchDir&)> arrange;
  int status;
  const char* said;  // a text of the error output
};

void WriteScript(const ScratchDir& game, const std::string& define, const std::string& body) {
  game.Write("0.txt", "*define\n" + define + "game\n*start\n" + body + "end\n");
}

const HostileCase kCases[] = {
    {"LzssEntryClaimingFourGigabytes",
     [](const ScratchDir& game) {
       PackedEntry entry = Lzss("big.txt", std::string(200, 'a'));
       entry.data.resize(24);
       entry.unpackedLength = 0xffffffff;
       game.Write("arc.vpk", ArchiveBytes({entry}));
       WriteScript(game, "vpk\n", "readfile $0,\"big.txt\"\n");
     },
     0, ""},
    {"FifoNamedAsPicture",
     [](const ScratchDir& game) {
       mkfifo((game.Path() + "/x.bmp").c_str(), 0600);
       WriteScript(game, "", "bg \"x.bmp\",1\n");
     },
     1, "x.bmpが開けませんでした: not a regular file"},
    {"FifoNamedAsScript",
     [](const ScratchDir& game) { mkfifo((game.Path() + "/0.txt").c_str(), 0600); }, 1,
     "0.txtを読み込めません: not a regular file"},
    {"DeviceLinkedAsScript",
     [](const ScratchDir& game) { symlink("/dev/zero", (game.Path() + "/0.txt").c_str()); }, 1,
     "0.txt"},
    {"DeviceLinkedAsPicture",
     [](const ScratchDir& game) {
       symlink("/dev/zero", (game.Path() + "/zero.bmp").c_str());
       WriteScript(game, "", "bg \"zero.bmp\",1\n");
     },
     1, "zero.bmp"},
    {"DeviceLinkedAsReadFile",
     [](const ScratchDir& game) {
       symlink("/dev/zero", (game.Path() + "/zero.txt").c_str());
       WriteScript(game, "", "readfile $0,\"zero.txt\"\n");
     },
     1, "zero.txt"},
};

class HostileFile : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileFile, EndsClearlyInLittleMemory) {
  ScratchDir game;
  GetParam().arrange(game);
  const ProgramRun run = RunVesk({"--headless", "--timeout", "20000", game.Path()});
  EXPECT_EQ(run.status, GetParam().status) << run.out << run.err;
  EXPECT_NE(run.err.find(GetParam().said), std::string::npos) << run.err;
  EXPECT_LT(run.peakMemoryKb, kMemoryCeilingKb);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileFile, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Memory that runs out anyway (here strings of the largest length in many variables, under an
// address-space limit) ends as a fatal error through the normal shut-down: the temporary
// folder is removed.
TEST(HostileMemory, RunningOutEndsAsAFatalErrorThatCleansUp) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer needs more address space than the limit allows";
#endif
  ScratchDir game;
  WriteScript(game, "",
              "mov $1,\"0123456789abcdef\"\nfor %0=1 to 20\nadd $1,$1\nnext\n"
              "for %0=2 to 400\nmov $%0,$1\nnext\n");
  game.Write("tmp/.keep", "");
  const ProgramRun run = RunVeskWithMemoryLimit({"--headless", game.Path()}, uint64_t{384} << 20,
                                                game.Path() + "/tmp");
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("メモリが足りません。"), std::string::npos) << run.err;
  for (const auto& entry : std::filesystem::directory_iterator(game.Path() + "/tmp"))
    EXPECT_EQ(entry.path().filename(), ".keep");
}
