// End-to-end: the vesk-pack program creates, lists and extracts archives and packs scripts,
// and the engine reads what it made.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "archive/archive_lookup.h"
#include "archive/archive_state.h"
#include "archive/file_access.h"
#include "archive_fixture.h"
#include "bmp.h"
#include "graphics/spb.h"
#include "platform/encoding.h"
#include "platform/png.h"
#include "script/loader.h"
#include "script/script_state.h"
#include "support/pack_tool.h"

namespace fs = std::filesystem;

namespace {

// Runs the packing tool on generated folders and checks the result from three sides: the tool's
// own listing and extraction, the engine's functions called in this process, and the game program
// run headless. A shared set of files covers repetitive text, random bytes, a picture, an empty
// file and a Japanese name, and what comes back is compared with the same set. When the engine
// reads an archive, its prefix switches must match the options used to create it.
std::string Picture(int width, int height) {
  Surface s = MakeSurface(width, height);
  // The channels rise at different rates, so swapped ones would show: the last pixel of a 61 by 37
  // picture is 96, 156, 216, still below 256. Such a row takes 183 bytes, which BMP pads to 184.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int p = 0; p < 3; ++p) s.Row(y)[3 * x + p] = static_cast<uint8_t>(x * (p + 1) + y);
  return WriteBmp24(s);
}

std::string Random(size_t n) {
  // The fixed seed gives the same bytes on each call, with hardly any repeats for LZSS to use.
  std::mt19937 random(3);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(random());
  return s;
}

// The folder to pack: file name on disk (UTF-8) → content.
const std::vector<std::pair<std::string, std::string>>& Files() {
  // Order matters: the test that extracts named entries takes the picture by index 2. Names are
  // UTF-8 here and become Shift-JIS for engine requests.
  static const std::vector<std::pair<std::string, std::string>> files = {
      {"readme.txt", std::string(4000, 'r') + "end"},
      {"bgm/title.wav", Random(3000)},
      {"cg/bg1.bmp", Picture(61, 37)},
      {"cg/empty.dat", ""},
      {"音楽/曲.txt", "sjis name"},
  };
  return files;
}

void WriteGame(const ScratchDir& dir) {
  for (const auto& [name, content] : Files()) dir.Write("src/" + name, content);
}

TEST(VeskPackEndToEnd, CreateListExtractReproducesTheFolder) {
  for (const std::string options :
       {"", "--prefix 1", "--prefix 2 --compress lzss", "--compress none", "--flat"}) {
    ScratchDir dir;
    WriteGame(dir);
    const bool flat = options == "--flat";
    ASSERT_EQ(RunPack(dir, "create " + options + " arc.vpk src").status, 0) << options;
    // The tool is told about the flat layout but not about a prefix, which it has to recognise by
    // itself.
    const ToolRun list = RunPack(dir, std::string("list ") + (flat ? "--flat " : "") + "arc.vpk");
    ASSERT_EQ(list.status, 0) << list.out;
    const bool lzss = options.find("lzss") != std::string::npos;
    EXPECT_NE(list.out.find(lzss ? "bgm\\title.wav\tlzss" : "bgm\\title.wav\tstored"),
              std::string::npos)
        << list.out;
    EXPECT_NE(list.out.find("音楽\\曲.txt"), std::string::npos) << list.out;
    // Without options the tool chooses for each file: LZSS for the repetitive text, SPB for the
    // picture.
    if (options.empty()) {
      EXPECT_NE(list.out.find("readme.txt\tlzss"), std::string::npos) << list.out;
      EXPECT_NE(list.out.find("cg\\bg1.bmp\tspb"), std::string::npos) << list.out;
    }
    ASSERT_EQ(
        RunPack(dir, std::string("extract ") + (flat ? "--flat " : "") + "arc.vpk -C out").status,
        0);
    // For a picture packed as SPB this means that unpacking rebuilds the identical BMP file,
    // header and padding included.
    for (const auto& [name, content] : Files())
      EXPECT_EQ(dir.Read("out/" + name), content) << options << " " << name;
  }
}

TEST(VeskPackEndToEnd, TheEngineReadsEveryEntryItMade) {
  for (const std::string options : {"", "--prefix 1 --compress lzss", "--prefix 2"}) {
    ScratchDir dir;
    WriteGame(dir);
    ASSERT_EQ(RunPack(dir, "create " + options + " src/arc.vpk src").status, 0);
    // Leaves arc.vpk alone in the folder, so no loose file can supply the content.
    fs::rename("src/arc.vpk", "arc.vpk");
    fs::remove_all("src");
    ArchiveEngine t;
    ArchiveState& archive = t.engine->archive;
    archive.enabled = true;
    archive.prefixOneByte = options.find("prefix 1") != std::string::npos;
    archive.prefixTwoBytes = options.find("prefix 2") != std::string::npos;
    for (const auto& [name, content] : Files()) {
      const std::string sjis = Utf8ToSjis(name);
      // ReadDataFile raises an error for SPB entries, so the picture is decoded here instead,
      // unless --compress lzss packed it as an ordinary file.
      if (name == "cg/bg1.bmp" && options.find("lzss") == std::string::npos) {
        // Packed as SPB, which the image loader decodes straight from the archive.
        const auto entry = FindArchiveEntry(*t.engine, sjis);
        ASSERT_TRUE(entry);
        ASSERT_EQ(entry->type, kEntrySpb);
        // FilePosition counts the prefix bytes, which offset leaves out, so the range is also
        // right with --prefix 2.
        const auto bytes =
            ReadFileRange(entry->archivePath, entry->FilePosition(), entry->packedLength);
        const auto picture = SpbDecode(*bytes);
        ASSERT_TRUE(picture);
        EXPECT_EQ(WriteBmp24(*picture), content);
        continue;
      }
      EXPECT_EQ(ReadDataFile(*t.engine, sjis), content) << options << " " << name;
      std::string request = sjis;
      ASSERT_TRUE(FetchArchivedFile(*t.engine, request)) << name;
      EXPECT_EQ(dir.Read(fs::relative(request, dir.Path())), content);
    }
  }
}

TEST(VeskPackEndToEnd, ExtractNamedEntriesAndRefuseBadInput) {
  ScratchDir dir;
  WriteGame(dir);
  ASSERT_EQ(RunPack(dir, "create arc.vpk src").status, 0);
  // Names match in any letter case and with "/", while the output takes the stored spelling,
  // cg/bg1.bmp.
  ASSERT_EQ(RunPack(dir, "extract arc.vpk CG/BG1.BMP readme.txt -C one").status, 0);
  EXPECT_EQ(dir.Read("one/cg/bg1.bmp"), Files()[2].second);
  EXPECT_TRUE(dir.Exists("one/readme.txt"));
  EXPECT_FALSE(dir.Exists("one/bgm"));
  EXPECT_EQ(RunPack(dir, "extract arc.vpk nothing.txt -C two").status, 1);
  // Status 2 stands for a wrong command line, 1 for a request that could not be carried out.
  EXPECT_EQ(RunPack(dir, "create --compress fast x.vpk src").status, 2);
  // The count says 9, but the file ends after 4 of the 6 header bytes.
  dir.Write("broken.vpk", std::string("\0\x09\0\0", 4));
  const ToolRun broken = RunPack(dir, "list broken.vpk");
  EXPECT_EQ(broken.status, 1);
  EXPECT_NE(broken.out.find("not a complete archive"), std::string::npos);
  // An archive whose names climb out of the folder is not extracted.
  dir.Write("evil.vpk", ArchiveBytes({Stored("..\\escaped.txt", "x")}));
  EXPECT_EQ(RunPack(dir, "extract evil.vpk -C three").status, 1);
  // Seen from the folder three, "..\escaped.txt" would land here.
  EXPECT_FALSE(dir.Exists("escaped.txt"));
}

TEST(VeskPackEndToEnd, PackedScriptLoadsLikeTheTextFiles) {
  ScratchDir dir;
  dir.Write("src/0.txt", "*define\r\ngame\r\n");
  dir.Write("src/01.txt", "*start\n");
  dir.Write("src/12.txt", "end\n");
  ASSERT_EQ(RunPack(dir, "script src vesktext.dat").status, 0);
  TestEngine t;
  LoadScript(*t.engine);
  // CRLF becomes LF, each file is followed by one more newline and the whole by another, so
  // "end\n" turns into "end\n\n\n". The jump from 01 to 12 does not end the script.
  EXPECT_EQ(t.engine->script.buffer, "*define\ngame\n\n*start\n\nend\n\n\n");
}

}  // namespace

