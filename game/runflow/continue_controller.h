#pragma once
// The continue offer after a crash (the panel "continue" of the in-run
// canvas): a countdown during which the player goes on by paying tickets
// ("kvtckt") or by watching a video; when the time runs out the run ends.
//
// Its clips call the operations: the appearing clip SetContent,
// CheckAdReady, SetLanguage and CameMe; the closing clip ("go") GoneMe at
// its end. CameMe starts the countdown's state "count" from its beginning.
#include <string>

#include "engine/core/class_info.h"

namespace game {

struct ClassValues;

class ContinueController : public eng::ComponentOf<ContinueController> {
public:
    static constexpr const char* kClassName = "ContinueController";
    static void describe(eng::ClassBuilder<ContinueController>& b);

    static constexpr int kGranted = 1;
    static constexpr int kTimedOut = 4;

    int willtype = 0;  // how the panel ends: 1 continue granted, 4 time ran out
    int gocnt = 1;     // the ticket price of this offer

    void PizzaCount(int cnt);
    void CameMe();
    void TimeEnded();
    void PressedButton(const std::string& name);
    void SetMaxRewVideo();
    void GoneMe();
    void CheckAdReady();
    void SetContent();
    void SetLanguage();

private:
    ClassValues& values() const;
    eng::GameObject* item(const char* path) const { return object().find(path); }
    eng::GameObject* countdown() const { return item("items/bg/time/in"); }
    void close(int how);

    bool closing_ = false;  // decided: later presses and the countdown's end change nothing
};

}  // namespace game
