/*
 * Runs a small window until the player picks a game folder, closes it or a stop signal comes. Each
 * pass waits briefly for events, hands them to the window and then draws one of two pages, the
 * list of known games or the folder browser. The pages share one LauncherView: they switch by its
 * browsing flag and end the loop by setting its chosen folder. The browser reads the disk only
 * when its folder has changed, not on every frame.
 */
#include "platform/sdl/launcher_window.h"

#include <imgui.h>

#include <filesystem>

#include "platform/os.h"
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
  // Both references point at the caller's arguments, so a view must not outlive the RunLauncher
  // call that made it.
  const std::vector<LauncherGame>& games;
  const std::function<bool(const std::string&)>& holdsScript;
  std::string folder;  // the browser's folder
  bool browsing = false;
  // The subfolders of `listedFolder` and whether each can be played, read once per folder.
  std::string listedFolder{};
  std::vector<std::pair<std::string, bool>> subfolders{};
  bool folderPlayable = false;
  int selected = -1;
  std::optional<std::string> chosen{};
};

void DrawKnownGames(LauncherView& view) {
  ImGui::TextUnformatted("遊んだゲーム");
  // A negative size is measured from the far edge: the list fills the window but leaves 34 pixels
  // below it for the buttons.
  if (ImGui::BeginListBox("##games", {-1, -kButtonsHeight})) {
    for (int i = 0; i < static_cast<int>(view.games.size()); ++i) {
      const LauncherGame& game = view.games[i];
      // ImGui hides what follows "##" but counts it in the item's identity, so two games with the
      // same title and folder stay separate entries.
      const std::string label = game.title + "  (" + game.folder + ")##" + std::to_string(i);
      if (ImGui::Selectable(label.c_str(), view.selected == i,
                            ImGuiSelectableFlags_AllowDoubleClick)) {
        view.selected = i;
        if (ImGui::IsMouseDoubleClicked(0)) view.chosen = game.folder;
      }
    }
    if (view.games.empty()) ImGui::TextDisabled("まだありません");
    ImGui::EndListBox();
  }
  // Before a selection the index is -1; the disabled button cannot be pressed, which keeps that
  // index from reaching the games vector.
  ImGui::BeginDisabled(view.selected < 0);
  if (ImGui::Button("遊ぶ")) view.chosen = view.games[view.selected].folder;
  ImGui::EndDisabled();
  ImGui::SameLine();
  if (ImGui::Button("フォルダを開く…")) view.browsing = true;
}

void ListFolder(LauncherView& view) {
  // Drawing calls this on every frame. Without this early return each frame would read the folder
  // again and run holdsScript on every subfolder.
  if (view.listedFolder == view.folder) return;
  view.listedFolder = view.folder;
  view.subfolders.clear();
  for (const FolderEntry& entry : FolderEntries(view.folder)) {
    if (!entry.folder || entry.name.front() == '.') continue;
    const std::string path = (std::filesystem::path(view.folder) / entry.name).string();
    view.subfolders.emplace_back(entry.name, view.holdsScript(path));
  }
  view.folderPlayable = view.holdsScript(view.folder);
}

// Folders that hold a game are marked; choosing a folder opens it.
void DrawBrowser(LauncherView& view) {
  ListFolder(view);
  ImGui::TextUnformatted(view.folder.c_str());
  // The new folder is held back until the list is drawn, so all rows of this frame belong to one
  // folder; ListFolder reads the new one on the next frame.
  std::optional<std::string> next;
  if (ImGui::BeginListBox("##folders", {-1, -kButtonsHeight})) {
    if (ImGui::Selectable("..")) next = std::filesystem::path(view.folder).parent_path().string();
    for (const auto& [name, playable] : view.subfolders) {
      const std::string label = playable ? name + "　（ゲーム）" : name;
      if (ImGui::Selectable(label.c_str()))
        next = (std::filesystem::path(view.folder) / name).string();
    }
    ImGui::EndListBox();
  }
  if (next) view.folder = *next;
  ImGui::BeginDisabled(!view.folderPlayable);
  if (ImGui::Button("このフォルダを遊ぶ")) view.chosen = view.folder;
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
  LauncherView view{games, holdsScript, startFolder};
  bool closed = false;
  while (!view.chosen && !closed && !StopSignalled()) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, kFrameWaitMs)) {
      do {
        // In a do-while loop, continue goes to the SDL_PollEvent condition, so an event of another
        // window is dropped and the next one fetched.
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
