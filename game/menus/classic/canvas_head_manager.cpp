#include "game/menus/classic/canvas_head_manager.h"

#include "game/runflow/panels.h"

namespace game {

void CanvasHeadManager::describe(eng::ClassBuilder<CanvasHeadManager>& b) {
    b.message<&CanvasHeadManager::DailyRewardReady>("DailyRewardReady");
    b.message<&CanvasHeadManager::PressedButton>("PressedButton");
}

void CanvasHeadManager::DailyRewardReady() { panels::show(object().child("dailyReward")); }

void CanvasHeadManager::PressedButton(const std::string& name) {
    if (name == "dron") DailyRewardReady();
}

}  // namespace game
