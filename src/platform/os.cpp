#include "platform/os.h"

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

// The user's own lock folder, /tmp/vesk-UID; empty when that is not a private folder of ours
// (another user may have planted it).
std::string LockDirectory() {
  const std::string dir = "/tmp/vesk-" + std::to_string(getuid());
  mkdir(dir.c_str(), 0700);
  return IsPrivateDirectory(dir) ? dir : "";
}

// The lock file still names the file the descriptor holds (a process that released its lock
// removes the file; a lock taken on the removed file guards nothing).
bool StillNamed(int fd, const std::string& path) {
  struct stat held, named;
  return fstat(fd, &held) == 0 && stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

}  // namespace

std::string InstanceLockPath(const std::string& folder) {
  struct stat st;
  const std::string dir = LockDirectory();
  if (dir.empty() || stat(folder.c_str(), &st) != 0) return "";
  char name[80];
  std::snprintf(name, sizeof name, "/MutexDesu2-%llx-%llx.lock",
                static_cast<unsigned long long>(st.st_dev),
                static_cast<unsigned long long>(st.st_ino));
  return dir + name;
}

bool InstanceLock::Acquire(const std::string& folder) {
  Release();
  const std::string path = InstanceLockPath(folder);
  if (path.empty()) return true;  // no safe place for a lock: do not refuse to start
  for (int attempt = 0; attempt < 10; ++attempt) {
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return true;  // no lock can be taken: do not refuse to start
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      close(fd);
      return false;
    }
    if (StillNamed(fd, path)) {
      fd_ = fd;
      path_ = path;
      return true;
    }
    close(fd);  // released and removed meanwhile: take the lock anew
  }
  return true;
}

void InstanceLock::Release() {
  if (fd_ < 0) return;
  unlink(path_.c_str());  // while still held, so no one can lock the file being removed
  close(fd_);
  fd_ = -1;
  path_.clear();
}

bool PrivateTempDir::Create() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/vesk-XXXXXX";
  // mkdtemp replaces the XXXXXX in place, so pattern holds the real name afterwards.
  if (!mkdtemp(pattern.data())) return false;
  path_ = pattern + "/";
  return true;
}

void PrivateTempDir::Remove() {
  if (path_.empty()) return;
  // FTW_DEPTH visits contents before their folder, which must be empty to be removed; FTW_PHYS
  // removes links themselves rather than following them.
  nftw(
      path_.c_str(),
      [](const char* file, const struct stat*, int, struct FTW*) { return remove(file); }, 16,
      FTW_DEPTH | FTW_PHYS);
  path_.clear();
}

// A folder for the user's lock and sockets: $XDG_RUNTIME_DIR, else /tmp/vesk-UID. A /tmp folder
// that is not a real directory of our own, closed to others, may have been planted by another
// user; then there is none (empty), and the lock and the notify socket are left out.
std::string RuntimeDirectory() {
  if (const char* dir = std::getenv("XDG_RUNTIME_DIR"); dir && *dir && IsDirectory(dir)) return dir;
  std::string dir = "/tmp/vesk-" + std::to_string(getuid());
  // The result is ignored because the folder usually exists already; the check on the next line
  // decides either way.
  mkdir(dir.c_str(), 0700);
  return IsPrivateDirectory(dir) ? dir : "";
}

bool IsPrivateDirectory(const std::string& path) {
  struct stat st;
  // lstat is needed because stat would follow a link and describe its target. The mask 077 covers
  // group and other bits: 0700 leaves 0 and passes, 0755 leaves 055 and fails.
  return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
         (st.st_mode & 077) == 0;
}

std::string ConfigDirectory() {
  if (const char* dir = std::getenv("XDG_CONFIG_HOME"); dir && *dir)
    return std::string(dir) + "/vesk";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.config/vesk";
}

std::string ExecutableDirectory() {
  char buffer[4096];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return ".";
  // readlink writes no terminating zero, so the string is built from the returned length.
  std::string path(buffer, n);
  return path.substr(0, path.find_last_of('/'));
}

bool ChangeDirectory(const std::string& path) {
  return chdir(path.c_str()) == 0;
}

std::string CurrentDirectory() {
  char buffer[4096];
  return getcwd(buffer, sizeof buffer) ? buffer : ".";
}

std::string CurrentFolderName() {
  return std::filesystem::path(CurrentDirectory()).filename().string();
}

std::string AbsolutePath(const std::string& path) {
  return path.empty() ? path : std::filesystem::absolute(path).lexically_normal().string();
}

bool IsRegularFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<FolderEntry> FolderEntries(const std::string& path) {
  std::vector<FolderEntry> entries;
  DIR* dir = opendir(path.c_str());
  if (!dir) return entries;
  while (dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    // IsDirectory follows links, so a link to a folder is listed as a folder.
    entries.push_back({name, IsDirectory(path + "/" + name)});
  }
  closedir(dir);
  std::sort(entries.begin(), entries.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  return entries;
}

std::string FolderProblem(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return std::strerror(errno);
  if (!S_ISDIR(st.st_mode)) return "not a folder";
  DIR* dir = opendir(path.c_str());
  if (!dir) return std::strerror(errno);
  closedir(dir);
  // Listing needs only read permission; opening files inside also needs search permission, tested
  // here.
  if (access(path.c_str(), X_OK) != 0) return std::strerror(errno);
  return {};
}

std::string FileWriteProblem(const std::string& path) {
  struct stat st;
  // Recorded before the open, which may create the file, so that only a file made by this check is
  // unlinked below.
  const bool existed = stat(path.c_str(), &st) == 0;
  if (existed && S_ISDIR(st.st_mode)) return "is a folder";
  // Without O_TRUNC the contents of an existing file survive the check.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (fd < 0) return std::strerror(errno);
  close(fd);
  if (!existed) unlink(path.c_str());
  return {};
}

std::vector<std::string> CdDrives() {
  std::vector<std::string> drives;
  for (const FolderEntry& entry : FolderEntries("/dev"))
    if (entry.name.starts_with("sr")) drives.push_back("/dev/" + entry.name);
  std::sort(drives.begin(), drives.end());
  return drives;
}

bool IsWritableDirectory(const std::string& path) {
  const std::string probe = path + "/.vesk-write-probe-" + std::to_string(getpid());
  // O_EXCL refuses a name that already exists, so the unlink below removes only the file created
  // here.
  const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  close(fd);
  unlink(probe.c_str());
  return true;
}

std::string DataDirectory() {
  if (const char* dir = std::getenv("XDG_DATA_HOME"); dir && *dir)
    return std::string(dir) + "/vesk";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/vesk";
}

bool MakeDirectories(const std::string& path) {
  // Each slash ends one parent to create: "/a/b" gives "/a", then the whole path once no slash is
  // left. The search starts at 1 to skip the root.
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string prefix = path.substr(0, slash);
    if (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  // EEXIST is also reported for a plain file of that name, so the final path is checked to be a
  // folder.
  return IsDirectory(path);
}

std::string CanonicalPath(const std::string& path) {
  char buffer[PATH_MAX];
  return realpath(path.c_str(), buffer) ? std::string(buffer) : path;
}
