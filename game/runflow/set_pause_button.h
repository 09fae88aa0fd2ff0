#pragma once
// The HUD's pause button: a press tells the rider to stop (SetPause), and
// the run mission display's CompletedTimeMission is passed on to the rider
// as CompTimeMssn.
#include "engine/core/class_info.h"

namespace game {

class SetPauseButton : public eng::ComponentOf<SetPauseButton> {
public:
    static constexpr const char* kClassName = "SetPauseButton";
    static void describe(eng::ClassBuilder<SetPauseButton>& b) {
        b.field("rcvr", &SetPauseButton::rcvr);
        b.message<&SetPauseButton::PressedMe>("PressedMe");
        b.message<&SetPauseButton::CompletedTimeMission>("CompletedTimeMission");
        b.message<&SetPauseButton::SetReceiver>("SetReceiver");
    }

    eng::ObjRef rcvr;  // the rider's trigger volume

    void PressedMe();
    void CompletedTimeMission();
    void SetReceiver(eng::GameObject*) {}  // the receiver comes from the scene
};

}  // namespace game
