/*
 * Draws the menu model as ImGui's main menu bar, descending into popups recursively, and hands the
 * chosen item's identifier up through one shared optional, which stays empty in a frame without a
 * choice.
 */
#include "platform/sdl/menu_bar_strip.h"

#include <imgui.h>

#include <algorithm>
#include <string>

namespace {

void DrawItems(const std::vector<MenuBarItem>& items, std::optional<int>& chosen,
               bool openFirst = false) {
  for (size_t i = 0; i < items.size(); ++i) {
    const MenuBarItem& item = items[i];
    // Two items may share a caption: the position keeps their ImGui identities apart.
    const std::string label = item.caption + "##" + std::to_string(i);
    if (item.id == kMenuBarPopupId) {
      // The popup opens only under the very label BeginMenu uses below. Nested calls leave
      // openFirst false, so submenus stay shut.
      if (openFirst && i == 0) ImGui::OpenPopup(label.c_str());
      if (ImGui::BeginMenu(label.c_str(), item.enabled)) {
        DrawItems(item.children, chosen);
        ImGui::EndMenu();
      }
    } else if (ImGui::MenuItem(label.c_str(), nullptr, item.checked, item.enabled)) {
      chosen = item.id;
    }
  }
}

}  // namespace

std::optional<int> DrawMenuBarStrip(const MenuBarModel& model, bool takeKeyboard) {
  std::optional<int> chosen;
  // The bar is as high as the font plus twice the padding: a 16-pixel font gives (22 - 16) / 2 =
  // 3.
  const float padding = std::max(0.0f, (kMenuStripHeight - ImGui::GetFontSize()) / 2);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(8, padding));
  if (ImGui::BeginMainMenuBar()) {
    DrawItems(model.items, chosen, takeKeyboard);
    ImGui::EndMainMenuBar();
  }
  ImGui::PopStyleVar();
  return chosen;
}
