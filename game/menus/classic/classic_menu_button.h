#pragma once
// The home screen's way to the classic main menu: a press while no page
// lies over the home screen hides the home's main menu and makes the
// classic menu from `menu` (it removes itself when it gives the home screen
// back, on "home" or Escape). Its options page talks to the home's camera
// and sound switches (`menucam`, `sead`, set in the scene), its coin packs
// to the home's store object (`kvinapp`).
#include "engine/core/class_info.h"
#include "engine/core/resource_refs.h"

namespace game {

class ClassicMenuButton : public eng::ComponentOf<ClassicMenuButton> {
public:
    static constexpr const char* kClassName = "ClassicMenuButton";
    static void describe(eng::ClassBuilder<ClassicMenuButton>& b);

    eng::PrefabRef menu;
    eng::ObjRef menucam;
    eng::ObjRef sead;
    eng::ObjRef kvinapp;

    void SetAction();
};

}  // namespace game
