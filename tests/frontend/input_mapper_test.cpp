// SDL events become the game's input: keys by position, the arrows as the
// same four, a mouse drag as touch 0 with y from the bottom, fingers as
// touches of their own, gamepad buttons and stick flicks as key presses.
#include <gtest/gtest.h>

#include "frontend/input_mapper.h"

namespace {

using eng::InputState;
using eng::Key;
using eng::TouchPhase;
using fe::InputMapper;
using fe::WindowAction;

// Everything but the scancode stays zero, the layout's key code included, so a test that passes
// with this event shows the mapping goes by the key's position.
SDL_Event keyDown(SDL_Scancode sc, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = sc;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// SDL_Event is a union, so the type decides which member is filled: motion events have no single
// button, and `button` is ignored for them. `which` tells a real mouse from SDL_TOUCH_MOUSEID, the
// id SDL gives to mouse events it makes from touches.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

// SDL gives finger positions as shares of the window, 0 to 1 from the top left, not as points like
// the mouse. All fingers share one touch device here and differ by `id` alone.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event padButton(Uint8 button) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.which = 7;
    e.cbutton.button = button;
    return e;
}

// `share` runs from -1 to 1. Scaling by 32767 keeps both ends inside Sint16, where 1.0 times 32768
// would not fit; 0.7 becomes 22936.
SDL_Event stick(Uint8 axis, float share) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = 7;
    e.caxis.axis = axis;
    e.caxis.value = static_cast<Sint16>(share * 32767);
    return e;
}

// Which game keys are down now, as a short string ("AW").
std::string keys(const InputState& in) {
    std::string s;
    // The order of this table sets the order of the letters, whichever key went down first. Enter
    // is 'N' because Escape already has 'E', and an empty string means none of these seven is
    // down.
    const std::pair<Key, char> all[] = {{Key::A, 'A'}, {Key::D, 'D'}, {Key::W, 'W'}, {Key::S, 'S'},
                                        {Key::Escape, 'E'}, {Key::Space, ' '}, {Key::Enter, 'N'}};
    for (auto [k, c] : all)
        if (in.keyDown(k)) s += c;
    return s;
}

TEST(InputMapperTest, KeysAndArrowsPressTheGameKeys) {
    struct Case {
        SDL_Scancode sc;
        const char* pressed;
    } cases[] = {
        {SDL_SCANCODE_A, "A"},      {SDL_SCANCODE_LEFT, "A"},  {SDL_SCANCODE_D, "D"},     {SDL_SCANCODE_RIGHT, "D"},
        {SDL_SCANCODE_W, "W"},      {SDL_SCANCODE_UP, "W"},    {SDL_SCANCODE_S, "S"},     {SDL_SCANCODE_DOWN, "S"},
        {SDL_SCANCODE_ESCAPE, "E"}, {SDL_SCANCODE_SPACE, " "}, {SDL_SCANCODE_RETURN, "N"}, {SDL_SCANCODE_Q, ""},
    };
    // A fresh mapper and state for each row, so a key left down by one row cannot show up in the
    // next. The Q row checks that an unmapped key presses nothing.
    for (const Case& c : cases) {
        InputMapper mapper;
        InputState in;
        EXPECT_EQ(mapper.handle(keyDown(c.sc), in), WindowAction::None);
        EXPECT_EQ(keys(in), c.pressed) << SDL_GetScancodeName(c.sc);
    }
    // A held key's repeats press nothing more; the frame's reset releases it.
    InputMapper mapper;
    InputState in;
    mapper.handle(keyDown(SDL_SCANCODE_LEFT), in);
    // Without this reset the first press would still read "A" below, and the check could not tell
    // it from a press made by the repeat.
    in.endFrame();
    mapper.handle(keyDown(SDL_SCANCODE_LEFT, true), in);
    EXPECT_EQ(keys(in), "");
}

