#pragma once
// The classic main menu: a menu laid over the home scene whose buttons load
// the other scenes (the mission map, the shop scene, the scooter scene),
// open its panels (the daily task, the options) and start a free run. It
// makes the music object once (as the home's sound controller would, with
// the same flag) and waits at most 4 s for its launch page to end.
//
//   launch                the launch page (LaunchScene), first opening only
//   mainmenu              MainSceneManager: the counters, captions and the
//                         three big buttons (mmode, shop, chars)
//   get                   the play button (FreePlay)
//   dailytask options     the panels; each hides "mainmenu" while it shows
//
// PressedMe comes from the `PressedButton` relays, PressedButton from the
// `ButtonHeader` ones. "home" gives the home screen back (Escape
// presses it: BackKey).
#include <string>

#include "engine/core/class_info.h"
#include "engine/core/resource_refs.h"
#include "engine/time/routines.h"

namespace game {

class MainMenuController : public eng::ComponentOf<MainMenuController> {
public:
    static constexpr const char* kClassName = "MainMenuController";
    static void describe(eng::ClassBuilder<MainMenuController>& b);

    static constexpr float kLaunchWait = 4;

    eng::PrefabRef mfx;   // the music object
    eng::ObjRef homeUi;   // the home canvas this menu lies over (set by who made it)

    void start() override;
    void onEnable() override;

    void PressedMe(const std::string& name);
    void PressedButton(const std::string& name);
    void GoneDailyTask() { showMenu(); }
    void GoneOptions() { showMenu(); }
    void AfterLaunchScene() { showMenu(); }
    void FreePlay();
    void SetGameMusic();

private:
    void showMenu();
    void openPanel(const char* panel);
    void loadScene(int scene);
    void backHome();
    eng::Routine checkLaunchScene();
};

}  // namespace game
