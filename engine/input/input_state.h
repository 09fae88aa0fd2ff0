#pragma once
// What the player does this frame: touches with their phases, keys pressed
// this frame, the screen size and focus. The frontend (or a script) fills it
// before the frame; the game only reads it. Positions are pixels with y
// counted from the bottom of the screen.
#include <bitset>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int id = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
};

// T is a tester's key: the game answers it only with its developer keys on.
enum class Key : std::uint8_t { A, D, W, S, Escape, Space, Enter, T, Count };

// The key's name in scripts and recordings ("A", "ESCAPE", ...), and back
// (exact, upper case); false for a name that is no key.
const char* keyName(Key k);
bool keyFromName(std::string_view name, Key& out);
// Every key's name, comma separated, for error messages.
const char* keyNames();

class InputState {
public:
    InputState() { touches_.reserve(8); }

    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    bool keyDown(Key k) const { return keysDown_[static_cast<std::size_t>(k)]; }
    // Mouse wheel notches turned this frame: positive away from the player (up).
    float wheel() const { return wheel_; }

    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    void setScreenSize(int w, int h) {
        width_ = w;
        height_ = h;
    }

    // Feeding input (frontend, scripts, replays).
    void pressKey(Key k) { keysDown_.set(static_cast<std::size_t>(k)); }
    void turnWheel(float notches) { wheel_ += notches; }
    void touchBegin(int id, Vec2 p);
    void touchMove(int id, Vec2 p);
    void touchEnd(int id, Vec2 p);
    void touchCancel(int id);

    // After a frame: keys are released, ended touches leave, moved ones rest.
    void endFrame();

private:
    Touch* findTouch(int id);

    std::vector<Touch> touches_;
    std::bitset<static_cast<std::size_t>(Key::Count)> keysDown_;
    float wheel_ = 0;
    int width_ = 1280;
    int height_ = 720;
};

}  // namespace eng
