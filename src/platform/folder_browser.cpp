/*
 * Keeps the browser's state in step with one folder at a time. OpenFolder rebuilds the whole
 * listing, and both ActivateEntry and GoToPath go through it, so a change of folder also drops the
 * selection and the typed letters. MoveSelection and TypeAhead work only within the current
 * listing.
 */
#include "platform/folder_browser.h"

#include <algorithm>
#include <filesystem>

#include "platform/encoding.h"
#include "platform/os.h"

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kTypeAheadPauseMs = 1000;

bool StartsWithIgnoringCase(const std::string& name, const std::string& prefix) {
  return name.size() >= prefix.size() && AsciiLower(name.substr(0, prefix.size())) == prefix;
}

}  // namespace

void OpenFolder(FolderBrowser& browser, const std::string& folder) {
  fs::path path = fs::path(folder).lexically_normal();
  // A trailing slash leaves an empty file name, and the parent of "/games/" would then be "/games"
  // itself. The root "/" is kept as it is.
  if (path.filename().empty() && path != path.root_path()) path = path.parent_path();
  browser.folder = path.string();
  browser.entries.clear();
  if (path.has_parent_path() && path.parent_path() != path)
    browser.entries.push_back({"..", path.parent_path().string(), false});
  std::vector<std::string> names;
  for (const FolderEntry& entry : FolderEntries(browser.folder))
    if (entry.folder && entry.name.front() != '.') names.push_back(entry.name);
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    const std::string child = (path / name).string();
    browser.entries.push_back({name, child, browser.holdsScript(child)});
  }
  browser.folderPlayable = browser.holdsScript(browser.folder);
  browser.selected = -1;
  browser.typed.clear();
}

std::optional<std::string> ActivateEntry(FolderBrowser& browser, int index) {
  if (index < 0 || index >= static_cast<int>(browser.entries.size())) return std::nullopt;
  // A copy, because OpenFolder clears the list the entry lives in.
  const BrowserEntry entry = browser.entries[index];
  // OpenFolder lists ".." as not playable, so it opens the parent even when that folder holds a
  // game.
  if (entry.playable) return entry.path;
  OpenFolder(browser, entry.path);
  return std::nullopt;
}

int MovedSelection(int selected, int step, int count) {
  if (count == 0) return -1;
  if (selected < 0) return step > 0 ? 0 : count - 1;
  return std::clamp(selected + step, 0, count - 1);
}

void MoveSelection(FolderBrowser& browser, int step) {
  browser.selected =
      MovedSelection(browser.selected, step, static_cast<int>(browser.entries.size()));
}

void TypeAhead(FolderBrowser& browser, char letter, uint32_t nowMs) {
  // The unsigned difference stays right when the clock wraps. A letter at 6000 after one at 5000
  // still extends the prefix; one at 6001 starts a new one.
  if (nowMs - browser.lastTypedMs > kTypeAheadPauseMs) browser.typed.clear();
  browser.lastTypedMs = nowMs;
  browser.typed += AsciiLower(std::string(1, letter));
  // Without a match the selection stays, but the letter remains in the prefix.
  for (size_t i = 0; i < browser.entries.size(); ++i)
    if (browser.entries[i].name != ".." &&
        StartsWithIgnoringCase(browser.entries[i].name, browser.typed)) {
      browser.selected = static_cast<int>(i);
      return;
    }
}

bool GoToPath(FolderBrowser& browser, const std::string& path, const std::string& home) {
  std::string expanded = path;
  if (!expanded.empty() && expanded.front() == '~') expanded = home + expanded.substr(1);
  std::error_code error;
  if (expanded.empty() || !fs::is_directory(expanded, error)) return false;
  OpenFolder(browser, fs::absolute(expanded, error).string());
  return true;
}
