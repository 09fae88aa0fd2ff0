#pragma once
// What Escape (and a gamepad's Back or Start) does on a screen: each page,
// panel and dialog that can be left carries a BackKey naming its way back,
// and in a frame where Escape goes down only the topmost shown one acts:
// the one on the canvas drawn last (highest order), and on that canvas the
// one drawn last (latest in scene order). So a dialog over a page answers
// before the page, the page before the home screen under it.
//
//   BackKey button=@pause/items/btns/resume     presses that Button, as a tap
//                                               does (nothing while it is
//                                               hidden or not interactable)
//   BackKey target=@home op=PressedButton arg=quit   sends a message instead
//
// A BackKey counts while its own object is shown and it is enabled.
#include <string>

#include "engine/core/class_info.h"

namespace game {

class BackKey : public eng::ComponentOf<BackKey> {
public:
    static constexpr const char* kClassName = "BackKey";
    static void describe(eng::ClassBuilder<BackKey>& b);

    eng::ObjRef button;  // the Button Escape presses
    eng::ObjRef target;  // else the object the message goes to (none: its own)
    std::string op;      // the message
    std::string arg;     // its text, when not empty

    void update() override;
    bool validateData(eng::Runtime& rt, std::string& error) const;

    // The BackKey that Escape reaches now, or nullptr.
    static BackKey* topmost(eng::Runtime& rt);

private:
    void goBack();
};

}  // namespace game