TEST(InputMapperTest, FunctionKeysAndWindowEventsAreForTheWindow) {
    InputMapper mapper;
    InputState in;
    EXPECT_EQ(mapper.handle(keyDown(SDL_SCANCODE_F10), in), WindowAction::ToggleFps);
    EXPECT_EQ(mapper.handle(keyDown(SDL_SCANCODE_F11), in), WindowAction::ToggleFullscreen);
    EXPECT_EQ(mapper.handle(keyDown(SDL_SCANCODE_F12), in), WindowAction::Screenshot);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // Minimizing and hiding count as losing focus, restoring and showing as gaining it, so the
    // caller has one pair of actions to handle and may get the same one twice in a row.
    const std::pair<Uint8, WindowAction> window[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, WindowAction::FocusLost},   {SDL_WINDOWEVENT_MINIMIZED, WindowAction::FocusLost},
        {SDL_WINDOWEVENT_FOCUS_GAINED, WindowAction::FocusGained}, {SDL_WINDOWEVENT_RESTORED, WindowAction::FocusGained},
        {SDL_WINDOWEVENT_HIDDEN, WindowAction::FocusLost},       {SDL_WINDOWEVENT_SHOWN, WindowAction::FocusGained},
        {SDL_WINDOWEVENT_SIZE_CHANGED, WindowAction::Resized}};
    for (auto [event, action] : window) {
        e.window.event = event;
        EXPECT_EQ(mapper.handle(e, in), action) << static_cast<int>(event);
    }
    e.type = SDL_QUIT;
    EXPECT_EQ(mapper.handle(e, in), WindowAction::Quit);
    // endFrame is not called in this test, so it cannot be the frame's reset that leaves the keys
    // empty here.
    EXPECT_EQ(keys(in), "");
}

TEST(InputMapperTest, AMouseDragIsTouchZeroWithYFromTheBottom) {
    InputMapper mapper;
    // Drawable size first, then window size. They are equal here, so only the flip of y changes a
    // position: row 20 becomes 720 - 1 - 20 = 699, and the bottom row 719 becomes 0.
    mapper.setSizes(1280, 720, 1280, 720);
    InputState in;
    mapper.handle(mouse(SDL_MOUSEMOTION, 10, 10), in);  // no button: nothing
    EXPECT_EQ(in.touchCount(), 0);
    mapper.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 20), in);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].id, 0);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(in.touches()[0].position.x, 100);
    EXPECT_FLOAT_EQ(in.touches()[0].position.y, 699);  // 20 pixels below the top row
    in.endFrame();
    mapper.handle(mouse(SDL_MOUSEMOTION, 300, 20), in);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(in.touches()[0].position.x, 300);
    in.endFrame();
    mapper.handle(mouse(SDL_MOUSEBUTTONUP, 300, 719), in);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(in.touches()[0].position.y, 0);
    // An ended touch stays listed for the frame it ended in; this reset is what drops it.
    in.endFrame();
    EXPECT_EQ(in.touchCount(), 0);

    // Other buttons and the mouse events SDL makes from touches are not touches.
    mapper.handle(mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), in);
    // The finger's own events already report that touch, so taking the mouse copy too would count
    // one finger twice.
    mapper.handle(mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), in);
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(InputMapperTest, OnAHighDensityScreenMousePositionsAreDrawablePixels) {
    InputMapper mapper;
    mapper.setSizes(2560, 1440, 1280, 720);  // two pixels per window point
    InputState in;
    mapper.handle(mouse(SDL_MOUSEBUTTONDOWN, 640, 0), in);
    EXPECT_FLOAT_EQ(in.touches()[0].position.x, 1280);
    // The point is scaled before the flip, and the flip uses the drawable height: 1440 - 1 - 0 =
    // 1439.
    EXPECT_FLOAT_EQ(in.touches()[0].position.y, 1439);
}

