#include "engine/input/input_state.h"

#include <algorithm>

namespace eng {

Touch* InputState::findTouch(int id) {
    for (Touch& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

void InputState::touchBegin(int id, Vec2 p) {
    if (Touch* t = findTouch(id)) {
        t->position = p;
        t->phase = TouchPhase::Began;
        return;
    }
    touches_.push_back({id, p, TouchPhase::Began});
}

void InputState::touchMove(int id, Vec2 p) {
    Touch* t = findTouch(id);
    if (!t) return;
    t->position = p;
    // A touch that began this frame reports Began once even if it moved.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void InputState::touchEnd(int id, Vec2 p) {
    if (Touch* t = findTouch(id)) {
        t->position = p;
        t->phase = TouchPhase::Ended;
    }
}

void InputState::touchCancel(int id) {
    if (Touch* t = findTouch(id)) t->phase = TouchPhase::Canceled;
}

void InputState::endFrame() {
    keysDown_.reset();
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    for (Touch& t : touches_) t.phase = TouchPhase::Stationary;
}

}  // namespace eng
