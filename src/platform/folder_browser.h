// The launcher's folder browser as a model the window draws: the entries of one folder, the
// selected one, what a click, a double click, Enter, typed letters and a typed path do.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct BrowserEntry {
  std::string name;  // ".." for the parent folder
  std::string path;
  bool playable = false;  // the folder holds a game
};

struct FolderBrowser {
  std::function<bool(const std::string&)> holdsScript;
  std::string folder{};
  std::vector<BrowserEntry> entries{};  // ".." first (not at the root), then the subfolders
  bool folderPlayable = false;
  int selected = -1;
  std::string typed{};  // the letters typed so far, for type-ahead
  uint32_t lastTypedMs = 0;
};

// Lists `folder`: its subfolders in name order (hidden ones left out), ".." unless it is the
// root. The selection is cleared.
void OpenFolder(FolderBrowser& browser, const std::string& folder);

// Enter or a double click on an entry: a folder that holds a game is played (its path comes
// back), any other folder is opened.
std::optional<std::string> ActivateEntry(FolderBrowser& browser, int index);

// A list's selection moved by `step` (up and down), staying on the list of `count` items; from
// no selection, down selects the first item and up the last.
int MovedSelection(int selected, int step, int count);
void MoveSelection(FolderBrowser& browser, int step);

// A typed letter selects the first entry whose name starts with the letters typed within the
// last second, without regard to case.
void TypeAhead(FolderBrowser& browser, char letter, uint32_t nowMs);

// A typed or pasted path: a folder opens (a leading "~" is the home folder); false when it is
// not a folder.
bool GoToPath(FolderBrowser& browser, const std::string& path, const std::string& home);
