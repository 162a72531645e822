/*
 * Turns a folder into archive entries, writes entries back out as files, and joins numbered script
 * files into one XORed text. PackFolder collects and sorts the names, then has PackFile choose the
 * form in which each file is kept. ExtractEntries goes the other way, from the index through a
 * path check and EntryContent to the disk. Names are Shift-JIS inside archives and UTF-8 outside,
 * so they are converted at each crossing. Expected failures come back as an empty or false result
 * with the reason in `error`.
 */
#include "pack.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "archive/lzss.h"
#include "bmp.h"
#include "graphics/spb.h"
#include "lzss_encode.h"
#include "platform/encoding.h"
#include "script/loader.h"
#include "script/script_keys.h"
#include "spb_encode.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

// Case-sensitive, so it relies on the lower-case names that PackFolder passes on.
bool IsBmpName(const std::string& name) {
  return name.size() >= 4 && name.compare(name.size() - 4, 4, ".bmp") == 0;
}

// Formats that are compressed already: LZSS gains next to nothing on them, and the engine reads
// archived JPEGs straight from the archive, so `auto` stores them as they are.
bool IsCompressedFormatName(const std::string& name) {
  static const char* const kExtensions[] = {".jpg",  ".jpeg", ".png",  ".gif", ".ogg", ".mp3",
                                            ".flac", ".mpg",  ".mpeg", ".avi", ".mp4", ".mov",
                                            ".webm", ".mkv",  ".wmv",  ".asf"};
  for (const char* extension : kExtensions) {
    const size_t length = std::char_traits<char>::length(extension);
    // The name must be longer than the extension, so a file called just ".png" does not match.
    if (name.size() > length && name.compare(name.size() - length, length, extension) == 0)
      return true;
  }
  return false;
}

// The SPB form of a BMP file when extracting it gives back the very same bytes.
std::optional<std::string> LosslessSpb(const std::string& content) {
  const std::optional<Surface> picture = ReadBmp24(content);
  // WriteBmp24 produces one fixed form, so a BMP with any other header would come back changed and
  // is refused here.
  if (!picture || WriteBmp24(*picture) != content) return std::nullopt;
  return SpbEncode(*picture);
}

// The components of a stored name ("\" separators, Shift-JIS aware) as a relative UTF-8 path
// that stays inside the folder; nothing otherwise.
std::optional<fs::path> SafeRelativePath(const std::string& name) {
  fs::path path;
  std::string part;
  auto flush = [&]() {
    // An empty part is refused as well, so a leading, doubled or trailing separator makes the
    // whole name fail.
    if (part.empty() || part == "." || part == "..") return false;
    path /= SjisToUtf8(part);
    part.clear();
    return true;
  };
  for (size_t i = 0; i < name.size(); ++i) {
    // The second byte of a Shift-JIS character can be 0x5C, the same as "\", so both bytes are
    // copied together and never taken for a separator.
    if (IsSjisLeadByte(static_cast<uint8_t>(name[i])) && i + 1 < name.size()) {
      part += name.substr(i++, 2);
    } else if (name[i] == '\\' || name[i] == '/') {
      if (!flush()) return std::nullopt;
    } else {
      part += name[i];
    }
  }
  // The last component has no separator after it; this also refuses an empty name.
  if (!flush()) return std::nullopt;
  return path;
}

}  // namespace

// For example, under Auto a 1000-byte BMP with 700 bytes as LZSS and 600 as lossless SPB becomes
// SPB; with 750 as SPB it stays LZSS, and if neither is below 1000 it is stored.
PackedEntry PackFile(std::string name, std::string content, Compression compression) {
  PackedEntry entry{std::move(name), kEntryStored, {}, static_cast<uint32_t>(content.size())};
  if (compression == Compression::Spb) {
    // Under Spb, a file that fails this test matches no later branch either and ends up stored,
    // not LZSS.
    if (std::optional<Surface> picture = ReadBmp24(content); picture && IsBmpName(entry.name)) {
      entry.type = kEntrySpb;
      entry.data = SpbEncode(*picture);
      return entry;
    }
  }
  if (compression == Compression::Auto && IsCompressedFormatName(entry.name)) {
    entry.data = std::move(content);
    return entry;
  }
  if (compression == Compression::Lzss || compression == Compression::Auto) {
    std::string packed = LzssEncode(content);
    // An explicit Lzss is obeyed even where the result is larger than the file.
    if (compression == Compression::Lzss || packed.size() < content.size()) {
      entry.type = kEntryLzss;
      entry.data = std::move(packed);
    }
  }
  if (compression == Compression::Auto && IsBmpName(entry.name)) {
    const size_t best = entry.type == kEntryLzss ? entry.data.size() : content.size();
    if (std::optional<std::string> spb = LosslessSpb(content); spb && spb->size() < best) {
      entry.type = kEntrySpb;
      entry.data = std::move(*spb);
    }
  }
  // `content` is moved only here or just before a return, because the size comparisons above still
  // need it.
  if (entry.type == kEntryStored) entry.data = std::move(content);
  return entry;
}

