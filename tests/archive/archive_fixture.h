// Helpers for the archive tests: entries, archives written into the scratch folder, and an
// engine with its temporary directory.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_check.h"
#include "archive_file.h"
#include "lzss_encode.h"
#include "platform/os.h"
#include "support/test_game.h"

inline PackedEntry Stored(const std::string& name, const std::string& content) {
  return {name, kEntryStored, content, static_cast<uint32_t>(content.size())};
}

inline PackedEntry Lzss(const std::string& name, const std::string& content) {
  return {name, kEntryLzss, LzssEncode(content), static_cast<uint32_t>(content.size())};
}

inline std::string ArchiveBytes(const std::vector<PackedEntry>& entries, int prefix = 0,
                                IndexLayout layout = IndexLayout::Compressed) {
  std::string error;
  auto bytes = BuildArchive(entries, layout, prefix, error);
  EXPECT_TRUE(bytes) << error;
  return bytes.value_or("");
}

// An engine over the headless platform with a private temporary directory.
struct ArchiveEngine : TestEngine {
  ArchiveEngine() {
    engine->kernel.tempDir = std::make_unique<PrivateTempDir>();
    EXPECT_TRUE(engine->kernel.tempDir->Create());
  }
  const std::string& TempDir() const { return engine->kernel.tempDir->Path(); }
};
