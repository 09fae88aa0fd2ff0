/*
 * Turns named messages into panel and camera moves: the daily page shows its child panel and plays
 * a camera state, the riders page shows only its panel, and closing it plays a camera state
 * without hiding the panel here.
 */
#include "game/menus/down_cnvs_manager.h"

#include "game/runflow/panels.h"

namespace game {

using namespace eng::literals;

void DownCnvsManager::describe(eng::ClassBuilder<DownCnvsManager>& b) {
    b.field("mainCam", &DownCnvsManager::mainCam);
    b.message<&DownCnvsManager::OpenDailyPage>("OpenDailyPage");
    b.message<&DownCnvsManager::OpenSelectPage>("OpenSelectPage");
    b.message<&DownCnvsManager::CloseSelectPage>("CloseSelectPage");
    b.message<&DownCnvsManager::PressedButton>("PressedButton");
}

void DownCnvsManager::OpenDailyPage() {
    panels::show(object().child("dailyreward"));
    panels::play(mainCam.get(), "days"_n);
}

void DownCnvsManager::OpenSelectPage() { panels::show(object().child("charselect")); }

// The camera turns back; its clip hands the home screen back (ReturnedMain).
void DownCnvsManager::CloseSelectPage() { panels::play(mainCam.get(), "csno"_n); }

}  // namespace game
