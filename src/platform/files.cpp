/*
 * Turns Shift-JIS names into paths on disk, matching them to real entries without regard to ASCII
 * case, and reads, writes and inspects the files found there. Functions whose names end in At take
 * an on-disk path as it stands. ResolveExisting needs the whole path to exist, while
 * ResolveForWriting also builds names for files still to be made. Atomic writes fill a temporary
 * file, sync it, rename it over the target and sync the folder; one shared injected fault can
 * break that sequence after a chosen step.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/encoding.h"

namespace {

// stat follows links, so a dangling link counts as missing.
bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// Empty parts are dropped: "a\b//c" gives a, b, c. A leading separator vanishes too, so the
// callers put the root back themselves.
std::vector<std::string> SplitComponents(std::string_view name) {
  std::vector<std::string> parts;
  std::string part;
  for (size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = name[i];
    // A Shift-JIS trail byte may be 0x5c ("\"); it is not a separator.
    if (IsSjisLeadByte(c) && i + 1 < name.size()) {
      part += name[i];
      part += name[++i];
      continue;
    }
    if (c == '\\' || c == '/') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
      continue;
    }
    part += static_cast<char>(c);
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// The entry of `dir` that `component` (Shift-JIS) names: the exact name, else a
// case-insensitive match of the bytes as written or of their UTF-8 form.
std::optional<std::string> MatchComponent(const std::string& dir, const std::string& component) {
  if (component == "." || component == "..") return component;
  const std::string utf8 = SjisToUtf8(component);
  const std::string prefix = dir.empty() ? "" : dir + "/";
  // The direct lookups come before the scan, so an exact name wins over one that differs in case.
  if (Exists(prefix + component)) return component;
  if (utf8 != component && Exists(prefix + utf8)) return utf8;
  DIR* handle = opendir(dir.empty() ? "." : dir.c_str());
  if (!handle) return std::nullopt;
  const std::string lowerSjis = AsciiLower(component), lowerUtf8 = AsciiLower(utf8);
  std::optional<std::string> found;
  while (dirent* entry = readdir(handle)) {
    const std::string lowerEntry = AsciiLower(entry->d_name);
    if (lowerEntry == lowerSjis || lowerEntry == lowerUtf8) {
      // Copied out now, because the entry belongs to the handle closed below.
      found = entry->d_name;
      break;
    }
  }
  closedir(handle);
  return found;
}

std::string Join(const std::string& dir, const std::string& component) {
  if (dir.empty()) return component;
  if (dir == "/") return "/" + component;
  return dir + "/" + component;
}

}  // namespace

// For example, "BG\Sky.bmp" resolves to "bg/sky.BMP" when that is what the disk holds. One
// component without a match ends the search.
std::optional<std::string> ResolveExisting(std::string_view sjisName) {
  if (sjisName.empty()) return std::nullopt;
  std::string path = (sjisName[0] == '/' || sjisName[0] == '\\') ? "/" : "";
  for (const std::string& component : SplitComponents(sjisName)) {
    auto match = MatchComponent(path, component);
    if (!match) return std::nullopt;
    path = Join(path, *match);
  }
  // Still needed after the loop, since MatchComponent lets "." and ".." through without looking at
  // the disk.
  if (path.empty() || !Exists(path)) return std::nullopt;
  return path;
}

// The set is empty when the folder cannot be opened. The names are lowered, so a lookup must use a
// lowered name as well.
std::unordered_set<std::string> LowerCaseEntryNames(const std::string& folder) {
  std::unordered_set<std::string> names;
  DIR* handle = opendir(folder.c_str());
  if (!handle) return names;
  while (dirent* entry = readdir(handle)) names.insert(AsciiLower(entry->d_name));
  closedir(handle);
  return names;
}

std::string ResolveForWriting(std::string_view sjisName) {
  std::string path = (!sjisName.empty() && (sjisName[0] == '/' || sjisName[0] == '\\')) ? "/" : "";
  bool matching = true;
  for (const std::string& component : SplitComponents(sjisName)) {
    std::optional<std::string> match;
    // After the first missing component the rest is no longer looked up, only converted to UTF-8.
    // With just a folder SAVE on disk, "save\New\A.dat" becomes "SAVE/New/A.dat".
    if (matching) match = MatchComponent(path, component);
    matching = match.has_value();
    path = Join(path, match.value_or(SjisToUtf8(component)));
  }
  return path;
}

namespace {

// Resolves links and ".." to an absolute path; nothing when the path does not exist. Given a null
// buffer, realpath allocates the result, which is why it is freed here.
std::optional<std::string> RealPath(const std::string& path) {
  char* real = realpath(path.c_str(), nullptr);
  if (!real) return std::nullopt;
  std::string result(real);
  std::free(real);
  return result;
}

// The components of an on-disk (UTF-8) path, between its "/".
std::vector<std::string> OnDiskComponents(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    // Without another slash, find returns npos and min turns it into the end of the path, so the
    // last component is taken and the next start ends the loop.
    const size_t slash = std::min(path.find('/', start), path.size());
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

// Comparing the prefix alone would put "/games/ab" inside "/games/a"; the character after it must
// be a slash or the end. The folder itself counts as inside.
bool IsInside(const std::string& path, const std::string& folder) {
  if (folder == "/") return true;
  return path.compare(0, folder.size(), folder) == 0 &&
         (path.size() == folder.size() || path[folder.size()] == '/');
}

}  // namespace

// Tells whether a write to this name would land in the current folder once links are resolved. It
// goes through ResolveForWriting, so it judges the same path that the writing functions build. A
// folder that cannot be resolved gives false.
bool StaysInGameFolder(std::string_view sjisName) {
  if (sjisName.empty() || sjisName[0] == '/' || sjisName[0] == '\\') return false;
  const bool letter =
      (sjisName[0] >= 'A' && sjisName[0] <= 'Z') || (sjisName[0] >= 'a' && sjisName[0] <= 'z');
  if (letter && sjisName.size() >= 2 && sjisName[1] == ':') return false;  // a drive letter
  const std::optional<std::string> folder = RealPath(".");
  if (!folder) return false;
  // The deepest part that exists (a link counts, even a dangling one); a ".." after the missing
  // rest cancels one missing component, or climbs from the existing part.
  std::string existing = ".";
  // Example: for "new/../../x" with no "new" on disk, the first ".." removes "new" and the second
  // climbs to the parent folder, so the result is false.
  std::vector<std::string> missing;
  for (const std::string& component : OnDiskComponents(ResolveForWriting(sjisName))) {
    struct stat st;
    if (!missing.empty()) {
      if (component == "..")
        missing.pop_back();
      else if (component != ".")
        missing.push_back(component);
    } else if (lstat((existing + "/" + component).c_str(), &st) == 0) {
      existing += "/" + component;
    } else if (component == "..") {
      existing += "/..";
    } else {
      missing.push_back(component);
    }
  }
  // The missing rest holds no "..", so it cannot lead out again and the existing part alone
  // decides.
  const std::optional<std::string> real = RealPath(existing);
  return real && IsInside(*real, *folder);
}

bool FileExists(std::string_view sjisName) {
  return ResolveExisting(sjisName).has_value();
}

// A name that does not resolve leaves `failure` untouched; a file that is there but cannot be read
// fills it in. A caller can so tell the two apart.
std::optional<std::string> ReadWholeFile(std::string_view sjisName, std::string* failure) {
  const std::optional<std::string> path = ResolveExisting(sjisName);
  if (!path) return std::nullopt;
  return ReadFileAt(*path, failure);
}

std::optional<std::string> ReadFileAt(const std::string& path, std::string* failure) {
  auto fail = [failure](std::string reason) {
    if (failure) *failure = std::move(reason);
    return std::nullopt;
  };
  // Not blocking on open: a FIFO would wait for a writer. Only regular files are read.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  struct stat st;
  // Asks about the open descriptor, not the path, so the answer holds for the very file that is
  // read below.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return fail(S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "not a regular file");
  }
  if (static_cast<uint64_t>(st.st_size) > kMaxContentFileBytes) {
    close(fd);
    return fail(TooLargeReason());
  }
  std::string content(static_cast<size_t>(st.st_size), '\0');
  size_t got = 0;
  for (;;) {
    // A full buffer is not yet the end; only a read of 0 is. A 100-byte file fills its 100 bytes,
    // the buffer grows to 65536, the next read returns 0, and the final resize cuts it back to
    // 100. An empty file takes the same way.
    if (got == content.size()) {
      // The file grew since it was measured: read on, within the bound.
      if (content.size() >= kMaxContentFileBytes + 1) break;
      content.resize(
          std::min<size_t>(std::max<size_t>(2 * content.size(), 65536), kMaxContentFileBytes + 1));
    }
    const ssize_t n = read(fd, content.data() + got, content.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      close(fd);
      return fail(std::strerror(error));
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  close(fd);
  // The buffer may grow one byte past the limit, and that byte is what shows that the file outgrew
  // it.
  if (got > kMaxContentFileBytes) return fail(TooLargeReason());
  content.resize(got);
  return content;
}

// Empty when there is nothing to report, which includes a missing file and a folder. The size
// limit is the one ReadFileAt applies.
std::string ContentFileProblem(std::string_view sjisName) {
  const std::optional<std::string> path = ResolveExisting(sjisName);
  struct stat st;
  if (!path || stat(path->c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return {};
  if (!S_ISREG(st.st_mode)) return "not a regular file";
  if (static_cast<uint64_t>(st.st_size) > kMaxContentFileBytes) return TooLargeReason();
  return {};
}

std::string TooLargeReason() {
  return "larger than " + std::to_string(kMaxContentFileBytes >> 20) + " MB";
}

namespace {

struct InjectedWriteFault {
  WriteStep step = WriteStep::Open;
  WriteFault fault = WriteFault::None;
};
// Shared by all writes in the process and not cleared when it strikes: it stays until
// InjectWriteFault sets another. By default no step fails.
InjectedWriteFault injectedFault;

// False when the injected fault fails the write after `step` (errno tells why, as a real
// failure would); a stopping fault ends the process here.
bool PassedStep(WriteStep step) {
  if (injectedFault.fault == WriteFault::None || injectedFault.step != step) return true;
  // SIGKILL cannot be caught, so no cleanup runs and the files stay as a sudden death would leave
  // them.
  if (injectedFault.fault == WriteFault::Stop) kill(getpid(), SIGKILL);
  errno = EIO;
  return false;
}

// Writes everything; a short write (a full disk, a file size limit) is a failure with the
// system's reason in errno.
bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    // write may take only part of the content; the loop drops that part and offers the rest.
    const ssize_t n = write(fd, content.data(), content.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    // Treated as a full disk, since retrying without progress could loop for ever.
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    content.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Makes a rename in the folder of `path` durable.
void SyncFolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  // The slash is kept so that "/a.dat" gives "/" and not an empty name; a path without a slash
  // means the current folder.
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Writes and closes the temporary file; false (errno set) when any of it failed.
bool FillTemporary(int fd, std::string_view content) {
  const bool written = WriteAll(fd, content) && PassedStep(WriteStep::Write);
  // The data must reach the disk before the rename, or a crash could leave the final name on
  // incomplete content.
  const bool synced = written && fsync(fd) == 0 && PassedStep(WriteStep::Sync);
  const int error = errno;
  const bool closed = close(fd) == 0;
  // close may overwrite errno, so the earlier reason is put back. If only close failed, its own
  // reason stands.
  if (!synced) errno = error;
  return synced && closed;
}

}  // namespace

void InjectWriteFault(WriteStep step, WriteFault fault) {
  injectedFault = {step, fault};
}

bool WriteFileAtomically(std::string_view sjisName, std::string_view content) {
  return WriteFileAtomicallyAt(ResolveForWriting(sjisName), content);
}

bool WriteFileAtomicallyAt(const std::string& path, std::string_view content) {
  // A temporary file left by a process killed while writing is replaced; a link planted in its
  // place is removed, never followed.
  const std::string temporary = path + ".tmp";
  unlink(temporary.c_str());
  const int fd =
      open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  if (!PassedStep(WriteStep::Open)) {
    close(fd);
    unlink(temporary.c_str());
    return false;
  }
  if (!FillTemporary(fd, content) || std::rename(temporary.c_str(), path.c_str()) != 0) {
    // Saved because unlink may change errno, which tells the caller why the write failed.
    const int error = errno;
    unlink(temporary.c_str());
    errno = error;
    return false;
  }
  // From here on the new content is already under the final name, so false no longer means that
  // the old file is still there.
  if (!PassedStep(WriteStep::Rename)) return false;
  SyncFolderOf(path);
  return PassedStep(WriteStep::FolderSync);
}

std::optional<int64_t> FileSize(std::string_view sjisName) {
  auto path = ResolveExisting(sjisName);
  struct stat st;
  if (!path || stat(path->c_str(), &st) != 0) return std::nullopt;
  return st.st_size;
}

std::optional<int64_t> FileModificationTime(std::string_view sjisName) {
  auto path = ResolveExisting(sjisName);
  struct stat st;
  if (!path || stat(path->c_str(), &st) != 0) return std::nullopt;
  return static_cast<int64_t>(st.st_mtime);
}

bool AppendToFile(std::string_view sjisName, std::string_view text) {
  const std::string path = ResolveForWriting(sjisName);
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, text);
  // close comes first in the condition, so the descriptor is released even when the write failed.
  return close(fd) == 0 && written;
}

// Size and time in nanoseconds: 2 s and 5 ns become 2000000005. Two changes within one second can
// thus still differ. Folders give nothing.
std::optional<FileStamp> FileStampAt(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return std::nullopt;
  return FileStamp{static_cast<int64_t>(st.st_size),
                   static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// Write mode empties an existing file at once, unlike the atomic writers. The stream is null when
// the file cannot be opened.
FileStream OpenFileAt(const std::string& path, FileMode mode) {
  return FileStream(std::fopen(path.c_str(), mode == FileMode::Read ? "rb" : "wb"));
}

bool CloseFile(FileStream& stream) {
  // Released first, so the stream's owner does not close it a second time. fclose flushes what is
  // buffered, so a late write error shows up here.
  return stream && std::fclose(stream.release()) == 0;
}

bool RemoveFileAt(const std::string& path) {
  return unlink(path.c_str()) == 0;
}

bool CreateFolder(std::string_view sjisName) {
  // Only the last component is created; its parent must exist. A name that is already there counts
  // as success.
  return mkdir(ResolveForWriting(sjisName).c_str(), 0777) == 0 || errno == EEXIST;
}

bool SetModificationTime(std::string_view sjisName, int64_t seconds) {
  const std::optional<std::string> path = ResolveExisting(sjisName);
  // The first entry is the access time, the second the modification time; both get the same value.
  const timespec times[2] = {{static_cast<time_t>(seconds), 0}, {static_cast<time_t>(seconds), 0}};
  return path && utimensat(AT_FDCWD, path->c_str(), times, 0) == 0;
}

bool RenameFile(std::string_view from, std::string_view to) {
  const std::optional<std::string> path = ResolveExisting(from);
  // The target goes through ResolveForWriting, so renaming to "SAVE.DAT" replaces an existing
  // "save.dat" and does not add a second file beside it.
  return path && std::rename(path->c_str(), ResolveForWriting(to).c_str()) == 0;
}

bool RemoveFile(std::string_view sjisName) {
  const std::optional<std::string> path = ResolveExisting(sjisName);
  return path && unlink(path->c_str()) == 0;
}
