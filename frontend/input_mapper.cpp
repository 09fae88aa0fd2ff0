/*
 * Translates one SDL event at a time: handle() feeds key presses, touches and wheel turns to the
 * InputState it is given and returns what the event asks of the window. Between events it
 * remembers whether the left mouse button is down, which fingers are touching, which controllers
 * are open and which way each stick last pressed, so a later event can be matched to the one that
 * began it. Positions depend on the sizes last given to setSizes(). Keys are reported as presses
 * only; releases of keys and gamepad buttons fall through to the default case.
 */
#include "frontend/input_mapper.h"

#include <algorithm>
#include <cmath>

namespace fe {
namespace {

using eng::Key;

// False means the key does nothing in the game; out is then left unwritten, so a caller may read
// it only after true.
bool keyOf(SDL_Scancode sc, Key& out) {
    switch (sc) {
        case SDL_SCANCODE_A:
        case SDL_SCANCODE_LEFT: out = Key::A; return true;
        case SDL_SCANCODE_D:
        case SDL_SCANCODE_RIGHT: out = Key::D; return true;
        case SDL_SCANCODE_W:
        case SDL_SCANCODE_UP: out = Key::W; return true;
        case SDL_SCANCODE_S:
        case SDL_SCANCODE_DOWN: out = Key::S; return true;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: out = Key::Escape; return true;
        case SDL_SCANCODE_SPACE: out = Key::Space; return true;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: out = Key::Enter; return true;
        case SDL_SCANCODE_T: out = Key::T; return true;
        default: return false;
    }
}

// Keeps the same contract as keyOf(): out is written only when the result is true.
bool buttonKey(std::uint8_t button, Key& out) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = Key::A; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = Key::D; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
        case SDL_CONTROLLER_BUTTON_A: out = Key::W; return true;  // south: jump
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        case SDL_CONTROLLER_BUTTON_B: out = Key::S; return true;  // east: duck
        case SDL_CONTROLLER_BUTTON_START:
        case SDL_CONTROLLER_BUTTON_BACK: out = Key::Escape; return true;
        default: return false;
    }
}

}  // namespace

InputMapper::InputMapper() {
    // Room for four pads, two stick axes on each, and ten fingers; beyond that the vectors simply
    // grow.
    controllers_.reserve(4);
    sticks_.reserve(8);
    fingers_.reserve(10);
}

InputMapper::~InputMapper() {
    // The pads are SDL's, so the mapper has to go before SDL itself is shut down.
    for (Controller& c : controllers_) SDL_GameControllerClose(c.pad);
}

void InputMapper::setSizes(int drawableW, int drawableH, int windowW, int windowH) {
    // Sizes are held to at least 1 because windowToScreen() divides by the window's, which may
    // come in as 0.
    drawW_ = std::max(1, drawableW);
    drawH_ = std::max(1, drawableH);
    winW_ = std::max(1, windowW);
    winH_ = std::max(1, windowH);
}

eng::Vec2 InputMapper::windowToScreen(int x, int y) const {
    // Scales to pixels first, then flips y. With a 1280x720 window on a 2560x1440 drawable, y =
    // 100 is pixel 200 from the top and 1439 - 200 = 1239 from the bottom.
    const float px = static_cast<float>(x) * drawW_ / winW_;
    const float py = static_cast<float>(y) * drawH_ / winH_;
    return {px, static_cast<float>(drawH_ - 1) - py};
}

eng::Vec2 InputMapper::fingerToScreen(float x, float y) const {
    // SDL gives finger positions as fractions of the window, so only the drawable size matters:
    // (0.25, 0.25) on 1280x720 is (320, 540).
    return {x * drawW_, (1 - y) * drawH_};
}

int InputMapper::fingerId(SDL_TouchID touch, SDL_FingerID finger, bool create) {
    for (const Finger& f : fingers_)
        if (f.touch == touch && f.finger == finger) return f.id;
    // Motion and release pass create as false, so a finger whose press was not seen gets -1 and
    // its event is dropped.
    if (!create) return -1;
    // The smallest id no finger holds; 0 stays the mouse's.
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; })) ++id;
    // With ids 1 and 3 held, the search above stops at 2.
    fingers_.push_back({touch, finger, id});
    return id;
}

void InputMapper::forgetFinger(SDL_TouchID touch, SDL_FingerID finger) {
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                  [&](const Finger& f) { return f.touch == touch && f.finger == finger; }),
                   fingers_.end());
}

void InputMapper::openControllers() {
    // SDL_NumJoysticks() is negative on failure, and the loop then does not run.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) open(i);
}

void InputMapper::open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A pad may be met twice, by openControllers() and by its own added event. The instance id
    // stays with a device while its index can shift, so the id tells whether it is already open.
    if (std::any_of(controllers_.begin(), controllers_.end(), [id](const Controller& c) { return c.id == id; })) return;
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) controllers_.push_back({pad, id});
}

void InputMapper::close(SDL_JoystickID id) {
    for (auto it = controllers_.begin(); it != controllers_.end(); ++it)
        if (it->id == id) {
            SDL_GameControllerClose(it->pad);
            controllers_.erase(it);
            // The erase has invalidated the iterator, so the loop must end here.
            break;
        }
    // The stick records go too, so no engaged direction outlives its device.
    sticks_.erase(std::remove_if(sticks_.begin(), sticks_.end(), [id](const Stick& s) { return s.id == id; }), sticks_.end());
}

