#pragma once
// The classic main menu's daily task panel: today's word as letter pictures
// in slots (collected letters on the collected slot picture `grarea`), the
// countdown to midnight, and tomorrow's word. Its opening clip plays `bend`
// (SceneOpening); its closing clip gives the menu back (SceneClosing:
// GoneDailyTask to the parent) and then hides the panel (SceneClosed).
//
// The panel draws the word the runs place ("wordofday", its first "useword"
// letters collected) and, as tomorrow's, the word list's next entry, so what
// it shows is what the player collects.
//
//   items/bgon/word/0..5/in     today's letters
//   items/bgon/toword/0..5/in   tomorrow's letters
//   items/bgon/time/in          the countdown, "hh : mm : ss"
//   items/bgon/rew/in, rew/icn  the gift the completed word opens
//   items/btns/dack             the back button
#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"
#include "engine/core/resource_refs.h"

namespace game {

class DailyTaskManager : public eng::ComponentOf<DailyTaskManager> {
public:
    static constexpr const char* kClassName = "DailyTaskManager";
    static void describe(eng::ClassBuilder<DailyTaskManager>& b);

    static constexpr int kClockEvery = 61;
    static constexpr int kSlots = 6;

    std::string unfoc = "textures/task/unfoc";  // letter N not yet collected: unfoc + "/N"
    std::string onfoc = "textures/task/foc";    // letter N collected
    eng::SpriteRef grarea;                      // the slot of a collected letter
    eng::ObjRef word;
    eng::ObjRef toword;
    eng::CompRef<eng::AudioSource> sfx;
    eng::SoundRef bend;
    int timer = 0;
    std::string timezone;
    eng::ObjRef timeArea;
    int wocnt = 0;
    std::vector<int> wordids;
    int useword = 0;

    void awake() override;
    void onEnable() override;
    void update() override;
    void SceneOpening();
    void SceneClosing();
    void SceneClosed();

    // Today's slots' x by letter count (3..5); nullptr: the scene's layout.
    static const std::vector<float>* slotLayout(int letters);

private:
    void drawToday();
    void drawTomorrow();
    void drawReward();
    void showTime();

    std::array<float, kSlots> sceneX_{};
    std::string slotPicture_;
};

}  // namespace game
