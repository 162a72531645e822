// Broken, truncated and lying archives: every lookup and read stays inside the file and ends
// with "not found", the bytes that exist, or the engine's error message; never a crash or hang.
#include <gtest/gtest.h>

#include <random>

#include "archive/archive_lookup.h"
#include "archive/archive_state.h"
#include "archive/file_access.h"
#include "archive_fixture.h"
#include "kernel/exit.h"

namespace {

const std::vector<std::string> kNames = {"a.txt", "cg\\b.bmp", "c.dat", "missing"};

std::string ValidArchive() {
  return ArchiveBytes({Stored("a.txt", "alpha"), Lzss("cg\\b.bmp", std::string(3000, 'b')),
                       Lzss("c.dat", "gamma gamma gamma")});
}

// Every way of reading the names from the archive as it stands.
void ReadEverything(const std::string& archive) {
  ScratchDir dir;
  dir.Write("arc.vpk", archive);
  ArchiveEngine t;
  t.engine->archive.enabled = true;
  for (const std::string& name : kNames) {
    try {
      std::string request = name;
      ReadDataFile(*t.engine, name);
      if (FetchArchivedFile(*t.engine, request)) std::remove(request.c_str());
    } catch (const FatalError& error) {
      EXPECT_EQ(error.caption, "エラー");  // an entry of type 1 cannot be read as a file
    }
  }
}

TEST(BrokenArchiveTest, EveryTruncation) {
  const std::string archive = ValidArchive();
  for (size_t keep = 0; keep < archive.size(); ++keep) ReadEverything(archive.substr(0, keep));
}

TEST(BrokenArchiveTest, RandomCorruptions) {
  const std::string archive = ValidArchive();
  std::mt19937 random(11);
  for (int round = 0; round < 300; ++round) {
    std::string broken = archive;
    const int flips = 1 + random() % 4;
    for (int i = 0; i < flips; ++i) broken[random() % 80] = static_cast<char>(random());
    ReadEverything(broken);
  }
}

TEST(BrokenArchiveTest, LyingLengthsReadOnlyWhatTheFileHolds) {
  PackedEntry huge = Stored("huge.txt", "tail");
  huge.unpackedLength = 0xffffffff;
  PackedEntry lzss = Lzss("z.txt", "zz");
  lzss.data = "\xff\xff";
  lzss.unpackedLength = 1;
  ScratchDir dir;
  std::string file = ArchiveBytes({huge, lzss});
  dir.Write("arc.vpk", file);
  ArchiveEngine t;
  t.engine->archive.enabled = true;
  EXPECT_EQ(ReadDataFile(*t.engine, "huge.txt"), std::string("tail\xff\xff"));
  // Decoding is not held to the unpacked length: a literal 0xff and then cut-off bits.
  EXPECT_EQ(ReadDataFile(*t.engine, "z.txt"), "\xff");

  // An offset past the end of the file reads nothing.
  std::string pastEnd = file;
  pastEnd[6 + 9 + 1] = '\x7f';
  dir.Write("arc.vpk", pastEnd + "!");
  EXPECT_EQ(ReadDataFile(*t.engine, "huge.txt"), "");
}

TEST(BrokenArchiveTest, NameWithoutNulOrTooLongEndsTheSearch) {
  ScratchDir dir;
  dir.Write("arc.vpk", std::string("\0\x01\0\0\0\x20", 6) + "never.ends");
  dir.Write("arc1.vpk", ArchiveBytes({Stored("x", "x")}));
  ArchiveEngine t;
  t.engine->archive.enabled = true;
  EXPECT_EQ(ReadDataFile(*t.engine, "x"), std::nullopt);
  dir.Write("arc.vpk",
            std::string("\0\x01\0\0\0\x20", 6) + std::string(300, 'n') + std::string(14, '\0'));
  EXPECT_EQ(FindArchiveEntry(*t.engine, std::string(300, 'n')), std::nullopt);
  EXPECT_EQ(ReadDataFile(*t.engine, "x"), std::nullopt);
}

}  // namespace
