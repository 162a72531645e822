// SaveImage: everything a save file save%d.dat holds, one member per field in file order, and
// its byte-exact writer and checking reader. The page-start snapshot is one of these.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kSavedSpriteCount = 1000;
inline constexpr int kSavedBarCount = 100;
inline constexpr int kMaxSavedCallDepth = 1000;

struct SavedSprite {
  std::string spec;  // "bklg" is stored empty
  int32_t x = 0, y = 0, visible = 0, cell = 0;
  bool operator==(const SavedSprite&) const = default;
};

struct SavedVariable {
  int32_t number = 0;
  std::string text;
  bool operator==(const SavedVariable&) const = default;
};

struct SavedBar {
  int32_t value = 0, x = 0, y = 0, width = 0, height = 0, maximum = 0, colour = 0;
  bool operator==(const SavedBar&) const = default;
};

struct SavedNumber {
  int32_t value = 0, x = 0, y = 0, width = 0, height = 0, colour = 0;
  bool operator==(const SavedNumber&) const = default;
};

// The `setwindow` geometry in file order.
struct SavedWindow {
  int32_t textLeft = 0, textTop = 0, charsPerLine = 0, lines = 0;
  int32_t fontWidth = 0, fontHeight = 0, advanceX = 0, advanceY = 0;
  int32_t colour = 0, textSpeed = 0;
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const SavedWindow&) const = default;
};

struct SaveImage {
  int32_t version = 1;  // 0: no bars and numbers
  int32_t bold = 0, shadow = 0;
  int32_t pageTextLength = 0;
  int32_t rightClickSwitch = 1;
  int32_t red = 0, blue = 0, green = 0;
  std::array<std::string, 2> cursorSpecs;
  int32_t windowEffectType = 0, windowEffectDuration = 0;
  std::string windowEffectImage;
  SavedWindow window;
  std::string windowImage;
  std::array<int32_t, 2> cursorRelative{}, cursorOffsetX{}, cursorOffsetY{};
  std::string background;
  std::array<std::string, 3> standingSpecs;
  std::array<int32_t, 3> standingX{}, standingY{}, standingCells{};
  std::vector<SavedSprite> sprites = std::vector<SavedSprite>(kSavedSpriteCount);
  std::vector<SavedVariable> locals;  // variables 0 to the global-variable boundary
  std::vector<int32_t> callStack;     // from the bottom
  int32_t monochrome = 0;
  int32_t monochromeBlue = 0, monochromeGreen = 0, monochromeRed = 0;
  int32_t negative = 0;
  std::string midi, wave;
  int32_t cdTrack = -1;
  int32_t midiLoop = 0, waveLoop = 0, cdLoop = 0, musicLoop = 0, musicRestore = 0;
  std::string music;
  int32_t eraseTextWindowMode = 0, textMode = 0;
  std::vector<SavedBar> bars = std::vector<SavedBar>(kSavedBarCount);
  std::vector<SavedNumber> numbers = std::vector<SavedNumber>(kSavedBarCount);
  int32_t textSpeedChoice = 0, allSpritesHidden = 0, backlogEnabled = 0;
  std::string buttonImage;
  std::vector<int32_t> arrayElements;  // every declared array's elements in declaration order
  int32_t effectSpeed = 0, textWindowErase = 0;
  std::string introName, loopName;
  int32_t rubyOn = 0, rubyWidth = 0, rubyHeight = 0;
  std::string rubyFace;
  // The tail, appended when the snapshot is first saved.
  std::vector<std::string> backlog;
  int32_t resumeLine = 0, resumeStatement = 0;
  std::optional<std::string> comment;  // `savegame2`
  bool operator==(const SaveImage&) const = default;
};

// What a save must agree with to be loaded by this game: the sizes the file does not store.
struct SaveLayout {
  int localCount = 0;            // the global-variable boundary
  size_t arrayElementCount = 0;  // of every declared array together
  size_t scriptLength = 0;       // call-stack entries are positions in the script
  int variableCount = 0;         // a loop frame's variable is one of the numeric variables
};

// The file's bytes, fields 1-84 and the comment if there is one.
std::string EncodeSaveImage(const SaveImage& image);
// The file read back, or nothing when it is damaged: short, longer than its fields, a version
// other than 0 and 1, counts beyond the engine's tables, positions beyond the script, or a call
// stack that is not a pile of whole frames (return positions and four-slot loop frames).
std::optional<SaveImage> DecodeSaveImage(std::string_view bytes, const SaveLayout& layout);
// The `savegame2` comment appended to a save file's bytes.
std::string EncodeSaveComment(std::string_view comment);
