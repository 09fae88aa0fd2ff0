#include "game/menus/classic/main_menu_controller.h"

#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/menus/music_manager.h"
#include "game/runflow/panels.h"

namespace game {

using namespace eng::literals;

namespace {

constexpr int kRunScene = 1;
constexpr int kScooterScene = 2;
constexpr int kShopScene = 3;
constexpr int kMissionMap = 4;

}  // namespace

void MainMenuController::describe(eng::ClassBuilder<MainMenuController>& b) {
    b.field("mfx", &MainMenuController::mfx);
    b.field("homeUi", &MainMenuController::homeUi);
    b.message<&MainMenuController::PressedMe>("PressedMe");
    b.message<&MainMenuController::PressedButton>("PressedButton");
    b.message<&MainMenuController::GoneDailyTask>("GoneDailyTask");
    b.message<&MainMenuController::GoneOptions>("GoneOptions");
    b.message<&MainMenuController::AfterLaunchScene>("AfterLaunchScene");
    b.message<&MainMenuController::FreePlay>("FreePlay");
    b.message<&MainMenuController::SetGameMusic>("SetGameMusic");
}

void MainMenuController::start() { SetGameMusic(); }

void MainMenuController::onEnable() {
    // The launch page has 4 s to end by itself.
    if (panels::shown(object().child("launch"))) rt().routines.start(*this, checkLaunchScene());
}

eng::Routine MainMenuController::checkLaunchScene() {
    co_await eng::WaitSeconds{kLaunchWait};
    eng::GameObject* launch = object().child("launch");
    if (panels::shown(launch)) eng::send(launch, "LaunchEnded"_n);
}

void MainMenuController::SetGameMusic() { makeMusicOnce(rt(), rt().context<ClassValues>().musicState, mfx); }

void MainMenuController::PressedMe(const std::string& name) {
    eng::KeyValueStore& store = rt().store();
    if (name == "mmode") {
        loadScene(kMissionMap);
    } else if (name == "shop") {
        store.setInt("shoppage", 0);
        loadScene(kShopScene);
    } else if (name == "coin" || name == "pizza") {
        store.setInt("shoppage", 1);
        loadScene(kShopScene);
    } else if (name == "chars") {
        loadScene(kScooterScene);
    } else if (name == "daily") {
        openPanel("dailytask");
    } else if (name == "ops") {
        openPanel("options");
    } else if (name == "home") {
        backHome();
    }
}

void MainMenuController::PressedButton(const std::string& name) {
    if (name == "dack") panels::play(object().child("dailytask"), "go"_n);
    else if (name == "owex") {
        // The options page's own close button and its Home button.
        panels::hide(object().child("options"));
        GoneOptions();
    }
}

void MainMenuController::showMenu() { panels::show(object().child("mainmenu")); }

void MainMenuController::openPanel(const char* panel) {
    panels::hide(object().child("mainmenu"));
    panels::show(object().child(panel));
}

void MainMenuController::loadScene(int scene) { rt().requestScene(scene); }

// A free run, as the home screen's play button starts it.
void MainMenuController::FreePlay() {
    rt().store().setInt("missid", -1);
    rt().requestScene(kRunScene);
}

// The menu is made afresh each time the home screen asks for it.
void MainMenuController::backHome() {
    if (eng::GameObject* home = homeUi.get()) panels::show(home->child("mainmenu"));
    rt().world.destroy(&object());
}

}  // namespace game
