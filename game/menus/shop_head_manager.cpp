#include "game/menus/shop_head_manager.h"

#include "engine/runtime.h"
#include "game/menus/menu_sound.h"
#include "game/runflow/panels.h"

namespace game {

void ShopHeadManager::describe(eng::ClassBuilder<ShopHeadManager>& b) {
    b.field("dbtns", &ShopHeadManager::dbtns);
    b.field("hfx", &ShopHeadManager::hfx);
    b.field("clp", &ShopHeadManager::clp);
    b.field("nog", &ShopHeadManager::nog);
    b.field("btnType", &ShopHeadManager::btnType);
    b.message<&ShopHeadManager::PressedButton>("PressedButton");
    b.message<&ShopHeadManager::PlayEnough>("PlayEnough");
}

void ShopHeadManager::onEnable() { showPacks(); }

void ShopHeadManager::PressedButton(const std::string& name) {
    if (name == "shp") {
        showPacks();
    } else if (name == "boost") {
        showBoosts();
        menusound::play(hfx, clp);
    }
}

void ShopHeadManager::PlayEnough() { menusound::play(hfx, nog); }

void ShopHeadManager::showPacks() {
    panels::hide(object().child("boost"));
    panels::show(object().child("pack"));
    setTabs(kPacksTab);
}

// The boost tab's opening clip fills it (SetContents) from the profile.
void ShopHeadManager::showBoosts() {
    panels::hide(object().child("pack"));
    panels::show(object().child("boost"));
    setTabs(kBoostTab);
}

void ShopHeadManager::setTabs(int selected) {
    btnType = selected;
    if (dbtns.size() < 2) return;
    const auto& normal = dbtns[0].path;
    const auto& lit = dbtns[1].path;
    panels::setPicture(rt(), object().find("downbar/boost/head"), selected == kBoostTab ? lit : normal);
    panels::setPicture(rt(), object().find("downbar/shp/head"), selected == kPacksTab ? lit : normal);
}

}  // namespace game
