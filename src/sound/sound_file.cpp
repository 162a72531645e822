/*
 * Turns a script's sound name into bytes, and bytes into something the mixer can play.
 * ResolveSoundFile reads the file and, if its extension is not accepted, lets a plug-in convert
 * it. The result goes either to DecodeChannelSound, which decodes it whole, or as bare bytes to
 * OpenSoundSource, which streams it.
 */
#include "sound/sound_file.h"

#include "archive/file_access.h"
#include "graphics/graphics_state.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "platform/encoding.h"
#include "sound/sound_state.h"
#include "sound/sound_stream.h"

namespace {

// Takes what follows the last dot, without the dot: "a.b.WAV" gives "wav" for Wave but "WAV" for
// Midi, and a name without a dot gives "".
std::string ExtensionOf(std::string_view name, SoundKind kind) {
  const std::size_t dot = name.rfind('.');
  std::string extension(dot == std::string_view::npos ? "" : name.substr(dot + 1));
  return kind == SoundKind::Wave ? AsciiLower(extension) : extension;
}

std::optional<SoundFile> GiveUp(Engine& engine, const SoundFileRequest& request) {
  if (request.silentWhenMissing || engine.graphics.game.imageLoad.noLoadError) return std::nullopt;
  // ErrorBox must not return: no value is returned after it.
  ErrorBox(engine, "ロードエラー", "ファイル" + std::string(request.name) + "を開けません。");
}

// Converts through the first plug-in whose extension matches; nothing when none takes the file,
// an empty text when the plug-in is missing or wrote nothing.
std::optional<std::string> ConvertByPlugin(Engine& engine, const SoundFile& file) {
  for (const std::string& entry : engine.sound.game.soundPressList) {
    const std::size_t bar = entry.find('|');
    // An entry is split at its first '|', plug-in before and extension after. The comparison is
    // exact, and the first match decides even if its conversion fails.
    if (bar == std::string::npos || entry.substr(bar + 1) != file.extension) continue;
    return engine.kernel.hooks.plugins
        .convertSound(engine, entry.substr(0, bar), file.extension, file.bytes)
        .value_or(std::string());
  }
  return std::nullopt;
}

}  // namespace

std::optional<SoundFile> ResolveSoundFile(Engine& engine, const SoundFileRequest& request) {
  if (request.name.empty()) return std::nullopt;
  auto bytes = ReadDataFile(engine, request.name);
  if (!bytes) return GiveUp(engine, request);
  // oggByName tests the name as written, so "a.OGG" gets the extension "ogg" but keeps the flag
  // false.
  SoundFile file{std::move(*bytes), ExtensionOf(request.name, request.kind),
                 request.name.ends_with("ogg")};
  for (std::string_view accepted : request.accepted)
    if (file.extension == accepted) return file;
  auto converted = ConvertByPlugin(engine, file);
  if (!converted) return GiveUp(engine, request);
  // Unlike a file that no plug-in takes, this case ends without an error box.
  if (converted->empty()) return std::nullopt;  // the plug-in is missing or gave nothing
  file.bytes = std::move(*converted);
  // The converted bytes no longer match the name, so the flag is cleared and the first accepted
  // extension stands in for the old one.
  file.oggByName = false;
  file.extension = request.accepted.size() ? std::string(*request.accepted.begin()) : "";
  return file;
}

SoundPcm DecodeChannelSound(const SoundFile& file) {
  if (file.oggByName) return DecodeWhole(OpenSoundDecoder(file.bytes));
  auto layout = ScanWav(file.bytes);
  if (!layout) return nullptr;
  // Format tag 1 is PCM, which is read directly; WAV files with another codec go to the general
  // decoder.
  if (layout->formatTag == 1) return DecodeWhole(OpenPcmDecoder(*layout));
  return DecodeWhole(OpenSoundDecoder(file.bytes));
}

std::unique_ptr<AudioSource> OpenSoundSource(std::string bytes, bool loop) {
  // A failed WAV scan is no refusal here, unlike in DecodeChannelSound: the bytes go on to the
  // general decoder.
  if (auto layout = ScanWav(bytes); layout && layout->formatTag == 1)
    return MixFormatSource(OpenPcmDecoder(*layout), loop);
  return MixFormatSource(OpenSoundDecoder(std::move(bytes)), loop);
}
