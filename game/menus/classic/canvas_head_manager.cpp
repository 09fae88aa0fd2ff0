/*
 * Two messages lead to one action: a press named "dron" calls DailyRewardReady directly, which
 * swaps the main menu for the daily pages and then asks them for their first page.
 */
#include "game/menus/classic/canvas_head_manager.h"

#include "engine/runtime.h"
#include "game/runflow/panels.h"

namespace game {

using namespace eng::literals;

void CanvasHeadManager::describe(eng::ClassBuilder<CanvasHeadManager>& b) {
    b.message<&CanvasHeadManager::PressedButton>("PressedButton");
    b.message<&CanvasHeadManager::DailyRewardReady>("DailyRewardReady");
}

void CanvasHeadManager::PressedButton(const std::string& name) {
    if (name == "dron") DailyRewardReady();
}

void CanvasHeadManager::DailyRewardReady() {
    eng::GameObject* pages = object().child("dailyReward");
    // Tested before the menu is hidden, so a canvas without the pages keeps its menu.
    if (!pages) return;
    panels::hide(object().child("mainmenu"));
    panels::show(pages);
    eng::send(pages, "DailyFirstPage"_n);
}

}  // namespace game
