#pragma once
// Turns SDL events into the game's input: keys (A D W S, the arrows as the
// same four, Escape as back, Space, Enter), the left mouse button as touch 0,
// touch-screen fingers as touches 1, 2, ... (positions in pixels, y from the
// bottom), and gamepads through SDL's game controller layer: d-pad or left
// stick for A D W S, south button W, east button S, Start and Back Escape. Keys go by
// position (scancodes), so W A S D sit where they do on any layout.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/input/input_state.h"

namespace fe {

// What an event asks of the window itself.
enum class WindowAction {
    None,
    Quit,
    Resized,
    FocusLost,
    FocusGained,
    ToggleFullscreen,  // F11
    ToggleFps,         // F10
    Screenshot,        // F12
    PressFocused,      // the gamepad's south button: press the focused UI button if a panel is up
};

class InputMapper {
public:
    // A stick pressed past this share of its travel presses once; it must
    // come back inside the release share before it presses again.
    static constexpr float kStickPress = 0.6f;
    static constexpr float kStickRelease = 0.35f;

    InputMapper();
    ~InputMapper();
    InputMapper(const InputMapper&) = delete;
    InputMapper& operator=(const InputMapper&) = delete;

    // The drawable size in pixels (the game's screen) and the window size in
    // SDL's coordinates; they differ on high-density screens.
    void setSizes(int drawableW, int drawableH, int windowW, int windowH);
    WindowAction handle(const SDL_Event& e, eng::InputState& input);
    // Opens the game controllers already plugged in (later ones arrive as events).
    void openControllers();
    int controllerCount() const { return static_cast<int>(controllers_.size()); }

private:
    struct Controller {
        SDL_GameController* pad;
        SDL_JoystickID id;
    };
    struct Stick {
        SDL_JoystickID id;
        std::uint8_t axis;
        int engaged;  // -1, 0 or +1: the direction that already pressed
    };
    struct Finger {
        SDL_TouchID touch;
        SDL_FingerID finger;
        int id;
    };

    eng::Vec2 windowToScreen(int x, int y) const;
    eng::Vec2 fingerToScreen(float x, float y) const;
    void axis(const SDL_ControllerAxisEvent& e, eng::InputState& input);
    int fingerId(SDL_TouchID touch, SDL_FingerID finger, bool create);
    void forgetFinger(SDL_TouchID touch, SDL_FingerID finger);
    void open(int deviceIndex);
    void close(SDL_JoystickID id);

    int drawW_ = 1280, drawH_ = 720, winW_ = 1280, winH_ = 720;
    bool mouseDown_ = false;
    std::vector<Controller> controllers_;
    std::vector<Stick> sticks_;
    std::vector<Finger> fingers_;
};

}  // namespace fe
