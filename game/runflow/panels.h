#pragma once
// Small helpers the run's screens share: showing and hiding panels, playing
// a state on an object's animator, writing texts and pictures.
//
// A panel's appearing clip is its state "none" and its closing clip "go".
// An animator switched off carries on where it stopped when it is switched
// on again, so a panel shown anew is told to play its appearing clip from
// the start.
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/name.h"

namespace eng {
class Runtime;
}

namespace game::panels {

inline constexpr std::string_view kAppear = "none";
inline constexpr std::string_view kClose = "go";

// Switches the panel on; if it was off, its appearing clip starts over.
void show(eng::GameObject* panel);
void hide(eng::GameObject* panel);
bool shown(const eng::GameObject* panel);
// Plays a state on the object's animator (nothing without one).
void play(eng::GameObject* o, eng::Name state);
// Sets the playback speed of the object's animator.
void setSpeed(eng::GameObject* o, float speed);

// The object's Text (nothing without one).
void setText(eng::GameObject* o, std::string_view text);
void setNumber(eng::GameObject* o, int value);         // plain decimal
void setGroupedNumber(eng::GameObject* o, int value);  // 1,234,567
// Points the object's Image at a picture. A path the sprite catalogue lacks
// would draw as a plain box, so the image stays hidden until it has one.
void setPicture(eng::Runtime& rt, eng::GameObject* o, std::string_view sprite);

// A very tall screen (height / width of 2.1 or more), where some panels sit
// lower to clear the top of the screen.
bool tallScreen(const eng::Runtime& rt);

}  // namespace game::panels
