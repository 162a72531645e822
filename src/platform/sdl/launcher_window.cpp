/*
 * Lets the player pick a game folder, either from the games already played or by browsing the
 * disk. RunLauncher owns the state, a LauncherView, and loops: it takes the waiting events, then
 * draws one of two pages. The pages return nothing and write into the view instead, where a set
 * choice ends the loop and the browsing flag decides which page is drawn. Keys for a list are read
 * after that list is drawn, within the same frame.
 */
#include "platform/sdl/launcher_window.h"

#include <imgui.h>

#include <imgui_stdlib.h>

#include "platform/folder_browser.h"
#include "platform/sdl/event_window.h"
#include "platform/sdl/tool_window.h"
#include "platform/stop_signals.h"

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 420;
constexpr int kFrameWaitMs = 20;
constexpr float kButtonsHeight = 34;

// What the launcher shows and what the player chose in it.
struct LauncherView {
  const std::vector<LauncherGame>& games;
  std::string home;
  FolderBrowser browser;
  bool browsing = false;
  std::string pathField{};  // the browser's path field, as typed
  bool pathRefused = false;
  // -1 means no game is selected; the play button and Enter both depend on this.
  int selected = -1;
  std::optional<std::string> chosen{};
};

bool KeyPressed(ImGuiKey key) {
  return ImGui::IsKeyPressed(ImGui::GetKeyIndex(key));
}

// Up and down move a list's selection and Enter activates it, unless a text field has the keys.
bool ListKeys(int& selected, int count) {
  // An empty list stops here, so MovedSelection is not called with a count of 0.
  if (ImGui::GetIO().WantTextInput || count == 0) return false;
  if (KeyPressed(ImGuiKey_DownArrow)) selected = MovedSelection(selected, 1, count);
  if (KeyPressed(ImGuiKey_UpArrow)) selected = MovedSelection(selected, -1, count);
  // The lower bound lets callers index with the selection straight away: Enter with nothing
  // selected (-1) gives false.
  return selected >= 0 && KeyPressed(ImGuiKey_Enter);
}

void DrawKnownGames(LauncherView& view) {
  ImGui::TextUnformatted("遊んだゲーム");
  // Negative sizes count back from the right and bottom edges, which leaves 34 pixels under the
  // list for the buttons.
  if (ImGui::BeginListBox("##games", {-1, -kButtonsHeight})) {
    for (int i = 0; i < static_cast<int>(view.games.size()); ++i) {
      const LauncherGame& game = view.games[i];
      // ImGui hides what follows "##" but hashes it, so the index keeps entries with the same
      // title and folder apart.
      const std::string label = game.title + "  (" + game.folder + ")##" + std::to_string(i);
      if (ImGui::Selectable(label.c_str(), view.selected == i,
                            ImGuiSelectableFlags_AllowDoubleClick)) {
        view.selected = i;
        // With AllowDoubleClick the second press reports too, so the first click only selects and
        // the second one chooses.
        if (ImGui::IsMouseDoubleClicked(0)) view.chosen = game.folder;
      }
    }
    if (view.games.empty()) ImGui::TextDisabled("まだありません");
    ImGui::EndListBox();
  }
  if (ListKeys(view.selected, static_cast<int>(view.games.size())))
    view.chosen = view.games[view.selected].folder;
  // Disabling the button at -1 also guards the index used when it is pressed.
  ImGui::BeginDisabled(view.selected < 0);
  if (ImGui::Button("遊ぶ")) view.chosen = view.games[view.selected].folder;
  ImGui::EndDisabled();
  ImGui::SameLine();
  if (ImGui::Button("フォルダを開く…")) {
    view.browsing = true;
    view.pathField = view.browser.folder;
  }
}

// The letters typed while the list has the keys select by name.
void TypeAheadKeys(FolderBrowser& browser) {
  if (ImGui::GetIO().WantTextInput) return;
  // Only '!' to '~' pass, so the cast to char loses nothing; space, control characters and kana
  // are skipped.
  for (ImWchar c : ImGui::GetIO().InputQueueCharacters)
    if (c > ' ' && c < 0x7f) TypeAhead(browser, static_cast<char>(c), SDL_GetTicks());
}

