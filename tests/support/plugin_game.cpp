/*
 * Fills a scratch folder with plug-in libraries and the files that scripts use with them.
 * PluginGame's constructor copies the libraries once, and its Run puts a new script into that same
 * folder, so what one run leaves there is still present for the next. WriteShowcaseGame builds its
 * archive and pictures in memory and writes a fixed script that refers to them.
 */
#include "support/plugin_game.h"

#include <cstdio>
#include <filesystem>

#include "support/bmp_bytes.h"

namespace {

void CopyLibrary(const std::string& from, const ScratchDir& dir, const std::string& name) {
  // copy_file throws when the source is missing or the target already exists, so a name can be
  // copied into a folder only once.
  std::filesystem::copy_file(from, dir.Path() + "/" + name + ".so");
}

void CopySamples(const ScratchDir& dir) {
  for (const char* name : {"fill", "snow", "wipe", "ppm", "tarlike", "resample"})
    CopyLibrary(std::string(VESK_SAMPLE_PLUGINS) + "/" + name + ".so", dir, name);
}

// A ustar archive with one file.
std::string TarWith(const std::string& name, const std::string& content) {
  std::string header(512, '\0');
  // Replaces as many bytes as it inserts, which keeps the header at 512 bytes; the tar name field
  // has room for 100.
  header.replace(0, name.size(), name);
  char size[12];
  // The size is written as eleven octal digits: 1000 bytes become 00000001750.
  std::snprintf(size, sizeof size, "%011o", static_cast<unsigned>(content.size()));
  header.replace(124, 11, size, 11);
  header.replace(257, 5, "ustar");
  std::string data = content;
  // Pads to whole 512-byte blocks: 1000 bytes grow to 1024, while 1024 stay as they are.
  data.resize((content.size() + 511) / 512 * 512, '\0');
  // Two zero blocks mark the end of a tar archive.
  return header + data + std::string(1024, '\0');
}

std::string RedBmp() {
  BmpLayout layout;
  layout.width = 640;
  layout.height = 480;
  layout.pixels = Rows24(640, std::vector<uint32_t>(640 * 480, 0xff0000));
  return BmpBytes(layout);
}

}  // namespace

void WriteShowcaseGame(const ScratchDir& dir) {
  CopySamples(dir);
  dir.Write("game.tar", TarWith("cg/red.bmp", RedBmp()));
  dir.Write("dot.ppm", PpmBytes(4, 4, 0x00ff00));
  dir.Write("0.txt",
            "*define\narc \"game.tar|tarlike.dll\"\nspi \"ppm.dll|ppm\"\n"
            "setlayer 2,30,\"snow.dll/3\"\ngame\n*start\nexec_dll \"fill.dll/0,0,255\"\n"
            "bg \"cg\\red.bmp\",1\nlsp 1,\"*2\"\nlsp 3,\":c;dot.ppm\",600,440\n"
            "print 99,50,\"wipe.dll\"\nwait 100\nend\n");
}

PluginGame::PluginGame() {
  CopySamples(dir);
  CopyLibrary(VESK_TEST_HOST_PROBE, dir, "probe");
  CopyLibrary(VESK_TEST_OTHER_ABI, dir, "other_abi");
  CopyLibrary(VESK_TEST_NO_ABI, dir, "no_abi");
  CopyLibrary(VESK_TEST_MARKER, dir, "marker");
}

ScriptRun PluginGame::Run(const std::string& define, const std::string& body) const {
  return RunScriptIn(dir, GameScript(define, body));
}

std::string PpmBytes(int width, int height, uint32_t rgb) {
  std::string bytes = "P6\n# made by the tests\n" + std::to_string(width) + " " +
                      std::to_string(height) + "\n255\n";
  for (int i = 0; i < width * height; ++i) {
    bytes += static_cast<char>(rgb >> 16);
    bytes += static_cast<char>(rgb >> 8);
    bytes += static_cast<char>(rgb);
  }
  return bytes;
}
