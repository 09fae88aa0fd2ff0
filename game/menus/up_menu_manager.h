#pragma once
// The home canvas: the hub of the game. It answers the home screen's buttons
// (PressedButton with the button's name), opens and closes the pages laid
// over the home screen (pageState), keeps the counters (record, coins, pizza,
// tickets), shows the title card on the first opening of the process and the
// main menu on every later one, moves the pass carousel, fits the layout to
// very tall screens and starts a free run.
//
//   splash                     the title card (first opening only)
//   mainmenu                   upper (counters), right (video and page
//                              buttons), downer (page buttons and the mission
//                              button, to the mission map), go
//   dailyreward anchiements shop options charselect    the pages
//   blurly                     the pass carousel's sliding pictures
//   quit                       the question Escape asks before the game ends
//
// Enter or Space on the free home screen starts a run, as "go" does.
#include <string>
#include <vector>

#include "engine/core/class_info.h"
#include "engine/time/routines.h"

namespace game {

struct ClassValues;

class UpMenuManager : public eng::ComponentOf<UpMenuManager> {
public:
    static constexpr const char* kClassName = "UpMenuManager";
    static void describe(eng::ClassBuilder<UpMenuManager>& b);

    // pageState values.
    static constexpr int kNoPage = 0;
    static constexpr int kDailyPage = 1;
    static constexpr int kAchievementsPage = 2;
    static constexpr int kShopPage = 3;
    static constexpr int kRidersPage = 5;
    static constexpr int kOptionsPage = 6;

    eng::ObjRef downCnvs;                // the lower canvas (DownCnvsManager)
    eng::ObjRef mainCam;                 // the home camera, with its animator
    std::vector<eng::SpriteRef> passes;  // one picture per pass
    eng::SpriteRef arcbg;                // the achievements backdrop on very tall screens
    eng::ObjRef carrier;                 // the character carrier
    eng::PrefabRef appad;                // the video controller, made on the first opening when set
    int typeogft = 0;                    // kind of the last home video gift: 1 pizza, 0 coins

    // The screen class for an aspect (width / height); `current` when the
    // aspect falls in none of the classes.
    static int classifyScreen(float aspect, int current);

    void awake() override;
    void onEnable() override { SetHaven(); }
    void update() override;

    void PressedButton(const std::string& name);
    void OpenMainMenu();
    void UpdateAssets() { SetHaven(); }
    void SetHaven();
    void UpdateGolds();
    // The home screen has no warning panel of its own any longer (Missions
    // opens the mission map), so the closers' message finds nothing to close.
    void CloseWrnng() {}
    void SetUiForRatio();
    void OpenSelectScene() { openRiders(); }
    void ReturnedMain();

private:
    ClassValues& values() const;
    eng::GameObject* part(const char* path) const;
    void openPage(const char* page, int state);
    void closePage(const char* page);
    void openDaily();
    void closeDaily();
    void openRiders();
    void closeRiders();
    void moveCarousel(int step, eng::Name state);
    void setPasses();
    void freePlay();
    void askToQuit();
    void watchVideo();
    void grantVideoGift();
    eng::Routine showGift();
};

}  // namespace game
