// The archive search rules over small generated archives.
#include "archive/archive_lookup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "archive/archive_state.h"
#include "archive/file_access.h"
#include "archive_fixture.h"

namespace {

// Builds small archives in a scratch folder that serves as the working directory, then asks an
// engine for names and checks which bytes come back. One loop runs a table of cases for search
// order, prefixes and truncation; separate tests cover entry positions, loose files and rereading
// a changed archive. Files and archive settings are put in place before a lookup, because the
// engine keeps the index it has read.
struct ArchiveFile {
  std::string path;
  std::vector<PackedEntry> entries;
  // Counts from the start of the file; npos makes substr keep it all. In the cases, 6 + 6 + 13 + 3
  // = 28 keeps the 6-byte header, "a.txt" with its NUL, 13 bytes of type, offset and two lengths,
  // and "b.t" of the second name.
  size_t keepBytes = std::string::npos;  // cut the file short
};

struct LookupCase {
  const char* what;
  std::vector<ArchiveFile> files;
  std::string request;
  // nullopt means not found. An empty string is a different result: the entry was found but has no
  // bytes to give.
  std::optional<std::string> expected;
  std::string primaryDir = "";
  std::string secondaryDir = "";
  int prefix = 0;  // 1: vp2, 2: vp3, 3: both
};

std::vector<LookupCase> Cases() {
  // Two entries, so that a cut can leave the first complete and the second not: a.txt is then
  // still found, while c.txt must not be looked for in arc1.vpk or the secondary directory.
  const std::vector<PackedEntry> two = {Stored("a.txt", "first a"), Stored("b.txt", "b")};
  return {
      {"separators and case are normalised",
       {{"arc.vpk", {Lzss("bgm\\title.wav", "the title")}}},
       "BGM/Title.WAV",
       "the title"},
      {"a stored upper-case name is never found",
       {{"arc.vpk", {Stored("BGM\\x.wav", "x")}}},
       "BGM\\x.wav",
       std::nullopt},
      {"first match wins within an archive",
       {{"arc.vpk", {Stored("a.txt", "one"), Stored("a.txt", "two")}}},
       "a.txt",
       "one"},
      {"first match wins across arc.vpk and arc1.vpk",
       {{"arc.vpk", {Stored("a.txt", "zero")}}, {"arc1.vpk", {Stored("a.txt", "one")}}},
       "a.txt",
       "zero"},
      {"later archives are searched",
       {{"arc.vpk", two}, {"arc1.vpk", {}}, {"arc2.vpk", {Lzss("c.txt", "from two")}}},
       "c.txt",
       "from two"},
      {"a gap in the numbering ends the directory",
       {{"arc.vpk", two}, {"arc2.vpk", {Stored("c.txt", "unreachable")}}},
       "c.txt",
       std::nullopt},
      {"after the gap the secondary directory is searched",
       {{"arc.vpk", two},
        {"arc2.vpk", {Stored("c.txt", "unreachable")}},
        {"more/arc.vpk", {Stored("c.txt", "secondary")}}},
       "c.txt",
       "secondary",
       "",
       "more\\"},
      {"count 0 moves on to the next archive",
       {{"arc.vpk", {}}, {"arc1.vpk", {Stored("a.txt", "after empty")}}},
       "a.txt",
       "after empty"},
      // (Its data lay past the cut, so it reads as empty.)
      {"entries before a truncation are found", {{"arc.vpk", two, 6 + 6 + 13 + 3}}, "a.txt", ""},
      {"a truncated index ends the whole search",
       {{"arc.vpk", two, 6 + 6 + 13 + 3},
        {"arc1.vpk", {Stored("c.txt", "c")}},
        {"more/arc.vpk", {Stored("c.txt", "c")}}},
       "c.txt",
       std::nullopt,
       "",
       "more"},
      {"a truncated header ends the search", {{"arc.vpk", two, 4}}, "a.txt", std::nullopt},
      {"1-byte prefix", {{"arc.vpk", two}}, "b.txt", "b", "", "", 1},
      {"2-byte prefix", {{"arc.vpk", two}}, "b.txt", "b", "", "", 2},
      {"both prefixes", {{"arc.vpk", two}}, "b.txt", "b", "", "", 3},
      {"primary directory, case-insensitive on disk, final separator dropped",
       {{"Data/ARC.VPK", two}},
       "a.txt",
       "first a",
       "data\\"},
      {"primary directory replaces the current one",
       {{"arc.vpk", {Stored("a.txt", "here")}}, {"data/arc.vpk", {Stored("b.txt", "there")}}},
       "a.txt",
       std::nullopt,
       "data"},
      {"arc9.vpk is the last archive",
       {{"arc.vpk", two},
        {"arc1.vpk", two},
        {"arc2.vpk", two},
        {"arc3.vpk", two},
        {"arc4.vpk", two},
        {"arc5.vpk", two},
        {"arc6.vpk", two},
        {"arc7.vpk", two},
        {"arc8.vpk", two},
        {"arc9.vpk", {Stored("nine.txt", "9")}},
        {"arc10.vpk", {Stored("ten.txt", "10")}}},
       "nine.txt",
       "9"},
  };
}

TEST(ArchiveLookupTest, SearchRules) {
  for (const LookupCase& c : Cases()) {
    ScratchDir dir;
    for (const ArchiveFile& file : c.files)
      dir.Write(file.path, ArchiveBytes(file.entries, c.prefix).substr(0, file.keepBytes));
    ArchiveEngine t;
    ArchiveState& archive = t.engine->archive;
    archive.enabled = true;
    // prefix is a bit mask: 3 sets both switches, 2 only the second. ArchiveBytes gets the same
    // value, so file and settings agree.
    archive.prefixOneByte = c.prefix & 1;
    archive.prefixTwoBytes = c.prefix & 2;
    archive.primaryDir = c.primaryDir;
    archive.secondaryDir = c.secondaryDir;
    EXPECT_EQ(ReadDataFile(*t.engine, c.request), c.expected) << c.what;
    // Existence follows the index, not the content: for a.txt in the 28-byte cut the read gives ""
    // and this gives true.
    EXPECT_EQ(DataFileExists(*t.engine, c.request), c.expected.has_value()) << c.what;
    // Asked again, the kept index gives the same answer.
    EXPECT_EQ(ReadDataFile(*t.engine, c.request), c.expected) << c.what;
  }
}

TEST(ArchiveLookupTest, EntryPositionCountsFromThePrefixEnd) {
  // vp2; data base 100, entry offset 20: the data sits at file position 121, and the offset
  // reported to callers (as VPKGetFile gives it) is 120.
  ScratchDir dir;
  // Laid out by hand: one prefix byte, count 1 and data base 0x64 = 100, high byte first, the name
  // with its NUL, type 0, offset 0x14 = 20, then packed and unpacked length 3.
  std::string file = std::string("\x7f", 1) + std::string("\0\x01\0\0\0\x64", 6) + "a.txt" +
                     std::string("\0\0\0\0\0\x14\0\0\0\x03\0\0\0\x03", 15);
  // Fills up to 1 + 100 + 20 = 121, where "xyz" then starts; the dots after it would show up if a
  // read ran past the packed length.
  file.resize(121, '.');
  dir.Write("arc.vpk", file + "xyz...");
  ArchiveEngine t;
  t.engine->archive.prefixOneByte = true;
  const auto entry = FindArchiveEntry(*t.engine, "A.TXT");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->offset, 120u);
  EXPECT_EQ(entry->FilePosition(), 121u);
  EXPECT_EQ(entry->packedLength, 3u);
  EXPECT_EQ(entry->archivePath, "arc.vpk");
  // The lookup itself ignores the switch; data files need it.
  EXPECT_EQ(ReadDataFile(*t.engine, "a.txt"), std::nullopt);
  t.engine->archive.enabled = true;
  EXPECT_EQ(ReadDataFile(*t.engine, "a.txt"), "xyz");
}