// The path field opens what is typed or pasted into it; a click selects a folder; a double
// click or Enter opens it, or plays it when it holds a game.
void DrawBrowser(LauncherView& view) {
  FolderBrowser& browser = view.browser;
  // A copy, not a reference: it is compared after the controls have run, to see whether one of
  // them moved the browser to another folder.
  const std::string shown = browser.folder;
  ImGui::SetNextItemWidth(-1);
  // EnterReturnsTrue holds the path back until Enter, so a half-typed path is never tried and
  // refused.
  if (ImGui::InputText("##path", &view.pathField, ImGuiInputTextFlags_EnterReturnsTrue))
    view.pathRefused = !GoToPath(browser, view.pathField, view.home);
  if (view.pathRefused) ImGui::TextDisabled("フォルダではありません");
  // Activation is only noted in the loop and carried out after it, because opening a folder can
  // replace the entries being walked.
  std::optional<int> activated;
  if (ImGui::BeginListBox("##folders", {-1, -kButtonsHeight})) {
    for (int i = 0; i < static_cast<int>(browser.entries.size()); ++i) {
      const BrowserEntry& entry = browser.entries[i];
      const std::string label =
          (entry.playable ? entry.name + "　（ゲーム）" : entry.name) + "##" + std::to_string(i);
      if (ImGui::Selectable(label.c_str(), browser.selected == i,
                            ImGuiSelectableFlags_AllowDoubleClick)) {
        browser.selected = i;
        if (ImGui::IsMouseDoubleClicked(0)) activated = i;
      }
      // Scrolls only in the frame in which the list appears, leaving the player's own scrolling
      // alone afterwards.
      if (browser.selected == i && ImGui::IsWindowAppearing()) ImGui::SetScrollHereY();
    }
    ImGui::EndListBox();
  }
  TypeAheadKeys(browser);
  if (ListKeys(browser.selected, static_cast<int>(browser.entries.size())))
    activated = browser.selected;
  if (activated) view.chosen = ActivateEntry(browser, *activated);
  // Any move to another folder overwrites the typed text and clears the refusal, which belonged to
  // the old path.
  if (browser.folder != shown) {
    view.pathField = browser.folder;
    view.pathRefused = false;
  }
  // This concerns the folder being shown, not the entry selected in it.
  ImGui::BeginDisabled(!browser.folderPlayable);
  if (ImGui::Button("このフォルダを遊ぶ")) view.chosen = browser.folder;
  ImGui::EndDisabled();
  ImGui::SameLine();
  if (ImGui::Button("戻る")) view.browsing = false;
}

}  // namespace

std::optional<std::string> RunLauncher(const std::vector<LauncherGame>& games,
                                       const std::string& startFolder,
                                       const std::function<bool(const std::string&)>& holdsScript) {
  auto window = ToolWindow::Open("Vesk", kWidth, kHeight, SDL_WINDOW_RESIZABLE);
  if (!window) return std::nullopt;
  LauncherView view{games, startFolder, FolderBrowser{holdsScript, startFolder}};
  OpenFolder(view.browser, startFolder);
  bool closed = false;
  while (!view.chosen && !closed && !StopSignalled()) {
    SDL_Event event;
    // Waits at most 20 ms, so an idle window still draws and checks for a stop signal about 50
    // times a second. The wait already removes one event from the queue, hence the do-while: that
    // event is handled before the next is polled.
    if (SDL_WaitEventTimeout(&event, kFrameWaitMs)) {
      do {
        // In a do-while, continue jumps to the condition, so an event of another window is dropped
        // and the next one fetched.
        if (EventWindowId(event) != window->Id()) continue;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)
          closed = true;
        window->HandleEvent(event);
      } while (SDL_PollEvent(&event));
    }
    window->Draw([&] { view.browsing ? DrawBrowser(view) : DrawKnownGames(view); });
  }
  return view.chosen;
}
