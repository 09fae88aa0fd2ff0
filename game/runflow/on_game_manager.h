#pragma once
// The run's mission display, on the HUD ("onfree"): in a mission run it
// shows the goal's icon at mtar/imge and, for a time mission, counts the
// seconds survived in mtar/tar ("12 / 30") and reports when the time is up.
#include "engine/core/class_info.h"
#include "engine/time/routines.h"

namespace game {

struct ClassValues;

class OnGameManager : public eng::ComponentOf<OnGameManager> {
public:
    static constexpr const char* kClassName = "OnGameManager";
    static void describe(eng::ClassBuilder<OnGameManager>& b);

    static constexpr int kCounting = 1;  // runtmmssn while the counter runs
    static constexpr int kTimeMet = 4;   // runtmmssn once the time goal was met

    int tmHdf = 0;  // seconds to survive in a time mission

    void start() override;
    // The counter stops while the HUD is hidden (a pause, a continue offer)
    // and goes on when it shows again.
    void onEnable() override;
    void onDisable() override;

    // Shows the goal of mission 1..40 (and starts the counter of a time
    // mission); another number shows icon 0 and starts nothing.
    void Missions(int mype);
    void AddTimeBooster();
    void OpenOnFree();
    void CloseMe();

private:
    ClassValues& values() const;
    void writeCounter(int seconds);
    eng::Routine timeCounter();
    eng::Routine openRoutine();

    bool started_ = false;
    bool counting_ = false;
};

}  // namespace game