void InputMapper::axis(const SDL_ControllerAxisEvent& e, eng::InputState& input) {
    if (e.axis != SDL_CONTROLLER_AXIS_LEFTX && e.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    Stick* s = nullptr;
    for (Stick& st : sticks_)
        if (st.id == e.which && st.axis == e.axis) s = &st;
    if (!s) {
        sticks_.push_back({e.which, e.axis, 0});
        s = &sticks_.back();
    }
    // Full travel is about 1, so a press needs a value of 19661 or more and a release 11468 or
    // less.
    const float v = e.value / 32767.0f;
    const int direction = v >= kStickPress ? 1 : v <= -kStickPress ? -1 : 0;
    if (std::abs(v) < kStickRelease) s->engaged = 0;
    // Between the two thresholds nothing changes. Right to 20000 presses D, a wobble to 15000 and
    // back presses nothing, and a fall to 11000 arms it again. A jump straight from 20000 to
    // -20000 presses A at once, since the direction differs from the engaged one.
    if (direction == 0 || direction == s->engaged) return;
    s->engaged = direction;
    // Stick y grows downwards: up jumps, down ducks.
    if (e.axis == SDL_CONTROLLER_AXIS_LEFTX) input.pressKey(direction < 0 ? Key::A : Key::D);
    else input.pressKey(direction < 0 ? Key::W : Key::S);
}

WindowAction InputMapper::handle(const SDL_Event& e, eng::InputState& input) {
    switch (e.type) {
        case SDL_QUIT: return WindowAction::Quit;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowAction::Resized;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:  // a browser tab put in the background
                    // The button may come up where no event reaches the window, so the touch is
                    // cancelled now; with mouseDown_ cleared, later motion and release are
                    // ignored.
                    if (mouseDown_) input.touchCancel(0);
                    mouseDown_ = false;
                    return WindowAction::FocusLost;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN: return WindowAction::FocusGained;
                default: return WindowAction::None;
            }
        case SDL_KEYDOWN: {
            // A held key counts as one press, for the game and for the window's function keys
            // alike.
            if (e.key.repeat) return WindowAction::None;
            switch (e.key.keysym.scancode) {
                case SDL_SCANCODE_F10: return WindowAction::ToggleFps;
                case SDL_SCANCODE_F11: return WindowAction::ToggleFullscreen;
                case SDL_SCANCODE_F12: return WindowAction::Screenshot;
                default: break;
            }
            Key k;
            if (keyOf(e.key.keysym.scancode, k)) input.pressKey(k);
            return WindowAction::None;
        }
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also send a touch as a made-up mouse event; taking it would report the
            // finger twice, once as touch 0.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return WindowAction::None;
            mouseDown_ = true;
            input.touchBegin(0, windowToScreen(e.button.x, e.button.y));
            return WindowAction::None;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return WindowAction::None;
            input.touchMove(0, windowToScreen(e.motion.x, e.motion.y));
            return WindowAction::None;
        case SDL_MOUSEBUTTONUP:
            // A release is passed on only if its press was, so touch 0 does not end twice after a
            // cancel.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_)
                return WindowAction::None;
            mouseDown_ = false;
            input.touchEnd(0, windowToScreen(e.button.x, e.button.y));
            return WindowAction::None;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return WindowAction::None;
            // A flipped wheel reports the opposite sign, so it is negated to give both settings
            // one meaning.
            const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            if (notches != 0) input.turnWheel(static_cast<float>(notches));
            return WindowAction::None;
        }
        case SDL_FINGERDOWN:
            input.touchBegin(fingerId(e.tfinger.touchId, e.tfinger.fingerId, true), fingerToScreen(e.tfinger.x, e.tfinger.y));
            return WindowAction::None;
        case SDL_FINGERMOTION:
            if (const int id = fingerId(e.tfinger.touchId, e.tfinger.fingerId, false); id >= 0)
                input.touchMove(id, fingerToScreen(e.tfinger.x, e.tfinger.y));
            return WindowAction::None;
        case SDL_FINGERUP:
            if (const int id = fingerId(e.tfinger.touchId, e.tfinger.fingerId, false); id >= 0) {
                input.touchEnd(id, fingerToScreen(e.tfinger.x, e.tfinger.y));
                // The id is given up only here; until then every motion of this finger finds the
                // same one.
                forgetFinger(e.tfinger.touchId, e.tfinger.fingerId);
            }
            return WindowAction::None;
        // For an added device SDL's which is a device index, but for a removed one it is the
        // instance id, so open() and close() take different numbers.
        case SDL_CONTROLLERDEVICEADDED: open(e.cdevice.which); return WindowAction::None;
        case SDL_CONTROLLERDEVICEREMOVED: close(e.cdevice.which); return WindowAction::None;
        case SDL_CONTROLLERBUTTONDOWN: {
            Key k;
            if (buttonKey(e.cbutton.button, k)) input.pressKey(k);
            // The south button does both: W has already gone to the input, and the caller also
            // hears that a focused button may be pressed.
            return e.cbutton.button == SDL_CONTROLLER_BUTTON_A ? WindowAction::PressFocused : WindowAction::None;
        }
        case SDL_CONTROLLERAXISMOTION: axis(e.caxis, input); return WindowAction::None;
        default: return WindowAction::None;
    }
}

}  // namespace fe
