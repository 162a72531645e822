// File-name resolution. Scripts name files the Windows way: "\" or "/" between components,
// any letter case, Shift-JIS bytes. On disk the names may differ in case and be UTF-8 (games
// unpacked on Linux). Every file the engine opens by a script-given name goes through here.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

// The on-disk path of an existing file or directory, relative names against the current
// directory; nothing when it does not exist.
std::optional<std::string> ResolveExisting(std::string_view sjisName);
// The on-disk path to create or replace a file at: existing components are matched as above,
// the missing rest is taken as written (converted to UTF-8).
std::string ResolveForWriting(std::string_view sjisName);
// Script-given names lead only into the game folder, the working directory. False for an empty
// name, an absolute one (also with a drive letter), and for one whose path, resolved as above with
// every symbolic link followed (the last component's too), leaves the folder or climbs out of a
// part that does not exist.
bool StaysInGameFolder(std::string_view sjisName);

bool FileExists(std::string_view sjisName);
// The names of the entries of a folder (the game folder by default) with their ASCII letters in
// lower case, read in one pass: for a caller that looks for many names of which most are absent
// (the numbered script files), so that an absent name costs no search of the folder.
std::unordered_set<std::string> LowerCaseEntryNames(const std::string& folder = ".");
// The largest file read whole into memory, and any other content held in one piece (a
// decoded archive entry).
inline constexpr uint64_t kMaxContentFileBytes = uint64_t{256} << 20;
// Why content is refused for its size ("larger than 256 MB").
std::string TooLargeReason();
// The whole regular file, or nothing when it cannot be read. When the file exists but reading
// it fails, `failure` (if given) receives the reason ("Permission denied", "not a regular
// file", "larger than 256 MB", ...). A FIFO or a device is never waited on nor read.
std::optional<std::string> ReadWholeFile(std::string_view sjisName, std::string* failure = nullptr);
// Why an existing file is not read as game content ("not a regular file" for a FIFO or a
// device, "larger than 256 MB"); empty when it is a regular file within the bound, a folder
// (which no data file name finds) or nothing at all.
std::string ContentFileProblem(std::string_view sjisName);
// Writes the file through a temporary file beside it, flushed to the disk and renamed into
// place, so that a crash or a failure while writing never loses the previous content. False
// when it could not be written (the previous file is then untouched).
bool WriteFileAtomically(std::string_view sjisName, std::string_view content);

// The steps of `WriteFileAtomically`, in order.
enum class WriteStep { Open, Write, Sync, Rename, FolderSync };
enum class WriteFault {
  None,
  Fail,  // the write reports failure right after the step, as if the disk refused it
  Stop,  // the process is killed right after the step, as by a power cut
};
// A fault the next atomic writes meet after `step` (tests simulate full disks and crashes in
// each step of a write with it); `None` ends it.
void InjectWriteFault(WriteStep step, WriteFault fault);
// Appends the text to the file, creating it; false when it could not be written.
bool AppendToFile(std::string_view sjisName, std::string_view text);
// Creates the folder (its parent must exist); true when it exists afterwards.
bool CreateFolder(std::string_view sjisName);
std::optional<int64_t> FileSize(std::string_view sjisName);
// Seconds since 1970 of the file's last change, or nothing when it does not exist.
std::optional<int64_t> FileModificationTime(std::string_view sjisName);
// Sets the file's last change to `seconds` since 1970; false when it could not be set.
bool SetModificationTime(std::string_view sjisName, int64_t seconds);
// Renames an existing file, replacing `to`; false when it could not be renamed.
bool RenameFile(std::string_view from, std::string_view to);
// Deletes the file; false when it did not exist or could not be deleted.
bool RemoveFile(std::string_view sjisName);

// Files at on-disk paths, used as given: the program's own files, temporary files and names
// already resolved above.
//
// ReadWholeFile and WriteFileAtomically for such a path.
std::optional<std::string> ReadFileAt(const std::string& path, std::string* failure = nullptr);
bool WriteFileAtomicallyAt(const std::string& path, std::string_view content);
bool RemoveFileAt(const std::string& path);
// What tells one version of a file from the next: its size and the time of its last change.
struct FileStamp {
  int64_t size = 0;
  int64_t modifiedNs = 0;
  bool operator==(const FileStamp&) const = default;
};
// The stamp of a file (not a folder), or nothing when there is none.
std::optional<FileStamp> FileStampAt(const std::string& path);
// A stdio stream on a file, for reading and writing large files piecewise; closed when it goes.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileStream = std::unique_ptr<std::FILE, FileCloser>;
enum class FileMode {
  Read,   // an existing file
  Write,  // a new or emptied file
};
// Null when the file cannot be opened (errno tells why).
FileStream OpenFileAt(const std::string& path, FileMode mode);
// Closes the stream; false when what was written could not be flushed or there was no stream.
bool CloseFile(FileStream& stream);
