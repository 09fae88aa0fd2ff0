/*
 * Writes the main menu's captions, button pictures and counters every time it is enabled, so
 * changes to the language or the store made while it was hidden show on its return. SetHaven can
 * also be sent alone, as MainMenuController::UpdateAssets does, to refresh the counters without
 * touching the captions. The tall-screen adjustment is separate and runs from start.
 */
#include "game/menus/classic/main_scene_manager.h"

#include <string>

#include "engine/runtime.h"
#include "game/core/text_catalogue.h"
#include "game/menus/classic/classic_texts.h"
#include "game/menus/menu_sound.h"
#include "game/runflow/panels.h"

namespace game {

using namespace eng::literals;

void MainSceneManager::describe(eng::ClassBuilder<MainSceneManager>& b) {
    b.field("sfx", &MainSceneManager::sfx);
    b.field("bend", &MainSceneManager::bend);
    b.message<&MainSceneManager::SetHaven>("SetHaven");
    b.message<&MainSceneManager::SceneOpening>("SceneOpening");
}

void MainSceneManager::onEnable() {
    SetLanguage();
    SetHaven();
}

void MainSceneManager::SetLanguage() {
    const TextCatalogue& t = gameTexts(rt());
    const int lan = t.current(rt().store());
    panels::setText(object().find("ups/score/cap"), t.get(texts::kMenuScore, lan));
    panels::setText(object().find("ups/daily/txt"), t.get(texts::kMenuDailyTask, lan));
    panels::setText(object().find("ups/ops/txt"), t.get(texts::kMenuOptions, lan));
    // The folder is the language's `pictures` number, not its index: a value of 2 gives
    // "textures/main/2/mis" for the mission button.
    const std::string folder = "textures/main/" + std::to_string(t.language(lan).pictures);
    panels::setPicture(rt(), object().find("downs/mmode/in"), folder + "/mis");
    panels::setPicture(rt(), object().find("downs/shop/in"), folder + "/duk");
    panels::setPicture(rt(), object().find("downs/chars/in"), folder + "/sel");
}

void MainSceneManager::SetHaven() {
    eng::KeyValueStore& store = rt().store();
    panels::setNumber(object().find("ups/score/in"), store.getInt("record"));
    panels::setNumber(object().find("ups/coin/in"), store.getInt("gold"));
    panels::setNumber(object().find("ups/pizza/in"), store.getInt("pizza"));
    int multiplier = store.getInt("scrmltp");
    // The repaired value is saved as well as shown, so later readers of the store get 1 and not 0.
    // A stored 3 is left alone and shown as "x3".
    if (multiplier == 0) {
        multiplier = 1;
        store.setInt("scrmltp", 1);
    }
    panels::setText(object().find("ups/score/smx"), "x" + std::to_string(multiplier));
}

void MainSceneManager::CheckDeviceRatio() {
    const int w = rt().input.screenWidth();
    const int h = rt().input.screenHeight();
    // The width test comes first and prevents a division by zero. A 1080 by 2400 screen gives
    // about 2.22 and is adjusted; 1080 by 1920 gives about 1.78 and returns here.
    if (w <= 0 || static_cast<float>(h) / static_cast<float>(w) < kTallRatio) return;
    panels::play(&object(), "tcome"_n);
    eng::GameObject* parent = object().parent();
    if (eng::GameObject* get = parent ? parent->child("get") : nullptr) {
        eng::Vec3 p = get->localPosition();
        // The drop is relative to the current position, so each further call would lower "get" by
        // another 70; this must not be called from onEnable.
        p.y -= kGetDrop;
        get->setLocalPosition(p);
    }
}

void MainSceneManager::SceneOpening() { menusound::play(sfx, bend); }

}  // namespace game
