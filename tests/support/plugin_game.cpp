#include "support/plugin_game.h"

#include <filesystem>

namespace {

void CopyLibrary(const std::string& from, const ScratchDir& dir, const std::string& name) {
  std::filesystem::copy_file(from, dir.Path() + "/" + name + ".so");
}

}  // namespace

PluginGame::PluginGame() {
  for (const char* name : {"fill", "snow", "wipe", "ppm", "tarlike", "resample"})
    CopyLibrary(std::string(VESK_SAMPLE_PLUGINS) + "/" + name + ".so", dir, name);
  CopyLibrary(VESK_TEST_HOST_PROBE, dir, "probe");
  CopyLibrary(VESK_TEST_OTHER_ABI, dir, "other_abi");
  CopyLibrary(VESK_TEST_NO_ABI, dir, "no_abi");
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