std::optional<std::vector<PackedEntry>> PackFolder(const std::string& dir, Compression compression,
                                                   std::string& error) {
  std::vector<std::pair<std::string, fs::path>> files;
  std::error_code walkError;
  // The error_code overloads end the loop instead of throwing; the check after it tells a failed
  // walk from a finished one.
  for (fs::recursive_directory_iterator it(dir, walkError), end; !walkError && it != end;
       it.increment(walkError)) {
    if (!it->is_regular_file()) continue;
    const std::string relative = fs::relative(it->path(), dir).generic_string();
    const std::string sjis = Utf8ToSjis(relative);
    // A character that Shift-JIS lacks does not survive the round trip, which is how such a name
    // is found.
    if (SjisToUtf8(sjis) != relative) {
      error = "name cannot be written in Shift-JIS: " + relative;
      return std::nullopt;
    }
    files.emplace_back(NormaliseEntryName(sjis), it->path());
  }
  if (walkError) {
    error = "cannot read " + dir + ": " + walkError.message();
    return std::nullopt;
  }
  // Puts equal names side by side for the check below ("A.txt" and "a.txt" both become "a.txt")
  // and makes the entry order independent of the directory walk.
  std::sort(files.begin(), files.end());
  std::vector<PackedEntry> entries;
  for (size_t i = 0; i < files.size(); ++i) {
    if (i > 0 && files[i].first == files[i - 1].first) {
      error = "names differ only in letter case: " + SjisToUtf8(files[i].first);
      return std::nullopt;
    }
    entries.push_back(PackFile(files[i].first, ReadFile(files[i].second), compression));
  }
  return entries;
}

// Requested names are all looked up before anything is written, but a later failure leaves the
// files already extracted in place.
bool ExtractEntries(const LoadedArchive& archive, const std::vector<std::string>& names,
                    const std::string& dir, std::string& error) {
  std::vector<const ArchiveIndexEntry*> chosen;
  if (names.empty()) {
    std::set<std::string> seen;
    for (const ArchiveIndexEntry& entry : archive.index.entries)
      if (seen.insert(entry.name).second) chosen.push_back(&entry);
  }
  for (const std::string& name : names) {
    const ArchiveIndexEntry* entry = archive.index.Find(NormaliseEntryName(Utf8ToSjis(name)));
    if (!entry) {
      error = "no entry " + name;
      return false;
    }
    chosen.push_back(entry);
  }
  for (const ArchiveIndexEntry* entry : chosen) {
    const std::string shown = SjisToUtf8(entry->name);
    const std::optional<fs::path> relative = SafeRelativePath(entry->name);
    if (!relative) {
      error = "entry name leaves the folder: " + shown;
      return false;
    }
    const std::optional<std::string> content = EntryContent(archive, *entry);
    if (!content) {
      error = "entry does not decode: " + shown;
      return false;
    }
    const fs::path target = fs::path(dir) / *relative;
    std::error_code ignored;
    // A failure here needs no report of its own, since the write below then fails.
    fs::create_directories(target.parent_path(), ignored);
    std::ofstream out(target, std::ios::binary);
    out.write(content->data(), static_cast<std::streamsize>(content->size()));
    if (!out.flush()) {
      error = "cannot write " + target.string();
      return false;
    }
  }
  return true;
}

std::optional<std::string> PackScript(const std::string& dir, const std::string& outName,
                                      std::string& error) {
  std::string text;
  bool any = false;
  for (int i = 0; i < 100; ++i) {
    fs::path file = fs::path(dir) / (std::to_string(i) + ".txt");
    // "3.txt" wins over "03.txt" when both exist. Counting up puts 10.txt after 9.txt, and gaps
    // are skipped.
    if (!fs::exists(file) && i < 10) file = fs::path(dir) / ("0" + std::to_string(i) + ".txt");
    if (!fs::exists(file)) continue;
    text += TextModeBytes(ReadFile(file));
    // Keeps the last line of one file from running into the first line of the next.
    text += '\n';
    any = true;
  }
  if (!any) {
    error = "no numbered script files (0.txt … 99.txt) in " + dir;
    return std::nullopt;
  }
  const bool zat = fs::path(outName).filename() == kPackedScriptZat;
  const uint8_t key = zat ? kPackedScriptKeyZat : kPackedScriptKeyDat;
  // XOR with the same key restores the text; the added line feeds are covered too.
  for (char& c : text) c = static_cast<char>(static_cast<uint8_t>(c) ^ key);
  return text;
}
