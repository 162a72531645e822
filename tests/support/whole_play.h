// Whole plays of a game folder in-process, as `vesk --headless --input FILE` plays it: each play
// runs in a fresh copy of the folder and returns what a player could see at the end, so that
// two plays can be compared.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "kernel/play_observer.h"
#include "platform/input_script.h"

struct Engine;

// Files by name relative to the game folder ("se/hit.wav"), bytes as stored.
using GameFiles = std::map<std::string, std::string>;

// Every regular file under `folder` (the play's own hidden files aside).
GameFiles ReadGameFiles(const std::string& folder);

// What a play leaves behind.
struct PlayEnd {
  int status = -1;
  std::vector<int32_t> numbers;      // the local numeric variables
  std::vector<std::string> strings;  // the local string variables (Shift-JIS)
  std::vector<int32_t> arrays;       // every element of every array, in declaration order
  std::vector<std::string> backlog;  // the backlog pages, oldest first
  std::vector<uint8_t> screen;       // the display picture
  std::string audioLog;              // as --audio-log writes it
  GameFiles files;                   // the folder at the end (screenshots, saves, settings)
};

// A watcher of a play with the engine at hand (set before the run starts). It notes where the
// audio log stood as each run started.
struct PlayWatcher : PlayObserver {
  Engine* engine = nullptr;
  std::vector<size_t> runStarts;

  void RunStarts() override;
  size_t AudioLogSize() const;
};

// Plays `files` with the input events, `watcher` (if any) watching, until the game ends.
PlayEnd Play(const GameFiles& files, const std::vector<InputEvent>& events,
             PlayWatcher* watcher = nullptr);

// The actions of the audio log from byte `from` on, without their times.
std::vector<std::string> AudioActions(const std::string& log, size_t from = 0);

// An input file, parsed.
std::vector<InputEvent> ReadInputFile(const std::string& path);
