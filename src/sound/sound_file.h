// Finding and decoding sound files. A script's name is looked up loose, then in the archives
// (decoded in memory, no temporary file); an extension the caller does not accept goes through
// the conversion plug-ins of `soundpressplgin`. Decoding keeps the engine's own WAV scan, which
// decides what loads as a channel sound; PCM data is read directly, other codecs, OGG, FLAC and
// MP3 go to the platform decoder.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "sound/mixer.h"

struct Engine;

enum class SoundKind { Wave, Midi };  // wave extensions are compared in lower case

struct SoundFileRequest {
  std::string_view name;  // Shift-JIS, as the script gave it
  SoundKind kind = SoundKind::Wave;
  std::initializer_list<std::string_view> accepted;
  bool silentWhenMissing = false;  // besides noloaderror
};

struct SoundFile {
  std::string bytes;
  std::string extension;   // lower case for wave sounds
  bool oggByName = false;  // the name ends in "ogg" exactly (the test is case-sensitive)
};

// The file's bytes; nothing when the sound is not to be played. A missing file (or one whose
// extension neither the caller nor a conversion plug-in takes) reports "ファイル%sを開けません。"
// unless noloaderror or the request silences it.
std::optional<SoundFile> ResolveSoundFile(Engine& engine, const SoundFileRequest& request);

// The whole decoded sound for a channel; null when the file does not load. Files whose name
// ends in "ogg" are decoded as OGG, every other file must pass the WAV scan.
SoundPcm DecodeChannelSound(const SoundFile& file);
// A streaming source over the file (WAV, OGG, FLAC, MP3); null when it cannot be decoded.
std::unique_ptr<AudioSource> OpenSoundSource(std::string bytes, bool loop);
