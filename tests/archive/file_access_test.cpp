// The file access layer: the temporary-file protocol, the temporary-name safety rule, flat
// archives, unarchiver plug-ins and the library cache.
#include "archive/file_access.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "archive/archive_state.h"
#include "archive_fixture.h"
#include "kernel/exit.h"
#include "plugin/plugin_library.h"
#include "plugin/plugin_state.h"

namespace fs = std::filesystem;

namespace {

// Checks how archived files reach callers, either as bytes in memory or as a file in the engine's
// private temporary directory. The fixture gives each test a new scratch folder and an engine with
// archives switched on; a test puts archives or a plug-in there, makes requests and inspects the
// returned name, the content and what is left behind. A successful fetch replaces its name
// argument with the temporary path, and the caller has to delete that file.
std::string ReadPath(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::string> Listing(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class FileAccessTest : public ::testing::Test {
 protected:
  void SetUp() override { engine().archive.enabled = true; }
  Engine& engine() { return *t.engine; }

  // Declared before the engine, so the engine is destroyed first, while the folder still exists.
  ScratchDir dir;
  ArchiveEngine t;
};

TEST_F(FileAccessTest, FetchWritesTheTemporaryFileNamedAsRequested) {
  dir.Write("arc.vpk", ArchiveBytes({Lzss("bgm\\title.wav", std::string(5000, 'w')),
                                     Stored("empty.dat", ""), Stored("se\\ok.wav", "ok")}));
  struct Case {
    std::string request, expectedBase, content;
  };
  // The base name keeps the letter case of the request, not of the entry: BGM\TITLE.WAV finds
  // bgm\title.wav but is written as TITLE.WAV.
  const Case cases[] = {
      {"bgm/title.wav", "title.wav", std::string(5000, 'w')},
      {"BGM\\TITLE.WAV", "TITLE.WAV", std::string(5000, 'w')},
      {"empty.dat", "empty.dat", ""},
      {"SE/Ok.wav", "Ok.wav", "ok"},
  };
  for (const Case& c : cases) {
    std::string name = c.request;
    ASSERT_TRUE(FetchArchivedFile(engine(), name)) << c.request;
    EXPECT_EQ(name, t.TempDir() + c.expectedBase);
    // ReadPath gives "" for a missing file too, so only this check proves that empty.dat was
    // written.
    ASSERT_TRUE(fs::exists(name)) << name;
    EXPECT_EQ(ReadPath(name), c.content);
    fs::remove(name);
  }
  std::string missing = "cg/none.bmp";
  EXPECT_FALSE(FetchArchivedFile(engine(), missing));
  // A failed fetch still rewrites the separators, but puts no path in front.
  EXPECT_EQ(missing, "cg\\none.bmp");
  EXPECT_TRUE(Listing(t.TempDir()).empty());
}

TEST_F(FileAccessTest, UnknownTypeGivesAnEmptyFileAndSpbCannotBeExtracted) {
  PackedEntry odd = Stored("odd.bin", "payload");
  odd.type = 9;
  PackedEntry picture = Stored("cg\\p.bmp", "spb bytes");
  picture.type = kEntrySpb;
  dir.Write("arc.vpk", ArchiveBytes({odd, picture}));
  std::string name = "odd.bin";
  ASSERT_TRUE(FetchArchivedFile(engine(), name));
  EXPECT_EQ(ReadPath(name), "");
  EXPECT_EQ(ReadDataFile(engine(), "odd.bin"), "");
  for (bool inMemory : {false, true}) {
    try {
      std::string request = "cg/p.bmp";
      if (inMemory)
        ReadDataFile(engine(), request);
      else
        FetchArchivedFile(engine(), request);
      FAIL() << "no error for an SPB entry";
    } catch (const FatalError& error) {
      EXPECT_EQ(error.caption, "エラー");
      // The message shows the normalised name, with a backslash where the request had a slash;
      // only its first line is compared.
      EXPECT_EQ(error.text.substr(0, error.text.find('\n')), "cg\\p.bmpが開けませんでした。");
    }
  }
}

TEST_F(FileAccessTest, NamesWithoutASafeBaseNameAreNotFound) {
  const std::string requests[] = {"cg\\",   "cg/", ".", "..",
                                  "cg\\..", "a/.", "",  std::string("x\0y", 3)};
  // Names that can be stored go into the archive, so that a refusal comes from the name itself and
  // not from a missing entry. The empty name and the one with a NUL are left out.
  std::vector<PackedEntry> entries;
  for (const std::string& request : requests)
    if (!request.empty() && request.find('\0') == std::string::npos)
      entries.push_back(Stored(NormaliseEntryName(request), "escape"));
  dir.Write("arc.vpk", ArchiveBytes(entries));
  // The temporary directory inside a folder of its own, to see that nothing lands beside it.
  dir.Write("sandbox/.keep", "");
  const char* previous = std::getenv("TMPDIR");
  // Copied before setenv, which may invalidate the text getenv points to; later the pointer only
  // tells whether the variable was set.
  const std::string saved = previous ? previous : "";
  setenv("TMPDIR", (dir.Path() + "/sandbox").c_str(), 1);
  engine().kernel.tempDir = std::make_unique<PrivateTempDir>();
  ASSERT_TRUE(engine().kernel.tempDir->Create());
  if (previous)
    setenv("TMPDIR", saved.c_str(), 1);
  else
    unsetenv("TMPDIR");
  for (const std::string& request : requests) {
    std::string name = request;
    EXPECT_FALSE(FetchArchivedFile(engine(), name)) << request;
    EXPECT_EQ(ReadDataFile(engine(), request), std::nullopt) << request;
    // ("." and ".." exist on disk, as the current folder and its parent.)
    if (request != "." && request != "..") {
      EXPECT_FALSE(DataFileExists(engine(), request)) << request;
    }
  }
  EXPECT_TRUE(Listing(t.TempDir()).empty());
  // The two are .keep and the temporary directory; a file written one level up would be a third.
  EXPECT_EQ(Listing(dir.Path() + "/sandbox").size(), 2u);
}

TEST_F(FileAccessTest, ShiftJisTrailByteIsNotASeparator) {
  // "表" is 0x95 0x5c: its trail byte is "\".
  const std::string name = "cg\\\x95\x5c.bmp";
  dir.Write("arc.vpk", ArchiveBytes({Stored(name, "hyou")}));
  std::string request = name;
  ASSERT_TRUE(FetchArchivedFile(engine(), request));
  // Splitting at the 0x5c byte would leave only ".bmp" as the base name. The request is Shift-JIS,
  // but the returned path is UTF-8.
  EXPECT_EQ(request, t.TempDir() + "表.bmp");
  EXPECT_EQ(ReadPath(request), "hyou");
}

TEST_F(FileAccessTest, FlatArchiveThroughTheEngineUnarchiver) {
  dir.Write("Data.PAK", ArchiveBytes({Stored("se\\ok.wav", "flat ok")}, 0, IndexLayout::Flat));
  engine().archive.enabled = false;
  // Each item reads archive|library. No veskunarc.dll exists in the folder, yet the archive is
  // read, even with the archive switch off.
  engine().archive.game.pluginList = {"data.pak|c:\\tools\\veskunarc.dll"};
  EXPECT_EQ(ReadDataFile(engine(), "SE/OK.WAV"), "flat ok");
  std::string name = "SE/OK.WAV";
  ASSERT_TRUE(FetchArchivedFile(engine(), name));
  // Here the base name comes out in lower case, unlike a fetch from arc.vpk, which keeps the
  // spelling of the request.
  EXPECT_EQ(name, t.TempDir() + "ok.wav");
  EXPECT_EQ(ReadPath(name), "flat ok");
  std::string missing = "se/none.wav";
  EXPECT_FALSE(FetchArchivedFile(engine(), missing));
  // A truncated flat archive finds nothing.
  dir.Write("Data.PAK",
            ArchiveBytes({Stored("se\\ok.wav", "flat ok")}, 0, IndexLayout::Flat).substr(0, 12));
  EXPECT_EQ(ReadDataFile(engine(), "se\\ok.wav"), std::nullopt);
  // Only the engine's own archives count for fileexist.
  EXPECT_FALSE(DataFileExists(engine(), "se\\ok.wav"));
}

TEST_F(FileAccessTest, UnarchiverPluginWritesIntoTheTemporaryDirectory) {
  fs::copy_file(VESK_TEST_UNARCHIVER, dir.Path() + "/unarc.so");
  // The first pair has neither its archive nor its library on disk and must not stop the search.
  // The second loads unarc.so, which accepts plug\data.txt in any letter case and itself picks the
  // output name data.txt.
  engine().archive.game.pluginList = {"missing.arc|nolib.dll", "game.arc|unarc.dll"};
  std::string name = "PLUG/DATA.TXT";
  ASSERT_TRUE(FetchArchivedFile(engine(), name));
  EXPECT_EQ(name, t.TempDir() + "data.txt");
  EXPECT_EQ(ReadPath(name), "from game.arc");
  // Removed here so that the empty listing below speaks for the memory path alone.
  fs::remove(name);
  EXPECT_EQ(ReadDataFile(engine(), "plug\\data.txt"), "from game.arc");
  EXPECT_TRUE(Listing(t.TempDir()).empty()) << "the memory path deletes the temporary file";
  std::string other = "plug/other.txt";
  EXPECT_FALSE(FetchArchivedFile(engine(), other));
}

TEST_F(FileAccessTest, LibraryCacheKeysOnThePathTextAndFallsBackToSo) {
  fs::copy_file(VESK_TEST_UNARCHIVER, dir.Path() + "/unarc.so");
  const PluginLibraries& libraries = engine().plugin.libraries;
  void* first = GetPluginProc(engine(), "UNARC.DLL", "GetFile");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GetPluginProc(engine(), "UNARC.DLL", "GetFile"), first);
  EXPECT_EQ(GetPluginProc(engine(), "UNARC.DLL", "NoSuchProc"), nullptr);
  EXPECT_EQ(libraries.count, 1);
  EXPECT_NE(GetPluginProc(engine(), "unarc.so", "GetFileInfo"), nullptr);
  EXPECT_EQ(libraries.count, 2) << "another text is another slot";
  EXPECT_EQ(GetPluginProc(engine(), "missing.dll", "GetFile"), nullptr);
  EXPECT_EQ(GetPluginProc(engine(), "missing.dll", "GetFile"), nullptr);
  EXPECT_EQ(libraries.count, 3) << "a failed load keeps its slot";
  // Three slots are taken, and each new name uses one more even when its load fails, so the loop
  // leaves the cache full. After that the full path to unarc.so, being new text, gets nothing
  // although the library is already loaded.
  for (int i = libraries.count; i < kPluginLibraryCapacity; ++i)
    GetPluginProc(engine(), "filler" + std::to_string(i), "x");
  EXPECT_EQ(GetPluginProc(engine(), "unarc.so", "GetFile"),
            GetPluginProc(engine(), "unarc.so", "GetFile"));
  EXPECT_EQ(GetPluginProc(engine(), dir.Path() + "/unarc.so", "GetFile"), nullptr) << "cache full";
}

}  // namespace
