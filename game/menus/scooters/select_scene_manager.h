#pragma once
// The row of scooter models in the scooter scene ("Ces0".."Ces6", one
// shown at a time, the row sliding 20 units along x and z from one to the
// next). A swipe across the middle third of the screen, the arrow keys or
// the arrow buttons ask for the previous or next scooter; a slide runs 22
// frames, easing in and out, and a request made while one runs waits for it
// to end. The canvas (`cnvs`, CharSelectManager) hears SwippingChar with the
// new index and shows its name and price.
#include <vector>

#include "engine/core/class_info.h"
#include "engine/core/math.h"

namespace game {

class SelectSceneManager : public eng::ComponentOf<SelectSceneManager> {
public:
    static constexpr const char* kClassName = "SelectSceneManager";
    static void describe(eng::ClassBuilder<SelectSceneManager>& b);

    static constexpr int kScooters = 7;
    static constexpr float kSpacing = 20;
    // swipId values.
    static constexpr int kPrevious = 1;
    static constexpr int kNext = -1;
    static constexpr int kUp = 2;
    static constexpr int kDown = -2;

    eng::ObjRef cnvs;
    std::vector<float> marray;  // the slide's 22 steps, filled before the first frame
    int mid = -1;               // steps left in the slide; below 0 when none runs
    int swipId = 0;
    int touchId = 0;
    int direction = 1;
    int characterId = 0;  // the scooter at the centre
    int curdir = 0;       // a request waiting for the slide to end

    void awake() override;
    void start() override;
    void update() override;

    void SelectedDown(int k);
    void SwipePrevious() { swipId = kPrevious; }
    void SwipeNext() { swipId = kNext; }

private:
    void readGestures();
    void request(int swipe);
    void startSlide(int swipe);
    void slideStep();
    eng::GameObject* model(int k) const;
    void wave(int k) const;

    eng::Vec2 lastTouch_{};
    int cameFrom_ = 0;
};

}  // namespace game
