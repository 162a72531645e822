// Process services: the single-instance lock, the private temporary directory, directories.
#pragma once

#include <optional>
#include <string>
#include <vector>

// Holds an exclusive lock for one game folder for its lifetime, so that only one copy of the
// engine plays a folder at a time. The lock file is named after the folder's device and inode,
// so another path to the same folder (a link, a bind mount) finds the same lock, and it lives in
// the user's lock folder in /tmp whatever the session's runtime folder is. It is removed when the
// lock is released.
class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock() { Release(); }
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // False when another process holds the lock of the folder.
  bool Acquire(const std::string& folder);
  void Release();

 private:
  int fd_ = -1;
  std::string path_;
};

// The lock file of a game folder; empty when the folder cannot be found or there is no safe
// lock folder.
std::string InstanceLockPath(const std::string& folder);

// A directory private to this process under the system temporary directory, removed with its
// contents by Remove() or at destruction.
class PrivateTempDir {
 public:
  PrivateTempDir() = default;
  ~PrivateTempDir() { Remove(); }
  PrivateTempDir(const PrivateTempDir&) = delete;
  PrivateTempDir& operator=(const PrivateTempDir&) = delete;

  bool Create();
  void Remove();
  // The directory with a trailing "/", or empty when none was created.
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// $XDG_RUNTIME_DIR, else a per-user folder in /tmp; empty when that folder is not safely ours.
std::string RuntimeDirectory();
// A real directory (not a link) owned by this user and closed to everyone else.
bool IsPrivateDirectory(const std::string& path);
std::string ConfigDirectory();      // $XDG_CONFIG_HOME/vesk, else ~/.config/vesk
std::string ExecutableDirectory();  // the folder of the running program
bool ChangeDirectory(const std::string& path);
std::string CurrentDirectory();
// The last component of the working folder's path ("game" in /home/me/game).
std::string CurrentFolderName();
// The path against the working folder, without "." and ".." steps; empty stays empty.
std::string AbsolutePath(const std::string& path);
bool IsRegularFile(const std::string& path);
bool IsDirectory(const std::string& path);
// A file can be created in the folder (probed by creating and removing one).
bool IsWritableDirectory(const std::string& path);
// $XDG_DATA_HOME/vesk, else ~/.local/share/vesk.
std::string DataDirectory();
// Creates the folder and its missing parents (mode 0700); false when it cannot.
bool MakeDirectories(const std::string& path);
// The absolute path with links resolved, or the path itself when that fails.
std::string CanonicalPath(const std::string& path);
struct FolderEntry {
  std::string name;
  bool folder = false;
};
// The entries of a folder without "." and "..", in name order; none when it cannot be listed.
std::vector<FolderEntry> FolderEntries(const std::string& path);
// Why a game folder cannot be played from ("No such file or directory", "not a folder",
// "Permission denied"); empty when it can be opened and listed.
std::string FolderProblem(const std::string& path);
// Why a file cannot be created or replaced at the path; empty when it can. Nothing is left
// behind by the check.
std::string FileWriteProblem(const std::string& path);

// The CD-ROM drives of the machine (/dev/sr0, /dev/sr1, ...), in order.
std::vector<std::string> CdDrives();
