#pragma once
// The title card of the first home opening in a process ("splash" of the
// home canvas). When it comes alive it fits its picture `simge` to the
// screen's shape (a picture composed for 9:16: narrower screens widen it,
// wider ones stretch it up, so it always covers); its clip asks for the
// music (PlayMusic sends SetGameMusic to `musicHead`) and hands over to the
// main menu at its end (GoneSplash sends OpenMainMenu to the canvas).
//
// If the clip never ends, the card closes itself 5 s after it came alive
// unless a page lies over the home screen.
#include "engine/core/class_info.h"
#include "engine/core/math.h"
#include "engine/time/routines.h"

namespace game {

class SplashScene : public eng::ComponentOf<SplashScene> {
public:
    static constexpr const char* kClassName = "SplashScene";
    static void describe(eng::ClassBuilder<SplashScene>& b);

    static constexpr float kComposed = 0.5625f;  // 9:16
    static constexpr float kFallbackFirst = 1;
    static constexpr float kFallbackThen = 4;

    eng::ObjRef musicHead;
    eng::ObjRef mainCam;
    eng::ObjRef kchv;  // not used
    eng::ObjRef simge;

    // The picture's scale for a camera aspect (width / height).
    static eng::Vec3 fitScale(float aspect, eng::Vec3 current);

    void awake() override;
    void start() override;
    void PlayMusic();
    void GoneSplash();

private:
    eng::Routine fallback();
};

}  // namespace game
