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
//   shine                 the flash as the menu first shows (SetSplashScreen)
//   get                   the play button (FreePlay)
//   dailytask options     the panels; each hides "mainmenu" while it shows
//   topgames              the player's best and the game service (sign in,
//                         the leaderboard, the service's achievements)
//   achiements            the achievements page (home/achievements)
//   dailyReward           the daily pages: the word and the calendar; the
//                         root's CanvasHeadManager opens them, dwex closes
//
// Sign-in (GetMyGameCenter, from the top games panel) is tried on every
// press: the last answer is kept in `classicGameCenterState` (1 signed in,
// -1 failed). Signed in, "record" goes to the reverse-domain leaderboard and
// the mission achievements are reported again from "mm", so a report that
// failed in an earlier launch is made now; the top games panel's button then
// opens the leaderboard (the achievements page's "Sign in" only signs in).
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
    void GoneOptions();
    void GoneTopGames() { showMenu(); }
    void AfterLaunchScene();
    void FreePlay();
    void SetGameMusic();
    void GetMyGameCenter() { signIn(true); }
    void PressedGameCenterBtn() { signIn(false); }
    // Coins or pizza changed (a coin pack granted): the menu's counters and
    // the home screen's under it.
    void UpdateAssets();

private:
    void showMenu();
    void openPanel(const char* panel);
    void closePanel(const char* panel);
    void signIn(bool openBoard);
    void loadScene(int scene);
    void backHome();
    eng::Routine checkLaunchScene();
};

}  // namespace game
