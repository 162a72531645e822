// Image plug-ins and sound converters: calling them and taking over what they hand back.
#include "plugin/converters.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "graphics/bmp_decode.h"
#include "kernel/engine.h"
#include "platform/files.h"
#include "platform/little_endian.h"
#include "plugin/host_call.h"
#include "plugin/plugin_library.h"
#include "vesk/plugin.h"

namespace {

constexpr size_t kInfoHeaderSize = 40;

// Frees a block the plug-in allocated, whatever became of the call.
struct OwnedBlock {
  VeskBlock block{};
  ~OwnedBlock() { std::free(block.bytes); }
  std::string_view Bytes() const {
    if (!block.bytes || block.size <= 0) return {};
    return {static_cast<const char*>(block.bytes), static_cast<size_t>(block.size)};
  }
};

}  // namespace

// The blocks become one BMP file, so that the engine's own decoder checks every size against
// the bytes handed back.
std::optional<Surface> PictureFromPluginBlocks(std::string_view info, std::string_view pixels) {
  if (info.size() < kInfoHeaderSize || pixels.empty()) return std::nullopt;
  std::string file = "BM";
  AppendLittleEndian32(file, static_cast<uint32_t>(14 + info.size() + pixels.size()));
  AppendLittleEndian32(file, 0);
  AppendLittleEndian32(file, static_cast<uint32_t>(14 + info.size()));
  file += info;
  file += pixels;
  return DecodeBmp(file);
}

std::optional<Surface> LoadPictureWithPlugin(Engine& engine, std::string_view library,
                                             std::string_view fileName) {
  const auto getPicture =
      reinterpret_cast<VeskGetPictureProc>(GetPluginProc(engine, library, "GetPicture"));
  if (!getPicture) return std::nullopt;
  const std::string path = ResolveExisting(fileName).value_or(std::string(fileName));
  OwnedBlock info, pixels;
  if (CallPlugin(engine, getPicture, path.c_str(), 0, 0u, &info.block, &pixels.block, nullptr, 0) !=
      0)
    return std::nullopt;
  return PictureFromPluginBlocks(info.Bytes(), pixels.Bytes());
}

bool ExpandSound(Engine& engine, std::string_view library, const std::string& source,
                 const std::string& destination) {
  const auto expand = reinterpret_cast<VeskExpandProc>(GetPluginProc(engine, library, "expand"));
  if (!expand) return false;
  CallPlugin(engine, expand, source.c_str(), destination.c_str());
  return true;
}

std::optional<std::string> ConvertSoundBytes(Engine& engine, std::string_view library,
                                             std::string_view extension, std::string_view bytes) {
  // The extension names a file of the engine's own folder: letters and digits only.
  const bool plainExtension =
      !extension.empty() && std::all_of(extension.begin(), extension.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
      });
  if (!engine.kernel.tempDir || !plainExtension) return std::nullopt;
  const std::string directory = engine.kernel.tempDir->Path();
  const std::string source = directory + "Vesksrc." + std::string(extension);
  const std::string destination = directory + "Vesktmp.wav";
  std::optional<std::string> converted;
  if (WriteFileAtomically(source, bytes) && ExpandSound(engine, library, source, destination))
    converted = ReadWholeFile(destination);
  RemoveFile(source);
  RemoveFile(destination);
  return converted;
}