TEST(ArchiveLookupTest, LooseFileWins) {
  ScratchDir dir;
  dir.Write("arc.vpk", ArchiveBytes({Stored("cg\\a.txt", "archived")}));
  // Differs from the request in case and separator, so it wins only if the disk search ignores
  // both.
  dir.Write("CG/A.txt", "loose");
  ArchiveEngine t;
  t.engine->archive.enabled = true;
  EXPECT_EQ(ReadDataFile(*t.engine, "cg\\a.TXT"), "loose");
}

TEST(ArchiveLookupTest, ChangedArchiveIsReadAgain) {
  ScratchDir dir;
  dir.Write("arc.vpk", ArchiveBytes({Stored("a.txt", "old")}));
  ArchiveEngine t;
  t.engine->archive.enabled = true;
  EXPECT_EQ(ReadDataFile(*t.engine, "a.txt"), "old");
  // Same size, new time.
  dir.Write("arc.vpk", ArchiveBytes({Stored("a.txt", "new")}));
  const auto path = std::filesystem::path(dir.Path()) / "arc.vpk";
  // "old" and "new" are equally long, so only the time can reveal the change. An hour's shift
  // makes it differ even if both writes got the same timestamp.
  std::filesystem::last_write_time(path,
                                   std::filesystem::last_write_time(path) + std::chrono::hours(1));
  EXPECT_EQ(ReadDataFile(*t.engine, "a.txt"), "new");
  // New size.
  dir.Write("arc.vpk", ArchiveBytes({Stored("b.txt", "b"), Stored("a.txt", "newer")}));
  EXPECT_EQ(ReadDataFile(*t.engine, "a.txt"), "newer");
}

}  // namespace
