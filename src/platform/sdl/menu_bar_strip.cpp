/*
 * Draws a menu model as an ImGui main menu bar and reports what happened in that one frame.
 * DrawItems walks the item tree recursively, and every level writes into the same MenuBarFrame.
 * Nothing is kept between frames.
 */
#include "platform/sdl/menu_bar_strip.h"

#include <imgui.h>

#include <algorithm>
#include <string>

namespace {

// The innermost item under the keyboard's focus or the pointer is the one said.
void NoteFocus(const MenuBarItem& item, MenuBarFrame& frame) {
  if (ImGui::IsItemFocused() || ImGui::IsItemHovered()) frame.focusedCaption = item.caption;
}

void DrawItems(const std::vector<MenuBarItem>& items, MenuBarFrame& frame, bool openFirst = false) {
  for (size_t i = 0; i < items.size(); ++i) {
    const MenuBarItem& item = items[i];
    // Two items may share a caption: the position keeps their ImGui identities apart.
    const std::string label = item.caption + "##" + std::to_string(i);
    if (item.id == kMenuBarPopupId) {
      // Only the top level passes openFirst on. The popup must be opened before BeginMenu, under
      // the same label, for it to show in this frame.
      if (openFirst && i == 0) ImGui::OpenPopup(label.c_str());
      const bool open = ImGui::BeginMenu(label.c_str(), item.enabled);
      // Noted before the children are drawn, so a child's caption overwrites its parent's.
      NoteFocus(item, frame);
      if (open) {
        DrawItems(item.children, frame);
        ImGui::EndMenu();
      }
    } else {
      if (ImGui::MenuItem(label.c_str(), nullptr, item.checked, item.enabled))
        frame.chosen = item.id;
      NoteFocus(item, frame);
    }
  }
}

}  // namespace

MenuBarFrame DrawMenuBarStrip(const MenuBarModel& model, bool takeKeyboard) {
  MenuBarFrame frame;
  // Centres the text and sets the bar's height: a 16-pixel font gets (22 - 16) / 2 = 3 above and
  // below, 22 in all.
  const float padding = std::max(0.0f, (kMenuStripHeight - ImGui::GetFontSize()) / 2);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(8, padding));
  if (ImGui::BeginMainMenuBar()) {
    DrawItems(model.items, frame, takeKeyboard);
    ImGui::EndMainMenuBar();
  }
  ImGui::PopStyleVar();
  return frame;
}
