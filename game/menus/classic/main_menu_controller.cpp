/*
 * Routes the classic menu's button names to scene loads, panel changes and sign-in. Opening a
 * panel from here mostly means hiding "mainmenu" first, and showMenu is the common way back,
 * reached directly or through the message a panel sends when it has closed. Values meant for the
 * next scene are put in the store before that scene is requested. Sign-in results go to
 * ClassValues, where the top games panel picks them up.
 */
#include "game/menus/classic/main_menu_controller.h"

#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/core/scene_ids.h"
#include "game/menus/music_manager.h"
#include "game/runflow/panels.h"
#include "game/services/social_ids.h"
#include "game/services/social_reports.h"
#include "platform/social_service.h"

namespace game {

using namespace eng::literals;

void MainMenuController::describe(eng::ClassBuilder<MainMenuController>& b) {
    b.field("mfx", &MainMenuController::mfx);
    b.field("homeUi", &MainMenuController::homeUi);
    b.message<&MainMenuController::PressedMe>("PressedMe");
    b.message<&MainMenuController::PressedButton>("PressedButton");
    b.message<&MainMenuController::GoneDailyTask>("GoneDailyTask");
    b.message<&MainMenuController::GoneOptions>("GoneOptions");
    b.message<&MainMenuController::GoneTopGames>("GoneTopGames");
    b.message<&MainMenuController::AfterLaunchScene>("AfterLaunchScene");
    b.message<&MainMenuController::FreePlay>("FreePlay");
    b.message<&MainMenuController::SetGameMusic>("SetGameMusic");
    b.message<&MainMenuController::UpdateAssets>("UpdateAssets");
    b.message<&MainMenuController::GetMyGameCenter>("GetMyGameCenter");
    b.message<&MainMenuController::PressedGameCenterBtn>("PressedGameCenterBtn");
}

void MainMenuController::start() { SetGameMusic(); }

void MainMenuController::onEnable() {
    // The launch page has 4 s to end by itself.
    if (panels::shown(object().child("launch"))) rt().routines.start(*this, checkLaunchScene());
}

eng::Routine MainMenuController::checkLaunchScene() {
    co_await eng::WaitSeconds{kLaunchWait};
    // Looked up after the wait, not before, so the routine holds no pointer across the 4 seconds.
    // If the page has already ended it is no longer shown, and nothing is sent.
    eng::GameObject* launch = object().child("launch");
    if (panels::shown(launch)) eng::send(launch, "LaunchEnded"_n);
}

void MainMenuController::SetGameMusic() { makeMusicOnce(rt(), rt().context<ClassValues>().musicState, mfx); }

// Handles the names that leave the menu or open a panel; an unknown name does nothing. "shop"
// stores page 0, while "coin" and "pizza" both store page 1 before loading the same scene.
void MainMenuController::PressedMe(const std::string& name) {
    eng::KeyValueStore& store = rt().store();
    if (name == "mmode") {
        loadScene(kMissionMapScene);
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
    } else if (name == "lead") {
        openPanel("topgames");
    } else if (name == "home") {
        backHome();
    }
}

// Panels close in two ways. "dack" and "tack" only start the "go" clip, and the menu returns when
// GoneDailyTask or GoneTopGames arrives; "dwex", "acack" and "awex" hide the panel and show the
// menu at once. "inapp" leaves "mainmenu" showing, so closing that page has no menu to restore.
void MainMenuController::PressedButton(const std::string& name) {
    if (name == "dack") panels::play(object().child("dailytask"), "go"_n);
    else if (name == "tack") panels::play(object().child("topgames"), "go"_n);
    else if (name == "dwex") closePanel("dailyReward");
    else if (name == "achmts") openPanel("achiements");
    else if (name == "acack" || name == "awex") closePanel("achiements");
    else if (name == "inapp") panels::show(object().child("inapppurchase"));
    else if (name == "pack") panels::play(object().child("inapppurchase"), "go"_n);
    else if (name == "owex") {
        // The options page's own close button and its Home button.
        panels::hide(object().child("options"));
        // Called here instead of using closePanel, which would show the menu without sending
        // ApplyFx, leaving the menu's sources on the old sound setting.
        GoneOptions();
    }
}

void MainMenuController::UpdateAssets() {
    eng::send(object().child("mainmenu"), "SetHaven"_n);
    eng::send(homeUi, "UpdateAssets"_n);
}

// The menu waits for the flash to fade before it pops in.
void MainMenuController::AfterLaunchScene() {
    showMenu();
    panels::show(object().child("shine"));
}

void MainMenuController::showMenu() { panels::show(object().child("mainmenu")); }

// The sound effects switch may have changed: the menu's own sources follow it.
void MainMenuController::GoneOptions() {
    eng::send(&object(), "ApplyFx"_n);
    showMenu();
}

// Whatever is opened here must end in closePanel or in a message that reaches showMenu, or
// "mainmenu" stays hidden.
void MainMenuController::openPanel(const char* panel) {
    panels::hide(object().child("mainmenu"));
    panels::show(object().child(panel));
}

void MainMenuController::closePanel(const char* panel) {
    panels::hide(object().child(panel));
    showMenu();
}

// The answer lands in the class-wide values, which outlive this menu.
void MainMenuController::signIn(bool openBoard) {
    ClassValues* v = &rt().context<ClassValues>();
    eng::Runtime* r = &rt();
    // The callback captures these pointers and not `this`, because backHome can destroy the menu
    // while the answer is still pending.
    socialService(rt()).authenticate([v, r, openBoard](bool ok) {
        // Set on failure too, before the early return, so the top games panel can show that the
        // sign-in failed.
        v->classicGameCenterState = ok ? 1 : -1;
        if (!ok) return;
        plat::SocialService& service = socialService(*r);
        const std::string& board = socialIds(*r).board;
        service.reportScore(board, r->store().getInt("record"), nullptr);
        reportMissionAchievements(*r);
        if (openBoard) service.showLeaderboard(board);
    });
}

void MainMenuController::loadScene(int scene) { rt().requestScene(scene); }

// A free run, as the home screen's play button starts it.
void MainMenuController::FreePlay() {
    // Replaces any mission id left in the store, and has to be written before the run scene is
    // requested.
    rt().store().setInt("missid", -1);
    rt().requestScene(kRunScene);
}

// The menu is made afresh each time the home screen asks for it.
void MainMenuController::backHome() {
    // homeUi belongs to the object about to be destroyed, so it is used first. When it refers to
    // nothing, the menu is still removed.
    if (eng::GameObject* home = homeUi.get()) panels::show(home->child("mainmenu"));
    rt().world.destroy(&object());
}

}  // namespace game
