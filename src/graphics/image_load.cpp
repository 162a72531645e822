// LoadImageSpec step by step: parse the ImageSpec into the slot, find and decode the file, apply
// the
// ":m" mask or a PNG's alpha, report what failed (unless noloaderror or jpegmode silence it),
// then the colour filters.
#include "graphics/image_load.h"

#include "archive/archive_lookup.h"
#include "archive/archive_state.h"
#include "archive/file_access.h"
#include "archive/lzss.h"
#include "graphics/graphics_state.h"
#include "graphics/image_decode.h"
#include "graphics/image_filters.h"
#include "graphics/image_mask.h"
#include "graphics/picture_memory.h"
#include "graphics/spb.h"
#include "graphics/sprite_slot.h"
#include "graphics/text_sprite.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "script/name_log.h"
#include "script/script_state.h"

namespace {

bool Silenced(const Engine& engine) {
  const ImageLoadSettings& settings = engine.graphics.game.imageLoad;
  return settings.jpegMode || settings.noLoadError;
}

std::string Format(std::string_view pattern, std::string_view sjisName) {
  std::string message(pattern);
  message.replace(message.find("%s"), 2, SjisToUtf8(sjisName));
  return message;
}

// What the tag sets in the slot.
void ApplyTag(Engine& engine, SpriteSlot& slot, const ImageSpec& spec) {
  if (spec.tagged) {
    slot.animationStart = engine.platform.Ticks();
    slot.currentCell = 0;
  }
  if (spec.mode) slot.transparencyMode = *spec.mode;
  if (spec.keyColour) {
    slot.keyRed = static_cast<int32_t>(*spec.keyColour >> 16);
    slot.keyGreen = static_cast<int32_t>((*spec.keyColour >> 8) & 0xff);
    slot.keyBlue = static_cast<int32_t>(*spec.keyColour & 0xff);
  }
  if (spec.keyIndex) slot.keyIndex = *spec.keyIndex;
  if (spec.cells) {
    slot.cellCount = spec.cells->count;
    slot.cellInterval = spec.cells->interval;
    slot.cellDurations = spec.cells->durations;
    slot.animationMode = spec.cells->animationMode;
  }
}

void StartTextSprite(Engine& engine, SpriteSlot& slot, const TextSpriteSpec& sprite) {
  slot.textFlag = 1;
  slot.transparencyMode = TransparencyMode::AlphaMask;
  slot.cellCount = static_cast<int32_t>(sprite.colours.size());
  slot.cellInterval = kNoTimedAnimation;
  slot.animationMode = 3;
  slot.currentCell = 0;
  slot.animationStart = engine.platform.Ticks();
  RenderTextSprite(engine, slot, sprite);
}

// Gives the slot the decoded picture; a PNG with transparency becomes the AlphaMask layout.
void TakePicture(SpriteSlot& slot, LoadedPicture picture) {
  if (picture.alpha.empty()) {
    slot.surface = std::move(picture.surface);
    return;
  }
  const Surface& colour = picture.surface;
  const Surface mask = MaskFromAlpha(colour.width, colour.height, picture.alpha);
  slot.surface = CellsBesideMasks(colour, mask, std::max(slot.cellCount, 1));
  slot.transparencyMode = TransparencyMode::AlphaMask;
}

// The missing-image rule; true when loading goes on with a substitute picture. An archived
// JPEG name ends silently under jpegmode or noloaderror even while substitutes are made.
bool MissingImage(Engine& engine, SpriteSlot& slot, std::string_view caption,
                  std::string_view message, bool silentFirst = false) {
  if (silentFirst && Silenced(engine)) return false;
  if (engine.graphics.game.imageLoad.missingImageSubstitute) {
    CreateSurface(slot, 2, 2);
    return true;
  }
  if (Silenced(engine)) return false;
  ErrorBox(engine, caption, message);
}

// JPEG and BMP names not found loose are read straight from the engine's archives (while the
// archive switch is on): JPEG entries as they are or unpacked from LZSS, BMP entries as SPB
// (type 1) or LZSS. False when loading ends here.
bool LoadArchivedPicture(Engine& engine, SpriteSlot& slot, const std::string& fileName, bool jpeg) {
  const std::optional<ArchiveEntry> entry = FindArchiveEntry(engine, fileName);
  if (!entry)
    return MissingImage(engine, slot, "エラー",
                        Format("VPKアーカイブからファイル%sがみつかりません", fileName), jpeg);
  if (!jpeg && entry->type == kEntryStored) ErrorBox(engine, "エラー", "BMPが圧縮されていません");
  const bool storedJpeg = jpeg && entry->type != kEntryLzss;
  const uint32_t length = storedJpeg ? entry->unpackedLength : entry->packedLength;
  const std::string bytes = ReadFileRange(entry->archivePath, entry->FilePosition(),
                                          std::min<uint64_t>(length, kMaxContentFileBytes))
                                .value_or("");
  std::optional<LoadedPicture> picture;
  bool known = true;
  if (storedJpeg) {
    picture = DecodePictureFile(engine, fileName, bytes, known);
  } else if (jpeg) {
    picture = DecodePictureFile(engine, fileName, LzssDecode(bytes, entry->unpackedLength), known);
  } else if (entry->type == kEntrySpb) {
    if (std::optional<Surface> surface = SpbDecode(bytes)) picture = LoadedPicture{*surface, {}};
  } else {
    const std::string unpacked = LzssDecode(bytes, uint64_t{entry->unpackedLength} + 20);
    picture = DecodePictureFile(engine, fileName, unpacked, known);
  }
  if (picture) TakePicture(slot, std::move(*picture));
  return true;
}

// Steps 5-8: the file's picture into the slot; false when loading ends here.
bool LoadFile(Engine& engine, SpriteSlot& slot, const std::string& fileName) {
  if (engine.archive.fileLog) AddToLog(engine.script.fileLog, fileName);
  const std::string extension = FileExtension(fileName);
  const bool jpeg = extension == "jpg" || extension == "jpeg";
  if (engine.archive.enabled && (jpeg || extension == "bmp") && !FileExists(fileName))
    return LoadArchivedPicture(engine, slot, fileName, jpeg);
  const std::optional<std::string> bytes = ReadDataFile(engine, fileName);
  if (!bytes)
    return MissingImage(engine, slot, "ロードエラー", Format("ファイル%sを開けません。", fileName));
  bool known = false;
  std::optional<LoadedPicture> picture = DecodePictureFile(engine, fileName, *bytes, known);
  if (!known && !Silenced(engine))
    ErrorBox(engine, "ロードエラー", Format("ファイル%sを開けません。", fileName));
  if (picture) TakePicture(slot, std::move(*picture));
  return true;
}

// Step 9: the ":m" file becomes the mask beside the picture.
void ApplyMaskFile(Engine& engine, SpriteSlot& slot, const std::string& maskFile) {
  if (slot.cellCount > 1)
    ErrorBox(engine, "エラー",
             "画像指定タグ:mファイル名のときは複数セル画像はサポートしていません。");
  SpriteSlot mask;
  LoadImageSpec(engine, mask, maskFile);
  if (!HasPicture(slot)) return;
  Surface combined = CellsBesideMasks(slot.surface, mask.surface, 1);
  ReleaseSlot(slot);
  slot.surface = std::move(combined);
  slot.transparencyMode = TransparencyMode::AlphaMask;
}

void LoadOnce(Engine& engine, SpriteSlot& slot, std::string_view specText) {
  if (!slot.specText.empty() && slot.specText == specText) {
    slot.currentCell = 0;
    return;
  }
  ReleaseSlot(slot);
  slot.specText = std::string(specText);
  slot.transparencyMode = engine.graphics.game.imageLoad.defaultMode;

  const ImageSpec spec = ParseImageSpec(engine, specText);
  if (spec.blank) {
    slot.surface = MakeSurface(1, 1);
    slot.transparencyMode = TransparencyMode::TopLeftKey;
    return;
  }
  ApplyTag(engine, slot, spec);
  if (spec.textSprite) {
    StartTextSprite(engine, slot, *spec.textSprite);
    return;
  }
  if (!LoadFile(engine, slot, spec.fileName)) return;
  if (!spec.maskFile.empty()) ApplyMaskFile(engine, slot, spec.maskFile);
  if (!HasPicture(slot) && !Silenced(engine)) ErrorBox(engine, "エラー", "ロード失敗!");
  ChargePicture(engine, slot.surface);
  ApplyColourFilter(engine, slot, spec.filter);
}

// The spec text with a final lower-case "bmp" extension changed to "jpg".
std::string AsJpeg(std::string_view specText) {
  std::string changed(specText);
  const size_t dot = changed.rfind('.');
  if (dot != std::string::npos && changed.compare(dot + 1, std::string::npos, "bmp") == 0)
    changed.replace(dot + 1, 3, "jpg");
  return changed;
}

bool IsTextSprite(const SpriteSlot& slot) {
  return slot.textFlag != 0;
}

}  // namespace

void LoadImageSpec(Engine& engine, SpriteSlot& slot, std::string_view specText) {
  LoadOnce(engine, slot, specText);
  const ImageLoadSettings& settings = engine.graphics.game.imageLoad;
  if (HasPicture(slot) || IsTextSprite(slot) || !settings.jpegMode) return;
  const std::string changed = AsJpeg(specText);
  LoadOnce(engine, slot, changed);
  if (!HasPicture(slot) && !settings.noLoadError)
    ErrorBox(engine, "ロードエラー(JPEGMODE)", SjisToUtf8(changed));
}