// The release may go to another window once focus is lost, so the drag has to end here or it would
// hang. No sizes are set, so only phases and counts are checked.
TEST(InputMapperTest, LosingFocusMidDragCancelsTheTouch) {
    InputMapper mapper;
    InputState in;
    mapper.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 100), in);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    mapper.handle(e, in);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Canceled);
    in.endFrame();
    mapper.handle(mouse(SDL_MOUSEBUTTONUP, 100, 100), in);  // the release after it is no touch
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(InputMapperTest, FingersAreTouchesOfTheirOwn) {
    InputMapper mapper;
    mapper.setSizes(1000, 500, 1000, 500);
    InputState in;
    mapper.handle(finger(SDL_FINGERDOWN, 1234567, 0.25f, 0.2f), in);
    mapper.handle(finger(SDL_FINGERDOWN, 99, 0.75f, 0.8f), in);
    ASSERT_EQ(in.touchCount(), 2);
    // SDL's finger ids can be any number; the game sees small ones counted from 1, as 0 belongs to
    // the mouse.
    EXPECT_EQ(in.touches()[0].id, 1);
    EXPECT_EQ(in.touches()[1].id, 2);
    EXPECT_FLOAT_EQ(in.touches()[0].position.x, 250);
    // 0.2 from the top of 500 is 100, so y is 500 - 100 = 400. A share has no pixel row to allow
    // for, hence no extra 1 off as with the mouse.
    EXPECT_FLOAT_EQ(in.touches()[0].position.y, 400);
    mapper.handle(finger(SDL_FINGERUP, 1234567, 0.3f, 0.2f), in);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    in.endFrame();
    // The freed id goes to the next finger; the one still down keeps its id.
    mapper.handle(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), in);
    mapper.handle(finger(SDL_FINGERMOTION, 99, 0.7f, 0.8f), in);
    ASSERT_EQ(in.touchCount(), 2);
    // A touch's place in the list is not its id: with the first finger gone, finger 99 moves up to
    // index 0 but is still id 2.
    EXPECT_EQ(in.touches()[0].id, 2);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(in.touches()[1].id, 1);
}

TEST(InputMapperTest, GamepadButtonsPressTheGameKeys) {
    // The A button does two things at once: it presses W in the game's input and returns
    // PressFocused for the caller to act on. Other buttons here only press keys, or nothing in the
    // case of Y.
    struct Case {
        Uint8 button;
        const char* pressed;
        WindowAction action;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "A", WindowAction::None},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "D", WindowAction::None},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, "W", WindowAction::None},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "S", WindowAction::None},
        {SDL_CONTROLLER_BUTTON_A, "W", WindowAction::PressFocused},
        {SDL_CONTROLLER_BUTTON_B, "S", WindowAction::None},
        {SDL_CONTROLLER_BUTTON_START, "E", WindowAction::None},
        {SDL_CONTROLLER_BUTTON_BACK, "E", WindowAction::None},
        {SDL_CONTROLLER_BUTTON_Y, "", WindowAction::None},
    };
    for (const Case& c : cases) {
        InputMapper mapper;
        InputState in;
        EXPECT_EQ(mapper.handle(padButton(c.button), in), c.action) << static_cast<int>(c.button);
        EXPECT_EQ(keys(in), c.pressed) << static_cast<int>(c.button);
    }
}

TEST(InputMapperTest, AStickFlickPressesOnceUntilItComesBack) {
    InputMapper mapper;
    InputState in;
    // The reset comes before the event, so the returned keys are this event's presses alone. It
    // also means the memory of a stick held over has to live in the mapper, not in the InputState.
    const auto feed = [&](Uint8 axis, float share) {
        in.endFrame();
        mapper.handle(stick(axis, share), in);
        return keys(in);
    };
    const Uint8 x = SDL_CONTROLLER_AXIS_LEFTX, y = SDL_CONTROLLER_AXIS_LEFTY;
    // The samples bracket the limits: a flick begins somewhere above 0.3 and by 0.65 at the
    // latest, and counts as released somewhere below 0.5 and by 0.1 at the latest.
    EXPECT_EQ(feed(x, 0.3f), "");   // inside the dead zone
    EXPECT_EQ(feed(x, 0.7f), "D");  // past it: one press
    EXPECT_EQ(feed(x, 0.9f), "");   // held over: no more
    EXPECT_EQ(feed(x, 0.5f), "");   // easing back but not released
    EXPECT_EQ(feed(x, 0.8f), "");
    EXPECT_EQ(feed(x, 0.1f), "");   // released
    EXPECT_EQ(feed(x, 0.65f), "D"); // a new flick
    // No sample near the centre comes between 0.65 and -0.9, so the mapper must remember which
    // side was held, not merely that the stick was out.
    EXPECT_EQ(feed(x, -0.9f), "A"); // straight across to the other side
    // The x axis is still held at -0.9 here; the result is "W" and not "AW" because each axis
    // keeps its own state and a held one adds no press.
    EXPECT_EQ(feed(y, -0.8f), "W"); // up jumps (stick y grows downwards)
    EXPECT_EQ(feed(y, 0.0f), "");
    EXPECT_EQ(feed(y, 0.8f), "S");
    EXPECT_EQ(feed(SDL_CONTROLLER_AXIS_RIGHTX, 1.0f), "");  // the right stick is not used
}

}  // namespace
