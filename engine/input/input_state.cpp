/*
 * Input calls record into the touch list, key bits and wheel during a frame; endFrame() then drops
 * finished touches and clears what lasts one frame. Touches are matched by id, so the list holds
 * one entry per id. One name table serves the key lookups in both directions.
 */
#include "engine/input/input_state.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace eng {
namespace {

// Each Key needs a row: a missing one leaves an entry with a null name, which the lookups would
// read as text.
constexpr std::array<std::pair<Key, const char*>, static_cast<std::size_t>(Key::Count)> kKeyNames{{
    {Key::A, "A"},
    {Key::D, "D"},
    {Key::W, "W"},
    {Key::S, "S"},
    {Key::Escape, "ESCAPE"},
    {Key::Space, "SPACE"},
    {Key::Enter, "ENTER"},
    {Key::T, "T"},
}};

}  // namespace

const char* keyName(Key k) {
    for (const auto& [key, name] : kKeyNames)
        if (key == k) return name;
    return "?";
}

bool keyFromName(std::string_view name, Key& out) {
    for (const auto& [key, n] : kKeyNames)
        if (name == n) return out = key, true;
    return false;
}

const char* keyNames() {
    // Built on the first call and kept, so the returned pointer stays valid.
    static const std::string all = [] {
        std::string s;
        for (const auto& [key, name] : kKeyNames) s += (s.empty() ? "" : ", ") + std::string(name);
        return s;
    }();
    return all.c_str();
}

Touch* InputState::findTouch(int id) {
    for (Touch& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

void InputState::touchBegin(int id, Vec2 p) {
    if (Touch* t = findTouch(id)) {
        // A reused id restarts its entry instead of adding a second one that findTouch() would not
        // reach.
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
        // The entry stays until endFrame(), so the game can still see the phase.
        t->phase = TouchPhase::Ended;
    }
}

void InputState::touchCancel(int id) {
    if (Touch* t = findTouch(id)) t->phase = TouchPhase::Canceled;
}

void InputState::endFrame() {
    keysDown_.reset();
    wheel_ = 0;
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    // Must follow the removal, which looks for the phases overwritten here.
    for (Touch& t : touches_) t.phase = TouchPhase::Stationary;
}

}  // namespace eng
