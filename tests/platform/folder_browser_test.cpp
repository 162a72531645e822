// The launcher's folder browser: a click selects, Enter or a double click opens a folder or
// plays a game, letters select by name, a typed path opens, and the root has no "..".
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/folder_browser.h"
#include "support/test_game.h"

namespace {

// A folder counts as playable here when it holds 0.txt, so Beta and bravo are games and alpha,
// with only notes.txt, is a plain folder.
struct BrowserFixture {
  ScratchDir dir;
  FolderBrowser browser{[](const std::string& path) {
    return std::filesystem::exists(std::filesystem::path(path) / "0.txt");
  }};

  BrowserFixture() {
    dir.Write("games/alpha/notes.txt", "");
    dir.Write("games/Beta/0.txt", "");
    dir.Write("games/bravo/0.txt", "");
    dir.Write("games/.hidden/0.txt", "");
    // The path ends in a slash on purpose; the listing test expects the browser to keep the folder
    // without it.
    OpenFolder(browser, dir.Path() + "/games/");
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const BrowserEntry& entry : browser.entries) names.push_back(entry.name);
    return names;
  }
};

TEST(FolderBrowser, ListsTheParentAndTheVisibleSubfoldersInOrder) {
  BrowserFixture f;
  // Capitals sort before small letters, so Beta precedes alpha. The folder .hidden holds 0.txt
  // too, yet its leading dot keeps it out.
  EXPECT_EQ(f.Names(), (std::vector<std::string>{"..", "Beta", "alpha", "bravo"}));
  EXPECT_TRUE(f.browser.entries[1].playable);
  EXPECT_FALSE(f.browser.entries[2].playable);
  EXPECT_EQ(f.browser.folder, f.dir.Path() + "/games");
  EXPECT_EQ(f.browser.selected, -1);
}

TEST(FolderBrowser, TheRootHasNoParentEntry) {
  FolderBrowser browser{[](const std::string&) { return false; }};
  OpenFolder(browser, "/");
  // An assertion that ends the test, since front() on an empty list is undefined.
  ASSERT_FALSE(browser.entries.empty());
  EXPECT_NE(browser.entries.front().name, "..");
}

TEST(FolderBrowser, ActivatingOpensAFolderOrPlaysAGame) {
  BrowserFixture f;
  // Indices follow the listing: 0 is "..", 1 Beta, 2 alpha. A game returns its path; opening a
  // folder returns nothing and changes the listing, so the later index 0 is the ".." of alpha.
  EXPECT_EQ(ActivateEntry(f.browser, 1), f.dir.Path() + "/games/Beta");
  EXPECT_EQ(f.browser.folder, f.dir.Path() + "/games") << "playing does not open the folder";
  EXPECT_FALSE(ActivateEntry(f.browser, 2));
  EXPECT_EQ(f.browser.folder, f.dir.Path() + "/games/alpha");
  EXPECT_FALSE(ActivateEntry(f.browser, 0));
  EXPECT_EQ(f.browser.folder, f.dir.Path() + "/games");
  EXPECT_FALSE(ActivateEntry(f.browser, 99));
}

TEST(FolderBrowser, ArrowsMoveTheSelectionWithinTheList) {
  BrowserFixture f;
  const struct {
    int step;
    int selected;
  } moves[] = {{1, 0}, {1, 1}, {5, 3}, {1, 3}, {-1, 2}, {-9, 0}};
  for (const auto& move : moves) {
    MoveSelection(f.browser, move.step);
    EXPECT_EQ(f.browser.selected, move.selected) << move.step;
  }
}

TEST(FolderBrowser, TypedLettersSelectByNameAndStartAfresh) {
  BrowserFixture f;
  TypeAhead(f.browser, 'b', 1000);
  EXPECT_EQ(f.browser.selected, 1);  // "Beta", without regard to case
  // 300 after the "b" the letter extends the search to "br"; the "a" below comes 3700 later and
  // begins a new one.
  TypeAhead(f.browser, 'r', 1300);
  EXPECT_EQ(f.browser.selected, 3);  // "br": bravo
  TypeAhead(f.browser, 'a', 5000);
  EXPECT_EQ(f.browser.selected, 2);  // a pause: "a" alone
  TypeAhead(f.browser, 'z', 5100);
  EXPECT_EQ(f.browser.selected, 2) << "no match keeps the selection";
}

TEST(FolderBrowser, ATypedPathOpensWhenItIsAFolder) {
  BrowserFixture f;
  // The last argument is the folder that "~" stands for.
  EXPECT_TRUE(GoToPath(f.browser, "~/alpha", f.dir.Path() + "/games"));
  EXPECT_EQ(f.browser.folder, f.dir.Path() + "/games/alpha");
  // A file, a missing folder and an empty path are each refused, and the browser stays in alpha.
  EXPECT_FALSE(GoToPath(f.browser, f.dir.Path() + "/games/alpha/notes.txt", ""));
  EXPECT_FALSE(GoToPath(f.browser, f.dir.Path() + "/none", ""));
  EXPECT_FALSE(GoToPath(f.browser, "", ""));
  EXPECT_EQ(f.browser.folder, f.dir.Path() + "/games/alpha");
}

}  // namespace