namespace {

// A headless game finds archive entries with readfile and fileexist: stored entries in
// arc.vpk, LZSS entries in arc1.vpk, a loose file before both, and nothing with the archive
// switch off. The results come out as message boxes.
TEST(VeskPackEndToEnd, HeadlessGameReadsStoredAndLzssEntries) {
  ScratchDir dir;
  dir.Write("stored/a.txt", "stored entry");
  dir.Write("stored/same.txt", "from the archive");
  // 300 letters and the 7 characters of " packed" give the 307 expected in the second box.
  dir.Write("packed/b.txt", std::string(300, 'b') + " packed");
  ASSERT_EQ(RunPack(dir, "create --compress none arc.vpk stored").status, 0);
  ASSERT_EQ(RunPack(dir, "create --compress lzss arc1.vpk packed").status, 0);
  ASSERT_NE(RunPack(dir, "list arc1.vpk").out.find("lzss"), std::string::npos);
  dir.Write("same.txt", "loose wins");
  // The line vpk in the *define block switches archives on. Numbers are turned into strings with
  // itoa before mesbox shows them.
  dir.Write("0.txt",
            "*define\nvpk\ngame\n*start\n"
            "readfile $0,\"A.TXT\":mesbox $0,\"a\"\n"
            "readfile $1,\"b.txt\":len %1,$1:itoa $2,%1:mesbox $2,\"b\"\n"
            "readfile $3,\"same.txt\":mesbox $3,\"same\"\n"
            "fileexist %4,\"b.txt\":fileexist %5,\"none.txt\":itoa $4,%4:itoa $5,%5\n"
            "mesbox $4,\"exists\":mesbox $5,\"missing\"\nend\n");
  const ProgramRun run = RunVesk({"--headless", dir.Path()});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  for (const char* line :
       {"messagebox: a | stored entry", "messagebox: b | 307", "messagebox: same | loose wins",
        "messagebox: exists | 1", "messagebox: missing | 0"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

TEST(VeskPackEndToEnd, DefaultPackingStoresCompressedFormatsAndTheGameShowsThem) {
  ScratchDir dir;
  std::ifstream jpeg(std::string(VESK_FIXTURES) + "/images/redblue.jpg", std::ios::binary);
  dir.Write("src/cg/photo.jpg", std::string(std::istreambuf_iterator<char>(jpeg), {}));
  // 500 equal bytes would compress well, yet this file is stored while notes.txt, just as
  // repetitive, is not: the choice goes by the file name.
  dir.Write("src/bgm/theme.ogg", std::string(500, 'o'));
  dir.Write("src/notes.txt", std::string(500, 'n'));
  ASSERT_EQ(RunPack(dir, "create arc.vpk src").status, 0);
  const std::string list = RunPack(dir, "list arc.vpk").out;
  for (const char* line : {"cg\\photo.jpg\tstored", "bgm\\theme.ogg\tstored", "notes.txt\tlzss"})
    EXPECT_NE(list.find(line), std::string::npos) << line << "\n" << list;
  dir.Write("0.txt", "*define\nvpk\ngame\n*start\nbg \"cg\\photo.jpg\",1\nend\n");
  const ProgramRun run =
      RunVesk({"--headless", "--screenshot", dir.Path() + "/shot.png", dir.Path()});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  const std::optional<Surface> shot = ReadPng(dir.Path() + "/shot.png");
  ASSERT_TRUE(shot);
  bool red = false;  // the photo's left half, wherever the background puts it
  for (int y = 0; y < shot->height; ++y)
    for (int x = 0; x < shot->width; ++x) {
      const uint8_t* pixel = shot->Row(y) + 3 * x;
      // Pixels are blue, green, red. The margins allow for JPEG loss, and the blue limit is needed
      // because white is high in red as well.
      red = red || (pixel[2] > 0xE0 && pixel[0] < 0x20);
    }
  EXPECT_TRUE(red);
}

}  // namespace
