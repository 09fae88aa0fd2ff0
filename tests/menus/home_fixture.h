#pragma once
// The home scene on the game's own data, with an in-memory profile and a
// silent sound backend that remembers what played. Tests set profile keys,
// open the home screen, press its buttons as a tap does and step frames.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/session.h"
#include "tests/support/session_fixture.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_backend.h"
#include "engine/runtime.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_elements.h"
#include "game/core/class_values.h"
#include "game/menus/up_menu_manager.h"

namespace menustest {

// Writes down the messages the menus send it.
class MenuSpy : public eng::ComponentOf<MenuSpy> {
public:
    static constexpr const char* kClassName = "MenuSpy";
    static void describe(eng::ClassBuilder<MenuSpy>& b) {
        b.message<&MenuSpy::PressedButton>("PressedButton");
        b.message<&MenuSpy::PressedMe>("PressedMe");
        b.message<&MenuSpy::ItemEnabled>("ItemEnabled");
        b.message<&MenuSpy::ChangeContent>("ChangeContent");
        b.message<&MenuSpy::CloseWrnng>("CloseWrnng");
        b.message<&MenuSpy::SetUiForRatio>("SetUiForRatio");
        b.message<&MenuSpy::EnableCounter>("EnableCounter");
    }
    std::vector<std::string> log;
    void PressedButton(const std::string& s) { log.push_back("PressedButton " + s); }
    void PressedMe(const std::string& s) { log.push_back("PressedMe " + s); }
    void ItemEnabled(const std::string& s) { log.push_back("ItemEnabled " + s); }
    void ChangeContent() { log.push_back("ChangeContent"); }
    void CloseWrnng() { log.push_back("CloseWrnng"); }
    void SetUiForRatio() { log.push_back("SetUiForRatio"); }
    void EnableCounter() { log.push_back("EnableCounter"); }
};

class HomeFixture : public lrtest::SessionFixture {
protected:
    static constexpr int kSplashFrames = 200;  // the title card is 2.6 s
    static constexpr int kSettleFrames = 30;   // the main menu's parts come in

    // Profile keys are set before this; the home scene comes alive here.
    void openHome() {
        startSession(0);
        step();
    }
    // Opens the home screen, waits for the title card to hand over and for
    // the main menu's parts to come into place (the right-hand column's
    // arrival closes the warning panel).
    void openMainMenu() {
        openHome();
        ASSERT_TRUE(stepUntil([&] { return shown(ui("mainmenu")); }, kSplashFrames)) << "no main menu";
        step(kSettleFrames);
    }
    // Another scene and back, in the same process.
    void reopenHome(int w = 1280, int h = 720) {
        load(1);
        rt().input.setScreenSize(w, h);
        load(0);
    }
    void load(int scene) {
        rt().requestScene(scene);
        step();
        ASSERT_EQ(rt().sceneIndex(), scene);
    }


    eng::GameObject* home() { return rt().world.findRoot("home"); }
    game::UpMenuManager& menu() { return *home()->get<game::UpMenuManager>(); }
    eng::GameObject* ui(const std::string& pathBelowHome) {
        eng::GameObject* o = home()->find(pathBelowHome);
        EXPECT_NE(o, nullptr) << "no home/" << pathBelowHome;
        return o;
    }
    eng::GameObject* stage(const std::string& path) {
        eng::GameObject* o = rt().world.findRoot("stage")->find(path);
        EXPECT_NE(o, nullptr) << "no stage/" << path;
        return o;
    }
    static std::string sprite(const eng::GameObject* o) {
        const auto* i = o ? o->get<eng::Image>() : nullptr;
        return i ? i->sprite.path : "<no image>";
    }

    // A button of the home canvas pressed as a tap presses it, then a frame.
    void tap(const std::string& pathBelowHome) {
        eng::GameObject* o = ui(pathBelowHome);
        ASSERT_NE(o, nullptr);
        auto* b = o->get<eng::Button>();
        ASSERT_NE(b, nullptr) << o->path() << " has no Button";
        ASSERT_TRUE(o->activeInHierarchy() && b->interactable) << o->path() << " cannot be pressed";
        b->press();
        step();
    }
    // A button name reaching the canvas whether or not its button shows.
    void press(const std::string& name) { eng::send(home(), eng::Name("PressedButton"), eng::MessageArg{name}); }

    int countRoots(const std::string& name) {
        int n = 0;
        for (eng::GameObject* o : rt().world.roots())
            if (o->name() == name && !o->pendingDestroy()) ++n;
        return n;
    }
};

}  // namespace menustest
